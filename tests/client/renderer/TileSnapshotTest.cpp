/*
 * Checks a TileSnapshot against the Region it was filled from, over one generated world that the
 * whole suite shares. The comparison starts with single cell answers, goes on to the vertex bytes
 * of a whole section drawn through both sources, and ends with the tile properties that make
 * skipping enclosed cells harmless to the picture. Drawing goes through the one shared Tesselator,
 * so a batch that is begun is read and then cancelled before the next one starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/renderer/Tesselator.h"
#include "client/renderer/tile/TileRenderer.h"
#include "client/renderer/tile/TileSnapshot.h"
#include "world/level/Region.h"
#include "world/support/GeneratedWorld.h"
#include "world/tile/Tile.h"

// The section snapshot the tile renderer reads while building a section:
// it must answer exactly as the region it copies, and the renderer must
// draw the same bytes through it.
namespace {

class TileSnapshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The world is built once because the tests here only read it. The loop then runs
        // updateLights until it reports no more work: brightness is compared directly and also
        // feeds the drawn vertices, so it has to be settled before a region or snapshot reads it.
        suite = new testworld::SuiteWorld(4242);
        while (suite->world.level->updateLights()) {
        }
    }
    static void TearDownTestSuite() {
        delete suite;
        suite = nullptr;
    }
    static Level* level() { return suite->world.level.get(); }

    // The vertex bytes of one section drawn through the given source.
    static std::vector<uint8_t> mesh(LevelSource* source, int x0, int y0, int z0, const TileSnapshot* skip) {
        TileRenderer renderer(source);
        Tesselator& t = Tesselator::instance;
        t.begin(0);
        for (int y = y0; y < y0 + 16; ++y)
            for (int z = z0; z < z0 + 16; ++z)
                for (int x = x0; x < x0 + 16; ++x) {
                    const int id = source->getTile(x, y, z);
                    // With a null skip each non-air cell goes to the renderer, which gives the
                    // reference mesh. With a snapshot, enclosed cells are left out, and the bytes
                    // still have to match.
                    if (id == 0 || (skip != nullptr && skip->isEnclosed(x, y, z))) continue;
                    if (Tile::tiles[id] != nullptr) renderer.tesselateInWorld(Tile::tiles[id], x, y, z);
                }
        // The copy ends at vertex count times stride, so whatever the buffer holds past the drawn
        // vertices stays out of the comparison. It is taken before cancel gives the batch up.
        std::vector<uint8_t> bytes(t.getVertexBytes().begin(),
                                   t.getVertexBytes().begin() + t.getVertexCount() * t.getFormat().stride);
        t.cancel();
        return bytes;
    }

    static testworld::SuiteWorld* suite;
    // Tests refill this one object for section after section, so a fill also has to replace
    // everything the section before it left behind.
    TileSnapshot snapshot;
};

testworld::SuiteWorld* TileSnapshotTest::suite = nullptr;

// A 16-block cube given by its lowest corner in block coordinates; the name labels failures.
struct Section {
    const char* name;
    int x0, y0, z0;
};
// Sections at the world's edges and height limits and in its middle.
const Section kSections[] = {
    {"corner, bottom", 0, 0, 0},      {"surface, middle", 128, 48, 128}, {"surface, middle 2", 64, 64, 96},
    {"top", 240, 112, 16},            {"far corner", 240, 48, 240},
};

TEST_F(TileSnapshotTest, AnswersAsTheRegion) {
    for (const Section& s : kSections) {
        Region region(level(), s.x0 - 1, s.y0 - 1, s.z0 - 1, s.x0 + 16, s.y0 + 16, s.z0 + 16);
        snapshot.fill(&region, s.x0, s.y0, s.z0);
        TileSnapshot generic;
        // The cast hides the concrete type, so this fill sees a plain LevelSource. Its tile ids
        // must match those of the snapshot filled from the Region itself.
        generic.fill(static_cast<LevelSource*>(&region), s.x0, s.y0, s.z0);
        // Differences are summed and checked once per section: 20 x 20 x 20 cells with five
        // comparisons would otherwise be 40000 expectations.
        int mismatches = 0;
        // The walk goes two cells past the section on both sides. For x0 = 128 it covers 126 to
        // 145, while the region was made with 127 and 144, so questions from beyond the region's
        // corners must agree too.
        for (int x = s.x0 - 2; x < s.x0 + 18; ++x)
            for (int y = s.y0 - 2; y < s.y0 + 18; ++y)
                for (int z = s.z0 - 2; z < s.z0 + 18; ++z) {
                    const int id = region.getTile(x, y, z);
                    mismatches += snapshot.getTile(x, y, z) != id;
                    mismatches += generic.getTile(x, y, z) != id;
                    mismatches += snapshot.getBrightness(x, y, z) != region.getBrightness(x, y, z);
                    mismatches += snapshot.getData(x, y, z) != region.getData(x, y, z);
                    mismatches += snapshot.getMaterial(x, y, z) != region.getMaterial(x, y, z);
                }
        EXPECT_EQ(mismatches, 0) << s.name;
    }
}

TEST_F(TileSnapshotTest, EmptyAndEnclosedCells) {
    Region sky(level(), 16 - 1, 112 - 1, 16 - 1, 32, 128, 32);
    snapshot.fill(&sky, 16, 112, 16);
    EXPECT_TRUE(snapshot.sectionIsEmpty()) << "the sky over a generated world";

    Region deep(level(), 127, 15, 127, 144, 32, 144);
    snapshot.fill(&deep, 128, 16, 128);
    EXPECT_FALSE(snapshot.sectionIsEmpty());
    int enclosed = 0;
    // This renderer reads the region, not the snapshot, so the claim that an enclosed cell draws
    // nothing is tested against the source and not against the copy's own answers.
    TileRenderer renderer(&deep);
    // Both bounds are inclusive, which adds a ring one cell wide around the section. Cells in that
    // ring must never be reported as enclosed.
    for (int x = 127; x <= 144; ++x)
        for (int y = 15; y <= 32; ++y)
            for (int z = 127; z <= 144; ++z) {
                if (!snapshot.isEnclosed(x, y, z)) continue;
                ++enclosed;
                // Inside the section only, and an opaque cube that draws nothing.
                ASSERT_TRUE(x >= 128 && x < 144 && y >= 16 && y < 32 && z >= 128 && z < 144);
                Tile* tile = Tile::tiles[deep.getTile(x, y, z)];
                ASSERT_NE(tile, nullptr);
                // A batch per cell makes the vertex count belong to this cell alone.
                Tesselator::instance.begin(0);
                EXPECT_FALSE(renderer.tesselateInWorld(tile, x, y, z));
                EXPECT_EQ(Tesselator::instance.getVertexCount(), 0);
                Tesselator::instance.cancel();
            }
    // Without a lower bound the loop above would also pass if isEnclosed always said no. The
    // section has 4096 cells, so this asks for about a quarter of them.
    EXPECT_GT(enclosed, 1000) << "deep stone is mostly buried";
}

TEST_F(TileSnapshotTest, SectionMeshIsTheSameThroughTheSnapshot) {
    for (const Section& s : kSections) {
        Region region(level(), s.x0 - 1, s.y0 - 1, s.z0 - 1, s.x0 + 16, s.y0 + 16, s.z0 + 16);
        const std::vector<uint8_t> direct = mesh(&region, s.x0, s.y0, s.z0, nullptr);
        snapshot.fill(&region, s.x0, s.y0, s.z0);
        // The snapshot serves as both source and skip test, so reading through the copy and
        // leaving out enclosed cells are proved together. Comparing bytes also fixes the order of
        // the vertices, not just their set.
        const std::vector<uint8_t> viaSnapshot = mesh(&snapshot, s.x0, s.y0, s.z0, &snapshot);
        EXPECT_EQ(direct, viaSnapshot) << s.name;
    }
}

TEST_F(TileSnapshotTest, OpaqueTilesAreUnitBlocksOrPillars) {
    // Skipping enclosed cells relies on it: every opaque kind is drawn by
    // the shaded block path over the whole cell, or not at all.
    for (int id = 1; id < Tile::NUM_TILES; ++id) {
        Tile* tile = Tile::tiles[id];
        if (tile == nullptr || !Tile::solid[id]) continue;
        const int shape = tile->getRenderShape();
        EXPECT_TRUE(shape == 0 || shape == 31 || shape == -1) << id;
        // The bounds are fields of the shared tile object, so they are set to the default shape
        // before being read.
        tile->updateDefaultShape();
        EXPECT_TRUE(tile->minX == 0 && tile->minY == 0 && tile->minZ == 0 && tile->maxX == 1 && tile->maxY == 1 &&
                    tile->maxZ == 1)
            << id;
    }
}

} // namespace
