/*
 * Checks the 4x4 float matrix product, matrix-vector product, inverse and unprojection against
 * values worked out by hand or by a round trip. The helpers build matrices in the column-major
 * layout that the functions under test read and write through plain float pointers. Inverse and
 * unprojection return 1 for success and 0 for refusal, so the tests assert on that before they use
 * the output.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "util/GlMatrix.h"

namespace {

using Mat = std::array<float, 16>;  // column-major, [column * 4 + row]

Mat identity() {
    Mat m{};
    // Index i * 5 is column i, row i, so 0, 5, 10 and 15 form the diagonal.
    for (int i = 0; i < 4; ++i) m[i * 5] = 1.0f;
    return m;
}

Mat translation(float x, float y, float z) {
    Mat m = identity();
    // Column 3 starts at 3 * 4 = 12; a point's w of 1 adds it to x, y and z.
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

Mat scale(float x, float y, float z) {
    Mat m = identity();
    m[0] = x;
    m[5] = y;
    m[10] = z;
    return m;
}

// A perspective projection as the renderer builds it.
Mat perspective(float fovY, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovY / 2.0f);
    Mat m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (zFar + zNear) / (zNear - zFar);
    // Column 2, row 3: clip w becomes -z, so a point at eye z = -21 is divided by 21.
    m[11] = -1.0f;
    m[14] = 2.0f * zFar * zNear / (zNear - zFar);
    return m;
}

Mat fromRows(std::array<std::array<float, 4>, 4> rows) {
    Mat m{};
    // Rows are written as they read on paper and stored transposed: row 0, column 1 goes to index
    // 4.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[c * 4 + r] = rows[r][c];
    return m;
}

Mat multiply(const Mat& a, const Mat& b) {
    Mat out{};
    MultiplyMatrices4by4OpenGL_FLOAT(out.data(), a.data(), b.data());
    return out;
}

void expectNear(const Mat& actual, const Mat& expected, float tolerance, const std::string& name) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << name << " element " << i;
}

TEST(GlMatrix, ProductsFollowColumnMajorOrder) {
    // Scale after translation moves the origin to the scaled offset; the
    // other order keeps the offset unscaled.
    const float origin[4] = {0, 0, 0, 1};
    const float ones[4] = {1, 1, 1, 1};
    float out[4];
    const Mat st = multiply(scale(2, 3, 4), translation(1, 2, 3));
    MultiplyMatrixByVector4by4OpenGL_FLOAT(out, st.data(), origin);
    EXPECT_EQ((std::array<float, 4>{out[0], out[1], out[2], out[3]}), (std::array<float, 4>{2, 6, 12, 1}));
    const Mat ts = multiply(translation(1, 2, 3), scale(2, 3, 4));
    // The vector is scaled first to (2, 3, 4), then moved by (1, 2, 3), which gives (3, 5, 7).
    MultiplyMatrixByVector4by4OpenGL_FLOAT(out, ts.data(), ones);
    EXPECT_EQ((std::array<float, 4>{out[0], out[1], out[2], out[3]}), (std::array<float, 4>{3, 5, 7, 1}));

    const Mat a = fromRows({{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}});
    const Mat b = fromRows({{{1, 0, 2, 0}, {0, 1, 0, 3}, {4, 0, 1, 0}, {0, 5, 0, 1}}});
    // Top left is 1*1 + 2*0 + 3*4 + 4*0 = 13. Small whole numbers are exact in float, so no
    // tolerance is needed.
    const Mat expected = fromRows({{{13, 22, 5, 10}, {33, 46, 17, 26}, {53, 70, 29, 42}, {73, 94, 41, 58}}});
    EXPECT_EQ(multiply(a, b), expected);
    EXPECT_EQ(multiply(identity(), a), a);
    EXPECT_EQ(multiply(a, identity()), a);
}

TEST(GlMatrix, InverseTimesMatrixIsIdentity) {
    struct Case { const char* name; Mat m; float tolerance = 1e-4f; };
    const Case cases[] = {
        {"identity", identity()},
        {"translation", translation(5, -7, 0.25f)},
        {"scale", scale(2, 0.5f, -4)},
        {"perspective", perspective(1.2f, 1.5f, 0.1f, 128.0f)},
        {"projection times view", multiply(perspective(1.0f, 1.0f, 0.05f, 64.0f), translation(-3, -70, 12)), 2e-3f},
        {"zero on the diagonal needs pivoting", fromRows({{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}}})},
        {"general", fromRows({{{4, 7, 2, 3}, {0, 5, 0, 1}, {1, 0, 6, 2}, {3, 2, 1, 8}}})},
    };
    for (const Case& c : cases) {
        Mat inverse{};
        ASSERT_EQ(glhInvertMatrixf2(c.m.data(), inverse.data()), 1) << c.name;
        // In exact arithmetic one side would prove the other, but rounding differs by side, so
        // both are held to the tolerance.
        expectNear(multiply(c.m, inverse), identity(), c.tolerance, c.name);
        expectNear(multiply(inverse, c.m), identity(), c.tolerance, c.name);
    }
    Mat inverse{};
    ASSERT_EQ(glhInvertMatrixf2(translation(1, 2, 3).data(), inverse.data()), 1);
    EXPECT_EQ(inverse, translation(-1, -2, -3));
}

TEST(GlMatrix, SingularMatricesAreRefused) {
    // Each matrix has dependent rows or columns, so its determinant is 0 and no inverse exists.
    // Only the return value is checked, not what is left in the output.
    struct Case { const char* name; Mat m; };
    const Case cases[] = {
        {"zero", Mat{}},
        {"a zero row", fromRows({{{1, 2, 3, 4}, {0, 0, 0, 0}, {5, 6, 7, 8}, {1, 1, 1, 1}}})},
        {"two equal columns", fromRows({{{1, 1, 3, 4}, {2, 2, 0, 1}, {5, 5, 7, 8}, {1, 1, 2, 1}}})},
        {"one row twice another", fromRows({{{1, 2, 0, 0}, {2, 4, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}})},
    };
    for (const Case& c : cases) {
        Mat inverse{};
        EXPECT_EQ(glhInvertMatrixf2(c.m.data(), inverse.data()), 0) << c.name;
    }
}

TEST(GlMatrix, UnprojectMapsWindowPointsBack) {
    const int viewport[4] = {0, 0, 100, 50};
    // Window x and y over the viewport, and depth over 0..1, map to -1..1. In the scaled row 75 of
    // 100 gives 0.5, and undoing the scale of 2 gives 0.25.
    struct Case { const char* name; Mat modelview, projection; float wx, wy, wz; std::array<float, 3> expected; };
    const Case cases[] = {
        {"centre", identity(), identity(), 50, 25, 0.5f, {0, 0, 0}},
        {"corner", identity(), identity(), 100, 0, 1.0f, {1, -1, 1}},
        {"near plane", identity(), identity(), 0, 50, 0.0f, {-1, 1, -1}},
        {"scaled projection", identity(), scale(2, 4, 1), 75, 25, 0.5f, {0.25f, 0, 0}},
        {"translated view", translation(10, 0, 0), identity(), 50, 25, 0.5f, {-10, 0, 0}},
    };
    for (const Case& c : cases) {
        float out[3] = {};
        ASSERT_EQ(glhUnProjectf(c.wx, c.wy, c.wz, c.modelview.data(), c.projection.data(), viewport, out), 1) << c.name;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-5f) << c.name << " axis " << i;
    }
}

TEST(GlMatrix, UnprojectInvertsAPerspectiveProjection) {
    // An origin other than 0 shows that the viewport's corner is taken off, which the table test
    // above cannot show.
    const int viewport[4] = {10, 20, 640, 480};
    const Mat modelview = translation(-3, -5, -1);
    const Mat projection = perspective(1.1f, 640.0f / 480.0f, 0.1f, 100.0f);
    const Mat combined = multiply(projection, modelview);
    const float point[4] = {4.0f, 6.5f, -20.0f, 1.0f};
    float clip[4];
    MultiplyMatrixByVector4by4OpenGL_FLOAT(clip, combined.data(), point);
    // Forward mapping: divide by w, shift -1..1 to 0..1, then fit to the viewport. The call below
    // has to undo these steps in reverse.
    const float winX = viewport[0] + (clip[0] / clip[3] + 1.0f) / 2.0f * viewport[2];
    const float winY = viewport[1] + (clip[1] / clip[3] + 1.0f) / 2.0f * viewport[3];
    const float winZ = (clip[2] / clip[3] + 1.0f) / 2.0f;
    float out[3] = {};
    ASSERT_EQ(glhUnProjectf(winX, winY, winZ, modelview.data(), projection.data(), viewport, out), 1);
    EXPECT_NEAR(out[0], point[0], 1e-2f);
    EXPECT_NEAR(out[1], point[1], 1e-2f);
    // Depth gets a looser bound: with near 0.1 and far 100 the window depth here is about 0.996,
    // where a small rounding error already moves z noticeably.
    EXPECT_NEAR(out[2], point[2], 5e-2f);
}

TEST(GlMatrix, UnprojectRefusesSingularMatricesAndZeroW) {
    const int viewport[4] = {0, 0, 100, 100};
    // Swapping z and w: invertible, but a window depth of 0.5 gives w = 0.
    const Mat swapZW = fromRows({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}}});
    struct Case { const char* name; Mat modelview, projection; float wz; };
    const Case cases[] = {
        {"singular projection", identity(), Mat{}, 0.5f},
        {"singular view", scale(1, 0, 1), identity(), 0.5f},
        {"w of zero", identity(), swapZW, 0.5f},
    };
    for (const Case& c : cases) {
        // Nonzero start values, since zeros could not tell an untouched output from a cleared one.
        float out[3] = {7, 8, 9};
        EXPECT_EQ(glhUnProjectf(10, 20, c.wz, c.modelview.data(), c.projection.data(), viewport, out), 0) << c.name;
        EXPECT_EQ((std::array<float, 3>{out[0], out[1], out[2]}), (std::array<float, 3>{7, 8, 9})) << c.name << ": out unchanged";
    }
    // Depth 1.0 maps to 1, the swap moves it to w, and dividing by 1 works, so the refusal above
    // depends on the point and not on the matrix.
    float out[3] = {};
    EXPECT_EQ(glhUnProjectf(10, 20, 1.0f, identity().data(), swapZW.data(), viewport, out), 1) << "other depths still map";
}

}  // namespace
