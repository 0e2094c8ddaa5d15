#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/renderer/TiledFacingRuns.h"

namespace {

// Quads as three position floats and a tag float per vertex.
constexpr int STRIDE = 16;

// A unit top face (+y) of the cell at (x, z) in the layer y 0..1, tagged.
void top(std::vector<uint8_t>& bytes, float x, float z, float tag) {
    const float corners[4][3] = {{x, 1, z + 1}, {x + 1, 1, z + 1}, {x + 1, 1, z}, {x, 1, z}};
    for (const auto& c : corners) {
        const float v[4] = {c[0], c[1], c[2], tag};
        const auto* b = reinterpret_cast<const uint8_t*>(v);
        bytes.insert(bytes.end(), b, b + STRIDE);
    }
}

// The same cell's west side (-x), tagged.
void west(std::vector<uint8_t>& bytes, float x, float z, float tag) {
    const float corners[4][3] = {{x, 0, z + 1}, {x, 1, z + 1}, {x, 1, z}, {x, 0, z}};
    for (const auto& c : corners) {
        const float v[4] = {c[0], c[1], c[2], tag};
        const auto* b = reinterpret_cast<const uint8_t*>(v);
        bytes.insert(bytes.end(), b, b + STRIDE);
    }
}

float tagOf(const FacingRuns::Bytes& out, unsigned quad) {
    float tag = 0.0f;
    std::memcpy(&tag, out.data() + quad * 4 * STRIDE + 12, 4);
    return tag;
}

TEST(TiledFacingRunsTest, QuadsGoToTheTileUnderTheirCentreAndEachTileIsSortedByFacing) {
    // Two tiles of 4 units a side: tile 0 is x, z < 4; tile 1 x ≥ 4; tile 2
    // z ≥ 4; tile 3 both. A side on the border between tiles goes by its
    // centre; a quad beyond the last tile goes to the nearest.
    std::vector<uint8_t> bytes;
    top(bytes, 5, 1, 1);     // tile 1
    top(bytes, 1, 1, 2);     // tile 0
    west(bytes, 4, 1, 3);    // on x = 4: tile 1
    top(bytes, 2, 2, 4);     // tile 0
    west(bytes, 3, 2, 5);    // tile 0, drawn before its top faces
    top(bytes, 9, 9, 6);     // beyond both: tile 3
    top(bytes, -3, 6, 7);    // before x 0, z ≥ 4: tile 2
    TiledFacingRuns tiles;
    FacingRuns::Bytes out;
    tiles.sort(bytes.data(), 28, STRIDE, 4.0f, 2, out);
    ASSERT_EQ(tiles.tileCount(), 4);
    ASSERT_EQ(out.size(), bytes.size());
    std::vector<float> tags;
    for (unsigned q = 0; q < 7; ++q) tags.push_back(tagOf(out, q));
    // Tile 0: -x before +y (facing order), the tops in their order; tile 1
    // the same; then tiles 2 and 3.
    EXPECT_EQ(tags, (std::vector<float>{5, 2, 4, 3, 1, 7, 6}));
    struct Expect {
        unsigned first, quads;
        TiledFacingRuns::Box box;
    };
    const Expect expected[] = {
        {0, 3, {1, 0, 1, 3, 1, 3}},
        {3, 2, {4, 0, 1, 6, 1, 2}},
        {5, 1, {-3, 1, 6, -2, 1, 7}},
        {6, 1, {9, 1, 9, 10, 1, 10}},
    };
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE("tile " + std::to_string(t));
        EXPECT_EQ(tiles.firstQuad(t), expected[t].first);
        EXPECT_EQ(tiles.quads(t), expected[t].quads);
        const TiledFacingRuns::Box& b = tiles.box(t);
        const TiledFacingRuns::Box& e = expected[t].box;
        EXPECT_EQ(std::vector<float>({b.x0, b.y0, b.z0, b.x1, b.y1, b.z1}),
                  std::vector<float>({e.x0, e.y0, e.z0, e.x1, e.y1, e.z1}));
    }
    // A tile's runs count from its own first quad.
    EXPECT_EQ(tiles.runs(0).run(FacingRuns::NEG_X).firstQuad, 0u);
    EXPECT_EQ(tiles.runs(0).run(FacingRuns::POS_Y).firstQuad, 1u);
    EXPECT_EQ(tiles.runs(0).run(FacingRuns::POS_Y).quads, 2u);
    EXPECT_EQ(tiles.runs(1).run(FacingRuns::NEG_X).quads, 1u);
    EXPECT_EQ(tiles.runs(1).run(FacingRuns::NEG_X).plane, 4.0f);

    // Giving back a sort's room keeps the tiles, their runs and boxes.
    EXPECT_GT(tiles.scratchBytes(), 0u);
    tiles.releaseScratch();
    EXPECT_EQ(tiles.scratchBytes(), 0u);
    ASSERT_EQ(tiles.tileCount(), 4);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(tiles.quads(t), expected[t].quads) << "tile " << t;
    EXPECT_EQ(tiles.runs(0).run(FacingRuns::POS_Y).quads, 2u);
    EXPECT_EQ(tiles.box(3).x1, 10.0f);
    // And the next sort finds the same.
    FacingRuns::Bytes again;
    tiles.sort(bytes.data(), 28, STRIDE, 4.0f, 2, again);
    EXPECT_EQ(std::memcmp(again.data(), out.data(), out.size()), 0);

    // Sorting again with nothing leaves every tile empty.
    tiles.sort(bytes.data(), 0, STRIDE, 4.0f, 2, out);
    EXPECT_TRUE(out.empty());
    for (int t = 0; t < tiles.tileCount(); ++t) EXPECT_EQ(tiles.quads(t), 0u);
}

} // namespace
