/*
 * Checks the shapes drawn as objects, in the hand through renderTile and as an icon through
 * renderGuiTile. Each helper starts a fresh batch, draws one tile and reads the vertices back, so
 * vertex ranges such as 48 to 72 pick out single boxes of that tile. Tests then compare extents
 * and colours, and look at the state a draw leaves behind: the tile's box, the renderer's offsets
 * and its normals flag. The tesselator is one shared instance, so its voided state has to be set
 * and lifted around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/renderer/support/TileRenderFixture.h"

namespace {

using tilerender::Vertex;

// The object paths draw their own batch; here the tesselator's begin and
// draw calls are voided, as the held-item cache does, so the vertices stay
// in the fixture's open batch.
class TileObjectsTest : public tilerender::TileRenderTest {
protected:
    // The base fixture is set up first, while the calls still work; voiding starts after that.
    void SetUp() override {
        TileRenderTest::SetUp();
        Tesselator::instance.voidBeginAndEndCalls(true);
    }
    // The reverse order: the voiding is lifted before the base cleans up, and would otherwise stay
    // on the shared tesselator for later tests.
    void TearDown() override {
        Tesselator::instance.voidBeginAndEndCalls(false);
        TileRenderTest::TearDown();
    }
    struct Extent {
        // The limits start inside out so that the first vertex replaces them all; an empty range
        // keeps x0 above x1.
        float x0 = 1e9f, y0 = 1e9f, z0 = 1e9f, x1 = -1e9f, y1 = -1e9f, z1 = -1e9f;
    };
    static Extent extentOf(const std::vector<Vertex>& v, size_t from = 0, size_t to = SIZE_MAX) {
        Extent e;
        for (size_t i = from; i < std::min(to, v.size()); i++) {
            e.x0 = std::min(e.x0, v[i].x), e.y0 = std::min(e.y0, v[i].y), e.z0 = std::min(e.z0, v[i].z);
            e.x1 = std::max(e.x1, v[i].x), e.y1 = std::max(e.y1, v[i].y), e.z1 = std::max(e.z1, v[i].z);
        }
        return e;
    }
    // Tells whether a tile has its full box, for the shapes that are drawn by changing the box
    // several times and must put it back.
    static bool unitCube(Tile* t) {
        return t->minX == 0 && t->minY == 0 && t->minZ == 0 && t->maxX == 1 && t->maxY == 1 && t->maxZ == 1;
    }
    // A fresh batch, with the calls voided again.
    void fresh() {
        // The voiding is lifted around restart() because a begin made while voided would not open
        // the new batch.
        Tesselator::instance.voidBeginAndEndCalls(false);
        restart();
        Tesselator::instance.voidBeginAndEndCalls(true);
    }
    std::vector<Vertex> held(Tile* tile, int data = 0) {
        fresh();
        renderer.renderTile(tile, data, false);
        return vertices();
    }
    std::vector<Vertex> icon(Tile* tile, int data = 0, float brightness = 1.0f) {
        fresh();
        renderer.renderGuiTile(tile, data, brightness, 1.0f);
        return vertices();
    }
};

struct HeldCase {
    std::string name;
    Tile** tile;
    size_t vertices;
    float x0, y0, z0, x1, y1, z1;
};

TEST_F(TileObjectsTest, HeldTilesAreCentredOnTheOrigin) {
    // A box is 24 vertices, so the stairs are two boxes, the gate three, and the fence and the
    // wall four. The fence and the wall reach past half a cell along z, which shows that their
    // bars are longer than one block.
    const HeldCase cases[] = {
        {"block", &Tile::rock, 24, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f},
        {"log", &Tile::treeTrunk, 24, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f},
        {"stairs", &Tile::stairs_wood, 48, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f},
        {"fence", &Tile::fence, 96, -0.125f, -0.5f, -0.625f, 0.125f, 0.5f, 0.625f},
        {"fence gate", &Tile::fenceGate, 72, -0.0625f, -0.2f, -0.5f, 0.0625f, 0.5f, 0.5f},
        {"wall along z", &Tile::cobbleWall, 96, -0.25f, -0.5f, -0.75f, 0.25f, 0.5f, 0.75f},
        {"cactus", &Tile::cactus, 24, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f},
    };
    for (const HeldCase& c : cases) {
        const std::vector<Vertex> v = held(*c.tile);
        ASSERT_EQ(v.size(), c.vertices) << c.name;
        const Extent e = extentOf(v);
        EXPECT_NEAR(e.x0, c.x0, 1e-5f) << c.name;
        EXPECT_NEAR(e.y0, c.y0, 1e-5f) << c.name;
        EXPECT_NEAR(e.z0, c.z0, 1e-5f) << c.name;
        EXPECT_NEAR(e.x1, c.x1, 1e-5f) << c.name;
        EXPECT_NEAR(e.y1, c.y1, 1e-5f) << c.name;
        EXPECT_NEAR(e.z1, c.z1, 1e-5f) << c.name;
        // The pieces of a shape are drawn by way of the tile's own box, so a box not put back
        // would show in the next use of the tile; the stairs are left out of this check.
        EXPECT_TRUE(unitCube(*c.tile) || *c.tile == Tile::stairs_wood) << c.name << " keeps its box shape";
    }
    // The offsets are put back: the next tile is drawn where it belongs.
    EXPECT_NEAR(extentOf(held(Tile::rock)).x0, -0.5f, 1e-6f);
}

TEST_F(TileObjectsTest, HeldCactusSidesSitASixteenthInside) {
    const std::vector<Vertex> v = held(Tile::cactus);
    ASSERT_EQ(v.size(), 24u);
    const float in = -0.5f + 1 / 16.0f;
    // Vertices 0 to 7 are the bottom and the top, then come four for each side. Only the sides
    // move in, to 0.5 - 0.0625 = 0.4375 from the middle, while the bottom and top keep the whole
    // tile's extent at 0.5.
    const Extent north = extentOf(v, 8, 12), south = extentOf(v, 12, 16);
    const Extent west = extentOf(v, 16, 20), east = extentOf(v, 20, 24);
    EXPECT_NEAR(north.z0, in, 1e-5f);
    EXPECT_NEAR(south.z1, -in, 1e-5f);
    EXPECT_NEAR(west.x0, in, 1e-5f);
    EXPECT_NEAR(east.x1, -in, 1e-5f);
    // The offset is set back to nothing.
    EXPECT_NEAR(extentOf(held(Tile::rock)).x0, -0.5f, 1e-6f);
}

TEST_F(TileObjectsTest, ShapesWithoutAnObjectFormDrawNothing) {
    for (Tile* tile : {Tile::torch, Tile::ladder, Tile::chest}) {
        fresh();
        // The flag is raised beforehand to show that it is cleared even when the shape draws
        // nothing.
        renderer.emitNormals = true;
        renderer.renderTile(tile, 0, true);
        EXPECT_TRUE(vertices().empty()) << tile->id;
        EXPECT_FALSE(renderer.emitNormals) << tile->id;
    }
}

TEST_F(TileObjectsTest, NormalsAskedForAreCarriedAndThenCleared) {
    fresh();
    renderer.renderTile(Tile::rock, 0, true);
    EXPECT_TRUE(Tesselator::instance.getFormat().has(MeshBuffer::VertexFormat::NORMAL));
    EXPECT_FALSE(renderer.emitNormals);
    // The icon path keeps the caller's flag.
    fresh();
    renderer.emitNormals = true;
    renderer.renderGuiTile(Tile::rock, 0, 1.0f, 1.0f);
    EXPECT_FALSE(Tesselator::instance.getFormat().has(MeshBuffer::VertexFormat::NORMAL));
    EXPECT_TRUE(renderer.emitNormals);
    // Lowered by hand, since the icon path leaves it as it found it.
    renderer.emitNormals = false;
}

TEST_F(TileObjectsTest, HeldGateBarStopsBetweenThePostsTheIconsDoesNot) {
    // The third box (vertices 48..71) is the middle bar.
    const Extent hand = extentOf(held(Tile::fenceGate), 48, 72);
    // The held gate is centred, so these limits are 0.125 and 0.875 of the cell; the icon's bar
    // below is in cell units and fills the whole length.
    EXPECT_NEAR(hand.z0, -0.375f, 1e-5f);
    EXPECT_NEAR(hand.z1, 0.375f, 1e-5f);
    const Extent gui = extentOf(icon(Tile::fenceGate), 48, 72);
    EXPECT_NEAR(gui.z0, 0.0f, 1e-5f);
    EXPECT_NEAR(gui.z1, 1.0f, 1e-5f);
    EXPECT_TRUE(unitCube(Tile::fenceGate));
}

TEST_F(TileObjectsTest, IconBlockShowsTopSouthAndWestWithFlatShading) {
    for (Tile* tile : {Tile::rock, Tile::chest}) {
        const std::vector<Vertex> v = icon(tile, 0, 0.8f);
        ASSERT_EQ(v.size(), 12u) << tile->id;
        // Top at full brightness, south at half, west at 0.73.
        const int full = static_cast<int>(0.8f * 255), half = static_cast<int>(0.4f * 255),
                  side = static_cast<int>(static_cast<float>(0.73 * 0.8) * 255);
        // Three faces of four vertices make the batch, so 0, 4 and 8 are the first vertices of
        // top, south and west.
        EXPECT_NEAR(v[0].r, full, 1) << tile->id;
        EXPECT_NEAR(v[4].r, half, 1) << tile->id;
        EXPECT_NEAR(v[8].r, side, 1) << tile->id;
    }
    // In tile space 0..1, not centred (the chest keeps its own default box).
    const Extent e = extentOf(icon(Tile::rock));
    EXPECT_NEAR(e.x0, 0.0f, 1e-6f);
    EXPECT_NEAR(e.y1, 1.0f, 1e-6f);
}

TEST_F(TileObjectsTest, IconWallRunsAlongXAndGivesTheUnitCubeBack) {
    const Extent e = extentOf(icon(Tile::cobbleWall));
    // The icon wall is as long as the held one, 1.5 cells, but turned onto x and centred on 0.5
    // instead of 0.
    EXPECT_NEAR(e.x0, -0.25f, 1e-5f);
    EXPECT_NEAR(e.x1, 1.25f, 1e-5f);
    EXPECT_NEAR(e.z0, 0.25f, 1e-5f);
    EXPECT_NEAR(e.z1, 0.75f, 1e-5f);
    EXPECT_TRUE(unitCube(Tile::cobbleWall));
    EXPECT_EQ(icon(Tile::fence).size(), 96u);
    EXPECT_TRUE(unitCube(Tile::fence));
    EXPECT_TRUE(icon(Tile::torch).empty());
}

} // namespace
