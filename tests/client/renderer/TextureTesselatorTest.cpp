#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/TextureTesselator.h"

namespace {

// A picture drawn as rows of characters: '#' solid, '.' clear, 'e' alpha 9
// (just below solid), 't' alpha 10 (just solid).
TextureData picture(const std::vector<std::string>& rows) {
    TextureData out;
    out.height = static_cast<int>(rows.size());
    out.width = static_cast<int>(rows[0].size());
    out.pixels = ImageData::allocate(static_cast<size_t>(out.width * out.height * 4));
    for (int y = 0; y < out.height; y++) {
        for (int x = 0; x < out.width; x++) {
            unsigned char* p = out.pixels.get() + (y * out.width + x) * 4;
            const char c = rows[y][x];
            p[0] = 255, p[1] = 128, p[2] = 0;
            p[3] = c == '#' ? 255 : c == 'e' ? 9 : c == 't' ? 10 : 0;
        }
    }
    return out;
}

std::vector<TextureTesselator::Face> faces(TextureData& image, int x0, int y0, int x1, int y1,
                                           Vec3 light = Vec3(0, 0, 0)) {
    std::vector<TextureTesselator::Face> out;
    TextureTesselator t(&image, x0, y0, x1, y1, light, Color4(0, 0, 0, 0), Color4(1, 1, 1, 1));
    t.forEachFace([&](const TextureTesselator::Face& f) { out.push_back(f); });
    return out;
}

std::string key(const Vec3& n) {
    return std::to_string(static_cast<int>(n.x)) + "," + std::to_string(static_cast<int>(n.y)) + "," +
           std::to_string(static_cast<int>(n.z));
}

TEST(TextureTesselator, OnlyFacesBetweenSolidAndClearPixels) {
    struct Row {
        const char* name;
        std::vector<std::string> rows;
        size_t faces;
    };
    const std::vector<Row> rows = {
        {"fully transparent", {"...", "..."}, 0},
        {"one solid pixel is a closed cube", {"...", ".#.", "..."}, 6},
        {"two side by side share no face", {"##.", "..."}, 10},
        {"a 2 x 2 block", {"##", "##"}, 16},
        {"diagonal neighbours share nothing", {"#.", ".#"}, 12},
        {"alpha 9 is clear", {"e"}, 0},
        {"alpha 10 is solid", {"t"}, 6},
        {"a ring has inner faces", {"###", "#.#", "###"}, 16 + 8 + 8},
    };
    for (const Row& r : rows) {
        TextureData image = picture(r.rows);
        EXPECT_EQ(faces(image, 0, 0, image.width - 1, image.height - 1).size(), r.faces) << r.name;
    }
    TextureData empty;
    empty.width = empty.height = 4;
    EXPECT_TRUE(faces(empty, 0, 0, 3, 3).empty()) << "an image that did not decode";
}

TEST(TextureTesselator, ACubeHasEachDirectionOnceWithTheFarSidesReversed) {
    TextureData image = picture({"...", ".#.", "..."});
    const auto got = faces(image, 0, 0, 2, 2);
    std::map<std::string, bool> reversedByNormal;
    for (const auto& f : got) reversedByNormal[key(f.normal)] = f.reversed;
    const std::map<std::string, bool> expected = {{"0,-1,0", false}, {"0,1,0", false}, {"-1,0,0", false},
                                                  {"1,0,0", true},   {"0,0,-1", false}, {"0,0,1", true}};
    EXPECT_EQ(reversedByNormal, expected);
    for (const auto& f : got) {
        // Unlit faces sample their pixel's centre; the cube is at column 1, row 1.
        EXPECT_FLOAT_EQ(f.u, 1.5f / 3.0f) << key(f.normal);
        EXPECT_FLOAT_EQ(f.v, 1.5f / 3.0f) << key(f.normal);
        for (const Vec3& c : f.corners) {
            EXPECT_TRUE(c.x == 1.0f || c.x == 2.0f) << key(f.normal);
            EXPECT_TRUE(c.y == 0.0f || c.y == 1.0f) << key(f.normal);
            EXPECT_TRUE(c.z == 1.0f || c.z == 2.0f) << key(f.normal);
        }
    }
}

TEST(TextureTesselator, ARegionPastTheRightEdgeReadsTheLeftEdge) {
    TextureData image = picture({"#..."});
    // Columns 3 and 4: column 4 is column 0 again.
    const auto got = faces(image, 3, 0, 4, 0);
    ASSERT_EQ(got.size(), 6u);
    for (const auto& f : got) {
        for (const Vec3& c : f.corners) EXPECT_GE(c.x, 1.0f) << key(f.normal);
        if (f.normal.y != 0.0f) {
            EXPECT_FLOAT_EQ(f.u, 0.5f / 4.0f);
        }
    }
}

TEST(TextureTesselator, LitFacesTakeTheirColourFromTheLightDirection) {
    TextureData image = picture({"#"});
    const auto got = faces(image, 0, 0, 0, 0, Vec3(0, 1, 0));
    ASSERT_EQ(got.size(), 6u);
    // d = n . light + 1; each channel min(1, 0.5 d) times the pixel.
    const std::map<std::string, float> shadeByNormal = {{"0,1,0", 1.0f}, {"0,-1,0", 0.0f}, {"1,0,0", 0.5f},
                                                        {"-1,0,0", 0.5f}, {"0,0,1", 0.5f}, {"0,0,-1", 0.5f}};
    for (const auto& f : got) {
        const float s = shadeByNormal.at(key(f.normal));
        EXPECT_FLOAT_EQ(f.colour.r, s) << key(f.normal);
        EXPECT_FLOAT_EQ(f.colour.g, s * 128.0f / 255.0f) << key(f.normal);
        EXPECT_FLOAT_EQ(f.colour.b, 0.0f) << key(f.normal);
        EXPECT_FLOAT_EQ(f.colour.a, 1.0f) << key(f.normal);
    }
}

// The faces go into one triangle batch, four vertices and two triangles
// each; lit bodies carry colours, unlit ones normals then texture
// coordinates, and far sides are wound the other way.
TEST(TextureTesselator, WritesEveryFaceIntoOneTriangleBatch) {
    using Format = MeshBuffer::VertexFormat;
    struct Row {
        const char* name;
        std::vector<std::string> rows;
        Vec3 light;
        int vertices;
        std::vector<Format::Field> fields;  // in layout order after the position
    };
    const std::vector<Row> rows = {
        {"unlit pair", {"##"}, Vec3(0, 0, 0), 10 * 4, {Format::NORMAL, Format::UV}},
        {"lit pair", {"##"}, Vec3(0, 1, 0), 10 * 4, {Format::COLOR}},
        {"nothing solid", {".."}, Vec3(0, 0, 0), 0, {}},
    };
    for (const Row& r : rows) {
        TextureData image = picture(r.rows);
        Tesselator t;
        TextureTesselator(&image, 0, 0, image.width - 1, 0, r.light, Color4(0, 0, 0, 0), Color4(1, 1, 1, 1)).writeTo(t);
        const Tesselator::Batch batch = t.finishBatch();
        ASSERT_EQ(batch.vertexCount, r.vertices) << r.name;
        if (r.vertices == 0) continue;
        EXPECT_EQ(batch.mode, static_cast<unsigned>(GL_TRIANGLES)) << r.name;
        EXPECT_EQ(batch.indexCount, static_cast<unsigned>(r.vertices / 4 * 6)) << r.name;
        ASSERT_NE(batch.format, nullptr) << r.name;
        EXPECT_EQ(batch.format->offset(Format::POSITION), 0) << r.name;
        int offset = 12;
        for (Format::Field f : r.fields) {
            EXPECT_EQ(batch.format->offset(f), offset) << r.name << " field " << int(f);
            offset += Format::FieldSize[f];
        }
        EXPECT_EQ(batch.format->stride, offset) << r.name;
    }
    // The +x side of a single pixel is the fourth face (bottom, top, -x, +x):
    // its quad is wound backwards.
    TextureData one = picture({"#"});
    Tesselator t;
    TextureTesselator(&one, 0, 0, 0, 0, Vec3(0, 0, 0), Color4(), Color4(1, 1, 1, 1)).writeTo(t);
    const Tesselator::Batch batch = t.finishBatch();
    ASSERT_EQ(batch.indexSize, 2u);
    const auto* indices = reinterpret_cast<const uint16_t*>(batch.indices);
    EXPECT_EQ(std::vector<uint16_t>(indices + 12, indices + 18), (std::vector<uint16_t>{8, 9, 10, 11, 8, 10}));
    EXPECT_EQ(std::vector<uint16_t>(indices + 18, indices + 24), (std::vector<uint16_t>{15, 14, 13, 12, 15, 13}));
}

// The triangles of a closed batch as corner positions, each started at its
// least corner (which keeps its winding), sorted.
using Triangle = std::array<std::array<float, 3>, 3>;
std::vector<Triangle> triangles(const Tesselator::Batch& batch) {
    auto position = [&](unsigned v) {
        std::array<float, 3> p{};
        std::memcpy(p.data(), static_cast<const uint8_t*>(batch.vertices) + v * batch.format->stride, 12);
        return p;
    };
    auto index = [&](unsigned i) {
        return batch.indexSize == 2 ? reinterpret_cast<const uint16_t*>(batch.indices)[i]
                                    : reinterpret_cast<const uint32_t*>(batch.indices)[i];
    };
    std::vector<Triangle> out;
    for (unsigned i = 0; i + 2 < batch.indexCount; i += 3) {
        Triangle t = {position(index(i)), position(index(i + 1)), position(index(i + 2))};
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
        out.push_back(t);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(TextureTesselatorTest, OneIndexPatternForEveryQuadGivesTheSameTriangles) {
    TextureData image = picture({"#.#", "##.", ".#t"});
    Tesselator plain, alike;
    TextureTesselator(&image, 0, 0, 2, 2, Vec3(0, 0, 0), Color4(), Color4(1, 1, 1, 1)).writeTo(plain);
    TextureTesselator(&image, 0, 0, 2, 2, Vec3(0, 0, 0), Color4(), Color4(1, 1, 1, 1)).writeTo(alike, true);
    const Tesselator::Batch a = plain.finishBatch();
    const Tesselator::Batch b = alike.finishBatch();
    ASSERT_GT(b.vertexCount, 0);
    ASSERT_EQ(b.indexSize, 2u);
    const auto* indices = reinterpret_cast<const uint16_t*>(b.indices);
    for (unsigned q = 0; q < b.indexCount / 6; ++q) {
        const unsigned v = 4 * q;
        EXPECT_EQ(std::vector<uint16_t>(indices + 6 * q, indices + 6 * q + 6),
                  (std::vector<uint16_t>{uint16_t(v), uint16_t(v + 1), uint16_t(v + 2), uint16_t(v + 3), uint16_t(v),
                                         uint16_t(v + 2)}))
            << "quad " << q;
    }
    EXPECT_EQ(triangles(a), triangles(b)) << "same corners, same winding";
}

}  // namespace

namespace {

std::vector<TextureTesselator::Face> runFaces(TextureData& image, int x0, int y0, int x1, int y1,
                                              Vec3 light = Vec3(0, 0, 0)) {
    std::vector<TextureTesselator::Face> out;
    TextureTesselator t(&image, x0, y0, x1, y1, light, Color4(0, 0, 0, 0), Color4(1, 1, 1, 1));
    t.setRowRuns(true);
    t.forEachFace([&](const TextureTesselator::Face& f) { out.push_back(f); });
    return out;
}

} // namespace

// With row runs the top and the bottom of each run of solid pixels along a
// row are one face each; the sides stay a face per pixel edge, and a lit
// body (a colour per face) keeps a face per pixel.
TEST(TextureTesselator, RowRunsGiveOneTopAndOneBottomPerRun) {
    struct Row {
        const char* name;
        std::vector<std::string> rows;
        Vec3 light;
        size_t flat;  // faces on top and below
        size_t all;
    };
    const std::vector<Row> rows = {
        {"one pixel", {"#"}, Vec3(0, 0, 0), 2, 6},
        {"a row of three is one run", {"###"}, Vec3(0, 0, 0), 2, 2 + 2 + 6},
        {"a clear pixel splits the run", {"#.#"}, Vec3(0, 0, 0), 4, 4 + 4 + 4},
        {"each row its own runs", {"##", "##"}, Vec3(0, 0, 0), 4, 4 + 4 + 4},
        {"alpha 9 ends a run", {"#e#"}, Vec3(0, 0, 0), 4, 4 + 4 + 4},
        {"nothing solid", {"..."}, Vec3(0, 0, 0), 0, 0},
        {"lit: a face per pixel", {"###"}, Vec3(0, 1, 0), 6, 14},
    };
    for (const Row& r : rows) {
        TextureData image = picture(r.rows);
        const auto got = runFaces(image, 0, 0, image.width - 1, image.height - 1, r.light);
        const size_t flat = static_cast<size_t>(
            std::count_if(got.begin(), got.end(), [](const TextureTesselator::Face& f) { return f.normal.y != 0.0f; }));
        EXPECT_EQ(flat, r.flat) << r.name;
        EXPECT_EQ(got.size(), r.all) << r.name;
    }
}

// Every solid pixel lies under exactly one top and one bottom face, and the
// texture coordinate there, run across the face, names that very pixel's
// texel at its middle (nearest sampling then shows each pixel as before);
// a region past the right edge runs on into the repeated texture.
TEST(TextureTesselator, ARunsTextureCoordinateNamesEachPixelUnderIt) {
    struct Row {
        const char* name;
        std::vector<std::string> rows;
        int x0, x1;
    };
    const std::vector<Row> rows = {
        {"runs and gaps", {"##.###", ".####.", "#....#"}, 0, 5},
        {"past the right edge", {"#..##", "##.##"}, 3, 5},
    };
    for (const Row& r : rows) {
        TextureData image = picture(r.rows);
        const auto got = runFaces(image, r.x0, 0, r.x1, image.height - 1);
        for (int y = 0; y < image.height; ++y) {
            for (int x = r.x0; x <= r.x1; ++x) {
                const int px = x % image.width;
                const bool solid = r.rows[y][px] == '#';
                // The middle of the pixel in the body's own units.
                const float bx = static_cast<float>(x - r.x0) + 0.5f, bz = static_cast<float>(y) + 0.5f;
                for (float side : {-1.0f, 1.0f}) {
                    int under = 0;
                    for (const auto& f : got) {
                        if (f.normal.y != side) continue;
                        float lo = f.corners[0].x, hi = f.corners[0].x;
                        for (const Vec3& c : f.corners) lo = std::min(lo, c.x), hi = std::max(hi, c.x);
                        if (bx < lo || bx > hi || bz < f.corners[0].z || bz > f.corners[1].z) continue;
                        ++under;
                        // u across the face from its corners at lo and hi.
                        float uLo = 0.0f, uHi = 0.0f;
                        for (int i = 0; i < 4; ++i) (f.corners[i].x == lo ? uLo : uHi) = f.cornerU[i];
                        const float u = uLo + (uHi - uLo) * (bx - lo) / (hi - lo);
                        const int texel = static_cast<int>(std::floor(u * static_cast<float>(image.width))) % image.width;
                        EXPECT_EQ(texel, px) << r.name << " at " << x << "," << y;
                        EXPECT_FLOAT_EQ(f.v, (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height)) << r.name;
                    }
                    EXPECT_EQ(under, solid ? 1 : 0) << r.name << " at " << x << "," << y << " side " << side;
                }
            }
        }
    }
}

// Written out, each corner of a run's face carries its own texture
// coordinate; a face of one pixel has the same at all four.
TEST(TextureTesselator, RunsWriteATextureCoordinatePerCorner) {
    using Format = MeshBuffer::VertexFormat;
    TextureData image = picture({"###."});
    Tesselator t;
    TextureTesselator body(&image, 0, 0, 3, 0, Vec3(0, 0, 0), Color4(), Color4(1, 1, 1, 1));
    body.setRowRuns(true);
    body.writeTo(t);
    const Tesselator::Batch batch = t.finishBatch();
    ASSERT_EQ(batch.vertexCount, (2 + 2 + 6) * 4);
    auto uOf = [&](int v) {
        float uv[2];
        std::memcpy(uv, batch.vertices + v * batch.format->stride + batch.format->offset(Format::UV), sizeof uv);
        return uv[0];
    };
    // The bottom first: corners at x = 3, 3, 0, 0; then the top at 0, 0, 3, 3.
    EXPECT_EQ((std::vector<float>{uOf(0), uOf(1), uOf(2), uOf(3)}), (std::vector<float>{0.75f, 0.75f, 0.0f, 0.0f}));
    EXPECT_EQ((std::vector<float>{uOf(4), uOf(5), uOf(6), uOf(7)}), (std::vector<float>{0.0f, 0.0f, 0.75f, 0.75f}));
    // The first side (-x of the first pixel) samples that pixel's middle.
    for (int v = 8; v < 12; ++v) EXPECT_FLOAT_EQ(uOf(v), 0.5f / 4.0f);
}
