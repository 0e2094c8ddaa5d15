#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "client/renderer/RenderChunk.h"
#include "client/renderer/support/ChunkWorld.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"

namespace levelrender {
namespace {

class RenderChunkTest : public ChunkWorldTest {};

// Which layers a rebuild of one section fills, for sections holding one kind
// of tile (the ground is stone below y 16).
TEST_F(RenderChunkTest, SectionContentFillsOnlyItsLayers) {
    struct Case {
        std::string name;
        int placeId; // filled into the section at y 32..47, 0 for none
        int sectionY;
        std::vector<bool> layerEmpty;
        bool allEmpty;
    };
    const std::vector<Case> cases = {
        {"stone only", 0, 0, {false, true, true, true}, false},
        {"water only", Tile::calmWater->id, 32, {true, true, false, true}, false},
        {"glass only", Tile::glass->id, 32, {true, true, true, true}, false},
        {"air only", 0, 32, {true, true, true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.placeId != 0) fill(0, 32, 0, 16, 48, 16, c.placeId);
        auto chunk = chunkAt(0, c.sectionY, 0);
        const int before = RenderChunk::updates;
        chunk->rebuild();
        EXPECT_EQ(RenderChunk::updates, before + 1);
        EXPECT_TRUE(chunk->built);
        const int glassLayer = Tile::glass->getRenderLayer();
        for (int layer = 0; layer < RenderChunk::LAYERS; ++layer) {
            bool expected = c.layerEmpty[static_cast<size_t>(layer)];
            if (c.placeId == Tile::glass->id) expected = layer != glassLayer;
            EXPECT_EQ(chunk->isEmpty(layer), expected) << "layer " << layer;
            EXPECT_EQ(chunk->getVertexCount(layer) == 0, expected) << "layer " << layer;
        }
        EXPECT_EQ(chunk->allEmpty, c.allEmpty);
        if (c.placeId != 0) fill(0, 32, 0, 16, 48, 16, 0);
    }
}

TEST_F(RenderChunkTest, ABuildFindsWhichFacesTheSectionsCellsJoin) {
    // The ground is stone below y 16; the section above it is air.
    fill(0, 4, 7, 16, 5, 8, 0); // a tunnel through the stone from west to east
    auto stone = chunkAt(0, 0, 0);
    auto air = chunkAt(0, 16, 0);
    auto solid = chunkAt(16, 0, 0);
    EXPECT_TRUE(stone->getLinks() == SectionLinks::open()) << "not built yet";
    for (auto* c : {stone.get(), air.get(), solid.get()}) {
        c->rebuild();
        c->setClean();
    }
    SectionLinks tunnel;
    tunnel.linkAll(1u << SectionLinks::POS_X | 1u << SectionLinks::NEG_X);
    EXPECT_TRUE(stone->getLinks() == tunnel);
    EXPECT_TRUE(air->getLinks() == SectionLinks::open());
    EXPECT_TRUE(solid->getLinks() == SectionLinks::closed());
    solid->setDirty();
    EXPECT_TRUE(solid->getLinks() == SectionLinks::open()) << "dirty: the cells may have changed";
    solid->setClean();
    solid->setPos(16, 0, 16);
    EXPECT_TRUE(solid->getLinks() == SectionLinks::open()) << "moved";
}

TEST_F(RenderChunkTest, VerticesAreRelativeToTheOriginAndMeshesKeepIt) {
    fill(40, 35, 40, 41, 36, 41, Tile::rock->id);
    auto chunk = chunkAt(32, 32, 32);
    chunk->rebuild();
    ASSERT_FALSE(chunk->isEmpty(0));
    // The batch of the last pass is still in the tesselator's bytes.
    const Tesselator& t = Tesselator::instance;
    const MeshBuffer::VertexFormat& f = t.getFormat();
    ASSERT_GT(t.getVertexCount(), 0);
    for (int i = 0; i < t.getVertexCount(); ++i) {
        float p[3];
        std::memcpy(p, t.getVertexBytes().data() + i * f.stride + f.offset(MeshBuffer::VertexFormat::POSITION), 12);
        EXPECT_GE(p[0], 8.0f); EXPECT_LE(p[0], 9.0f);
        EXPECT_GE(p[1], 3.0f); EXPECT_LE(p[1], 4.0f);
        EXPECT_GE(p[2], 8.0f); EXPECT_LE(p[2], 9.0f);
    }
    for (int layer = 0; layer < RenderChunk::LAYERS; ++layer) {
        const MeshBuffer& mesh = chunk->getRenderChunk(layer);
        EXPECT_EQ(mesh.x, 32.0f);
        EXPECT_EQ(mesh.y, 32.0f);
        EXPECT_EQ(mesh.z, 32.0f);
    }
    // The offset is put back for whoever draws next.
    Tesselator::instance.begin(4);
    Tesselator::instance.vertex(1, 2, 3);
    float p[3];
    std::memcpy(p, Tesselator::instance.getVertexBytes().data(), 12);
    EXPECT_EQ(p[0], 1.0f);
    EXPECT_EQ(p[1], 2.0f);
    EXPECT_EQ(p[2], 3.0f);
}

TEST_F(RenderChunkTest, ABuildKeepsItsOpaqueBoxesAndTheBoundsOfWhatItDraws) {
    // The ground is stone below y 16: its section is one opaque box, whose
    // drawn faces lie on its top. Two lone blocks draw within their cells
    // and are a box each.
    fill(40, 35, 40, 41, 36, 41, Tile::rock->id);
    fill(44, 33, 37, 45, 34, 38, Tile::rock->id);
    auto ground = chunkAt(0, 0, 0);
    auto lone = chunkAt(32, 32, 32);
    EXPECT_EQ(lone->getOccluders().count(), 0) << "not built yet";
    EXPECT_EQ(lone->getDrawnBounds().minY, lone->bb.minY) << "not built yet: the section's box";
    ground->rebuild();
    lone->rebuild();
    ASSERT_EQ(ground->getOccluders().count(), 1);
    EXPECT_TRUE((ground->getOccluders().box(0) == SectionOccluders::Box{0, 0, 0, 16, 16, 16}));
    ASSERT_EQ(lone->getOccluders().count(), 2);
    EXPECT_TRUE((lone->getOccluders().box(0) == SectionOccluders::Box{8, 3, 8, 9, 4, 9}));
    EXPECT_TRUE((lone->getOccluders().box(1) == SectionOccluders::Box{12, 1, 5, 13, 2, 6}));
    struct Bounds {
        const char* name;
        const AABB& box;
        float minX, minY, minZ, maxX, maxY, maxZ;
    };
    const Bounds expected[] = {
        {"ground", ground->getDrawnBounds(), 0, 16, 0, 16, 16, 16},
        {"two blocks", lone->getDrawnBounds(), 40, 33, 37, 45, 36, 41},
    };
    for (const Bounds& b : expected) {
        // What the faces reach, a 64th wider.
        constexpr float PAD = 1.0f / 64.0f;
        EXPECT_FLOAT_EQ(b.box.minX, b.minX - PAD) << b.name;
        EXPECT_FLOAT_EQ(b.box.minY, b.minY - PAD) << b.name;
        EXPECT_FLOAT_EQ(b.box.minZ, b.minZ - PAD) << b.name;
        EXPECT_FLOAT_EQ(b.box.maxX, b.maxX + PAD) << b.name;
        EXPECT_FLOAT_EQ(b.box.maxY, b.maxY + PAD) << b.name;
        EXPECT_FLOAT_EQ(b.box.maxZ, b.maxZ + PAD) << b.name;
    }
    // Moved: nothing known about the new place.
    ground->setPos(16, 0, 16);
    EXPECT_EQ(ground->getOccluders().count(), 0);
    EXPECT_EQ(ground->getDrawnBounds().maxY, ground->bb.maxY);
}

TEST_F(RenderChunkTest, ASectionTellsWhenItHoldsAnOpaqueCubeThatDrawsNoBlock) {
    // Occluders trust that every tile counted as an opaque cube draws each
    // face towards an open neighbour as a whole opaque square; a section
    // holding one that does not (the invisible tile) says so.
    auto chunk = chunkAt(32, 32, 32);
    int undrawn = 0;
    for (int id = 1; id < Tile::NUM_TILES; ++id) {
        Tile* tile = Tile::tiles[id];
        if (tile == nullptr) continue;
        level->setTileNoUpdate(40, 35, 40, id);
        chunk->setDirty();
        chunk->rebuild();
        const int shape = tile->getRenderShape();
        const bool drawnAsBlock = (shape == 0 || shape == 31) && tile->getRenderLayer() == 0;
        EXPECT_EQ(chunk->holdsUndrawnOpaque(), Tile::solid[id] && !drawnAsBlock) << "tile " << id;
        undrawn += chunk->holdsUndrawnOpaque() ? 1 : 0;
    }
    EXPECT_GE(undrawn, 1) << "the invisible tile";
    level->setTileNoUpdate(40, 35, 40, Tile::rock->id);
    chunk->setDirty();
    chunk->rebuild();
    EXPECT_FALSE(chunk->holdsUndrawnOpaque()) << "a later build forgets it";
}

TEST_F(RenderChunkTest, ASectionTellsWhenItDrawsFacesOfAFlickeringTexture) {
    // Fire's cut-out faces cover other pixels from frame to frame: the
    // depths a still view reads there do not stay. Every other tile's do.
    auto chunk = chunkAt(32, 32, 32);
    // Fire stays only on something solid.
    level->setTileNoUpdate(40, 34, 40, Tile::rock->id);
    int flickering = 0;
    for (int id = 1; id < Tile::NUM_TILES; ++id) {
        if (Tile::tiles[id] == nullptr) continue;
        level->setTileNoUpdate(40, 35, 40, id);
        chunk->setDirty();
        chunk->rebuild();
        EXPECT_EQ(chunk->flickers(), Tile::tiles[id] == Tile::fire) << "tile " << id;
        flickering += chunk->flickers() ? 1 : 0;
    }
    EXPECT_EQ(flickering, 1) << "fire";
    level->setTileNoUpdate(40, 35, 40, Tile::fire->id);
    chunk->setDirty();
    chunk->rebuild();
    level->setTileNoUpdate(40, 35, 40, 0);
    chunk->setDirty();
    chunk->rebuild();
    EXPECT_FALSE(chunk->flickers()) << "a later build forgets it";
}

TEST_F(RenderChunkTest, PlacingSetsBoxCentreAndDirtiness) {
    auto chunk = chunkAt(16, 32, -48);
    EXPECT_TRUE(chunk->isDirty());
    EXPECT_FALSE(chunk->visible);
    EXPECT_FALSE(chunk->built);
    EXPECT_EQ(chunk->xm, 24);
    EXPECT_EQ(chunk->ym, 40);
    EXPECT_EQ(chunk->zm, -40);
    EXPECT_NEAR(chunk->radius, 13.856f, 0.001f);
    // One block wider on the four sides and two taller.
    EXPECT_EQ(chunk->bb.minX, 15.0f);
    EXPECT_EQ(chunk->bb.minY, 32.0f);
    EXPECT_EQ(chunk->bb.minZ, -49.0f);
    EXPECT_EQ(chunk->bb.maxX, 33.0f);
    EXPECT_EQ(chunk->bb.maxY, 50.0f);
    EXPECT_EQ(chunk->bb.maxZ, -31.0f);
}

TEST_F(RenderChunkTest, SamePositionAndCleanChunkChangeNothing) {
    auto chunk = chunkAt(0, 0, 0);
    chunk->rebuild();
    chunk->setClean();
    chunk->visible = true;
    chunk->setPos(0, 0, 0);
    EXPECT_FALSE(chunk->isDirty());
    EXPECT_TRUE(chunk->visible);
    EXPECT_TRUE(chunk->built);

    const int before = RenderChunk::updates;
    chunk->rebuild();
    EXPECT_EQ(RenderChunk::updates, before);

    chunk->setPos(16, 0, 0);
    EXPECT_TRUE(chunk->isDirty());
    EXPECT_FALSE(chunk->visible);
    EXPECT_FALSE(chunk->built);
    EXPECT_TRUE(chunk->isEmpty(0));
}

TEST_F(RenderChunkTest, ARebuildEmptiesLayersWhoseTilesWent) {
    fill(0, 32, 0, 16, 33, 16, Tile::calmWater->id);
    auto chunk = chunkAt(0, 32, 0);
    chunk->rebuild();
    ASSERT_FALSE(chunk->isEmpty(2));
    fill(0, 32, 0, 16, 33, 16, Tile::rock->id);
    chunk->rebuild();
    EXPECT_FALSE(chunk->isEmpty(0));
    EXPECT_TRUE(chunk->isEmpty(2));
    EXPECT_EQ(chunk->getVertexCount(2), 0);
}

// Every upload a build makes: which layer's mesh and how many vertices.
std::vector<std::pair<const MeshBuffer*, int>> uploads;
void recordUpload(MeshBuffer& mesh, const Tesselator::Batch& batch) { uploads.emplace_back(&mesh, batch.vertexCount); }

TEST_F(RenderChunkTest, EveryLayerMeshIsRewrittenByEachBuild) {
    struct Case {
        std::string name;
        int id; // filled into y 32..33, 0 to empty the section
        std::vector<int> layersWithVertices;
    };
    const std::vector<Case> cases = {
        {"stone", Tile::rock->id, {0}},
        {"water over it", Tile::calmWater->id, {2}},
        {"emptied", 0, {}},
        {"stone again", Tile::rock->id, {0}},
    };
    auto chunk = chunkAt(0, 32, 0);
    chunk->upload = recordUpload;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(0, 32, 0, 16, 34, 16, c.id);
        uploads.clear();
        chunk->setDirty();
        chunk->rebuild();
        ASSERT_EQ(uploads.size(), 4u) << "one upload per layer, empty ones included";
        for (int layer = 0; layer < RenderChunk::LAYERS; ++layer) {
            EXPECT_EQ(uploads[static_cast<size_t>(layer)].first, &chunk->getRenderChunk(layer));
            const bool filled = std::find(c.layersWithVertices.begin(), c.layersWithVertices.end(), layer) !=
                                c.layersWithVertices.end();
            EXPECT_EQ(uploads[static_cast<size_t>(layer)].second > 0, filled) << "layer " << layer;
        }
    }
}

TEST_F(RenderChunkTest, TouchedSkyTellsWhetherTheBuildReadSkyLight) {
    // A stone section under open sky reads sky light on its top faces; a
    // section closed in stone on every side reads none.
    auto open = chunkAt(0, 0, 0);
    open->rebuild();
    EXPECT_TRUE(open->touchedSky);

    fill(14, 16, 14, 35, 35, 35, Tile::rock->id);
    level->setTileNoUpdate(24, 24, 24, 0);
    LevelChunk* c = level->getChunk(1, 1);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 16; ++x)
            for (int z = 0; z < 16; ++z) c->skyLight.set(x, y, z, 0);
    auto closed = chunkAt(16, 16, 16);
    closed->rebuild();
    EXPECT_FALSE(closed->touchedSky);
}

TEST_F(RenderChunkTest, UnknownTileIdsInTheDataDrawNothing) {
    int unknown = 0;
    for (int id = 255; id > 0 && unknown == 0; --id) {
        if (Tile::tiles[id] == nullptr) unknown = id;
    }
    ASSERT_NE(unknown, 0);
    fill(0, 32, 0, 16, 48, 16, unknown);
    level->setTileNoUpdate(5, 40, 5, Tile::rock->id);
    auto chunk = chunkAt(0, 32, 0);
    chunk->rebuild();
    EXPECT_TRUE(chunk->built);
    EXPECT_FALSE(chunk->isEmpty(0)); // the one stone tile
    EXPECT_EQ(chunk->getVertexCount(0), 24);
}

TEST_F(RenderChunkTest, ListNumbersOnlyForVisibleFilledLayers) {
    auto chunk = std::make_unique<RenderChunk>(level.get(), 0, 0, 0, 16, 30);
    chunk->upload = keepOnCpu;
    chunk->rebuild();
    chunk->visible = true;
    EXPECT_EQ(chunk->getList(0), 30);
    EXPECT_EQ(chunk->getList(1), -1);
    int out[4] = {0, 0, 0, 0};
    EXPECT_EQ(chunk->getAllLists(out, 1, 0), 2);
    EXPECT_EQ(out[1], 30);
    EXPECT_EQ(chunk->getAllLists(out, 1, 2), 1);
    chunk->visible = false;
    EXPECT_EQ(chunk->getList(0), -1);
}

} // namespace
} // namespace levelrender
