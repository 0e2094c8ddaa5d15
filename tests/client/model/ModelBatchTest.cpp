#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/model/ModelBatch.h"

namespace {

struct MatrixCase {
    std::string name;
    float m[16]; // column-major, as the GL keeps it
};

// The reference: positions by the whole matrix, normals by the inverse
// transpose of its upper 3 x 3, worked out in double by solving M^T n' = n.
void reference(const float m[16], const ModelBatch::Vertex& v, double out[6]) {
    for (int r = 0; r < 3; ++r) out[r] = m[r] * v.x + m[4 + r] * v.y + m[8 + r] * v.z + m[12 + r];
    // (M^-1)^T n solves M^T x = n; Cramer's rule over A = M^T.
    double a[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) a[r][c] = m[4 * r + c]; // A[r][c] = M[c][r]
    auto det3 = [](double q[3][3]) {
        return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) - q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
               q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
    };
    const double d = det3(a);
    const double n[3] = {v.nx, v.ny, v.nz};
    for (int k = 0; k < 3; ++k) {
        double q[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) q[r][c] = c == k ? n[r] : a[r][c];
        out[3 + k] = det3(q) / d;
    }
}

// A part's triangles go into the batch moved as the GL would move them:
// positions by the model-view matrix, normals by its inverse transpose, the
// texture coordinates untouched, parts after one another.
TEST(ModelBatchTest, PartsAreMovedAsTheGLMovesThem) {
    const float c = std::cos(0.7f), s = std::sin(0.7f);
    const MatrixCase cases[] = {
        {"identity", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"moved", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3.5f, -2.0f, 10.25f, 1}},
        {"turned about y and moved", {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, -1.0f, 0.5f, -7.0f, 1}},
        {"mirrored as a mob is drawn", {-0.0625f, 0, 0, 0, 0, -0.0625f, 0, 0, 0, 0, 0.0625f, 0, 0.2f, 1.5f, -4, 1}},
        {"squashed unevenly, as a swelling creeper", {1.3f, 0, 0, 0, 0, 0.8f, 0, 0, 0, 0, 1.3f, 0, 0, 0, -5, 1}},
        {"sheared by a turn after an uneven scale",
         {c * 1.2f, 0.3f, -s, 0, -s * 0.4f, 0.9f, c * 0.2f, 0, s, 0.1f, c * 0.7f, 0, 1, 2, 3, 1}},
    };
    const std::vector<ModelBatch::Vertex> part = {
        {0.0f, 0.0f, 0.0f, 0.1f, 0.2f, 0.0f, 1.0f, 0.0f},
        {1.0f, -2.0f, 0.5f, 0.3f, 0.4f, 1.0f, 0.0f, 0.0f},
        {-0.25f, 0.75f, 2.0f, 0.5f, 0.6f, 0.0f, 0.0f, -1.0f},
    };
    for (const MatrixCase& mc : cases) {
        SCOPED_TRACE(mc.name);
        ModelBatch batch;
        const std::vector<unsigned> triangle = {0, 1, 2};
        batch.add(part, triangle, mc.m);
        batch.add(part, triangle, mc.m);
        ASSERT_EQ(batch.vertexCount(), 6);
        // The second part's triangle names its own vertices.
        EXPECT_EQ(batch.getTriangles(), (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
        for (int i = 0; i < 6; ++i) {
            const ModelBatch::Vertex& got = batch.getVertices()[i];
            const ModelBatch::Vertex& in = part[i % 3];
            double want[6];
            reference(mc.m, in, want);
            EXPECT_NEAR(got.x, want[0], 1e-5);
            EXPECT_NEAR(got.y, want[1], 1e-5);
            EXPECT_NEAR(got.z, want[2], 1e-5);
            EXPECT_NEAR(got.nx, want[3], 1e-4);
            EXPECT_NEAR(got.ny, want[4], 1e-4);
            EXPECT_NEAR(got.nz, want[5], 1e-4);
            EXPECT_EQ(got.u, in.u);
            EXPECT_EQ(got.v, in.v);
        }
        // No GL here to draw into.
        batch.discard();
    }
}

// Where the GL culls the faces turned away from the eye, so does the batch,
// before the GL lights their corners; faces seen edge-on stay for the GL to
// decide.
TEST(ModelBatchTest, FacesTheGLWouldCullGoNoFurther) {
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // In front of the eye (which looks down -z from the origin): a triangle
    // wound counter-clockwise as seen, the same wound the other way, and one
    // seen exactly edge-on.
    const std::vector<ModelBatch::Vertex> vertices = {
        {0.0f, 0.0f, -5.0f, 0, 0, 0, 0, 1}, {1.0f, 0.0f, -5.0f, 0, 0, 0, 0, 1}, {0.0f, 1.0f, -5.0f, 0, 0, 0, 0, 1},
        {0.0f, 0.0f, -5.0f, 0, 0, 0, 0, 1}, {0.0f, 1.0f, -5.0f, 0, 0, 0, 0, 1}, {1.0f, 0.0f, -5.0f, 0, 0, 0, 0, 1},
        {0.0f, 0.0f, -5.0f, 0, 0, 1, 0, 0}, {0.0f, 0.0f, -6.0f, 0, 0, 1, 0, 0}, {0.0f, 1.0f, -5.0f, 0, 0, 1, 0, 0},
    };
    const std::vector<unsigned> triangles = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    struct CullCase {
        std::string name;
        bool cullBack;
        std::vector<unsigned> kept;
    };
    const CullCase cases[] = {
        {"back faces culled", true, {0, 1, 2, 6, 7, 8}},
        {"front faces culled", false, {3, 4, 5, 6, 7, 8}},
    };
    for (const CullCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBatch batch;
        batch.add(vertices, triangles, identity);
        batch.cullTurned(c.cullBack);
        EXPECT_EQ(batch.getTriangles(), c.kept);
        batch.discard();
    }
}

// After culling, the vertices of the faces left out go too, so the GL copies
// only what it draws: every triangle keeps its corners' values in its place
// and order, the vertices kept stay in their order, and each is kept once
// however many triangles share it.
TEST(ModelBatchTest, VerticesOfCulledFacesAreLeftOut) {
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    auto at = [](float x, float y, float u) { return ModelBatch::Vertex{x, y, -5.0f, u, 0, 0, 0, 1}; };
    struct DropCase {
        std::string name;
        std::vector<ModelBatch::Vertex> vertices;
        std::vector<unsigned> triangles;
        size_t keptVertices;
    };
    const DropCase cases[] = {
        // A quad seen from the front, then one seen from behind: the second's
        // four corners go.
        {"a back-facing quad after a front-facing one",
         {at(0, 0, 0), at(1, 0, 1), at(1, 1, 2), at(0, 1, 3), at(0, 0, 4), at(0, 1, 5), at(1, 1, 6), at(1, 0, 7)},
         {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7},
         4},
        // The same the other way round: the kept corners move down.
        {"a back-facing quad before a front-facing one",
         {at(0, 0, 4), at(0, 1, 5), at(1, 1, 6), at(1, 0, 7), at(0, 0, 0), at(1, 0, 1), at(1, 1, 2), at(0, 1, 3)},
         {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7},
         4},
        // Nothing culled, one vertex no triangle names.
        {"an unnamed vertex between front faces",
         {at(0, 0, 0), at(1, 0, 1), at(9, 9, 9), at(1, 1, 2), at(0, 1, 3)},
         {0, 1, 3, 0, 3, 4},
         4},
        {"every face turned away", {at(0, 0, 0), at(0, 1, 1), at(1, 0, 2)}, {0, 1, 2}, 0},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBatch batch;
        batch.add(c.vertices, c.triangles, identity);
        batch.cullTurned(true);
        std::vector<float> before;
        for (unsigned i : batch.getTriangles()) {
            const ModelBatch::Vertex& v = batch.getVertices()[i];
            before.insert(before.end(), {v.x, v.y, v.z, v.u});
        }
        batch.dropUnused();
        EXPECT_EQ(batch.getVertices().size(), c.keptVertices);
        std::vector<float> after;
        for (unsigned i : batch.getTriangles()) {
            ASSERT_LT(i, batch.getVertices().size());
            const ModelBatch::Vertex& v = batch.getVertices()[i];
            after.insert(after.end(), {v.x, v.y, v.z, v.u});
        }
        EXPECT_EQ(after, before);
        for (size_t k = 1; k < batch.getVertices().size(); ++k) {
            EXPECT_LT(batch.getVertices()[k - 1].u, batch.getVertices()[k].u) << "kept in their order";
        }
        batch.discard();
    }
}

// One batch is open at a time: an inner one takes over and gives the outer
// one back when it closes.
TEST(ModelBatchTest, AnInnerBatchGivesTheOuterOneBack) {
    EXPECT_EQ(ModelBatch::current(), nullptr);
    {
        ModelBatch outer;
        EXPECT_EQ(ModelBatch::current(), &outer);
        {
            ModelBatch inner;
            EXPECT_EQ(ModelBatch::current(), &inner);
        }
        EXPECT_EQ(ModelBatch::current(), &outer);
    }
    EXPECT_EQ(ModelBatch::current(), nullptr);
}

// A closed batch leaves its room to the next one, so drawing a frame of
// mobs allocates nothing once the first has been drawn; the next batch
// starts empty all the same. Batches open at once hold rooms of their own.
TEST(ModelBatchTest, TheNextBatchReusesTheRoomOfOneClosed) {
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const std::vector<ModelBatch::Vertex> part(24, ModelBatch::Vertex{0, 0, -5, 0, 0, 0, 0, 1});
    const std::vector<unsigned> triangles(36, 0u);
    {
        ModelBatch first;
        for (int i = 0; i < 10; ++i) first.add(part, triangles, identity);
        first.discard();
    }
    {
        ModelBatch next;
        EXPECT_EQ(next.vertexCount(), 0);
        EXPECT_TRUE(next.getTriangles().empty());
        EXPECT_GE(next.getVertices().capacity(), 240u) << "the vertices' room kept";
        EXPECT_GE(next.getTriangles().capacity(), 360u) << "the triangles' room kept";
        {
            ModelBatch inner;
            EXPECT_NE(&inner.getVertices(), &next.getVertices());
            inner.add(part, triangles, identity);
            EXPECT_EQ(next.vertexCount(), 0) << "the inner batch fills its own room";
            inner.discard();
        }
        next.add(part, triangles, identity);
        EXPECT_EQ(next.vertexCount(), 24);
        EXPECT_EQ(next.getTriangles().size(), 36u);
        next.discard();
    }
}

} // namespace
