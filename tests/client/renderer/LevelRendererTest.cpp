/*
 * Drives a LevelRenderer on the CPU against a small flat world and checks which chunks it marks
 * dirty, rebuilds, moves and keeps for drawing. The base fixture wires the level, a game object, a
 * camera player, a sound recorder and a hand-stepped clock to the renderer, and a second fixture
 * raises the ground to test hidden sections. Most tests attach the level, build its chunks,
 * disturb something, then compare the dirty list or the near and far maps with expected grid
 * slots. A cull may move chunks to surround the camera and so leave them dirty, which is why
 * several tests cull, rebuild and cull again before they look at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "client/Cubeshire.h"
#include "client/particle/ParticleEngine.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/FrustumCuller.h"
#include "client/renderer/support/ChunkWorld.h"
#include "client/renderer/support/ViewMatrices.h"
#include "client/support/RecordingEffects.h"
#include "world/entity/player/Player.h"

namespace levelrender {
namespace {

using Slot = std::tuple<int, int, int>;

// A level renderer over the flat test world (stone below y 16), with the
// game object's camera on a player and meshes kept off the GL.
class LevelRendererTest : public ChunkWorldTest {
protected:
    // The base SetUp runs first because the camera takes its level from it. The renderer comes
    // last, once the game object already has its sound engine and camera target.
    void SetUp() override {
        ChunkWorldTest::SetUp();
        game = std::make_unique<Cubeshire>();
        auto sounds = std::make_unique<RecordingSoundEngine>();
        // The address is taken before the move below gives the engine to the game. The recorder
        // stays where it is on the heap, so the pointer holds as long as the game keeps this
        // engine.
        played = &sounds->played;
        game->soundEngine = std::move(sounds);
        camera = std::make_unique<Player>();
        camera->level = level.get();
        placeCamera(8.0f, 20.0f, 8.0f);
        game->cameraTarget = camera.get();
        renderer = std::make_unique<LevelRenderer>(game.get(), nullptr);
        renderer->setMeshUpload(keepOnCpu);
        // Each reading advances the clock before returning it, so a test sets clockStep to decide
        // how much time seems to pass between two readings. With the default of 0 time stands
        // still and a time budget cannot run out.
        renderer->setClock([this] { return now += clockStep; });
    }
    // The renderer goes while the level, camera and game it was given still exist. The game holds
    // only a raw pointer to the camera, and the camera member is destroyed before the game, so
    // that pointer is cleared here.
    void TearDown() override {
        renderer.reset();
        game->cameraTarget = nullptr;
        ChunkWorldTest::TearDown();
    }

    // The last tick's position is set to the same point, so interpolation gives exactly x, y, z
    // whatever partial tick a cull is passed.
    void placeCamera(float x, float y, float z) {
        camera->setPos(x, y, z);
        camera->lastTickX = x, camera->lastTickY = y, camera->lastTickZ = z;
    }

    // Attaches the level and rebuilds every chunk, so all are clean.
    void attachAndBuild() {
        renderer->setLevel(level.get());
        // With true, only visible chunks are rebuilt but no time budget applies. The result is
        // true because chunks fresh from setLevel count as visible. A failed ASSERT leaves only
        // this helper, and the calling test goes on.
        ASSERT_TRUE(renderer->updateDirtyChunks(camera.get(), true));
        ASSERT_TRUE(renderer->getDirtyChunks().empty());
    }

    // Reads the flag on each chunk, while listedSlots reads the renderer's work list. Tests
    // compare the two because a chunk flagged but not listed would not be rebuilt. Both return
    // sets, which hide duplicates, so the raw list size is checked as well.
    std::set<Slot> dirtySlots() const {
        std::set<Slot> slots;
        for (int x = 0; x < renderer->getXChunks(); ++x)
            for (int y = 0; y < renderer->getYChunks(); ++y)
                for (int z = 0; z < renderer->getZChunks(); ++z)
                    if (renderer->getChunk(x, y, z)->isDirty()) slots.insert({x, y, z});
        return slots;
    }

    std::set<Slot> listedSlots() const {
        std::set<Slot> slots;
        for (RenderChunk* c : renderer->getDirtyChunks()) slots.insert(slotOf(c));
        return slots;
    }

    // Finds the slot by comparing pointers across the grid, not from the chunk's position, since a
    // resort moves chunks in the world while their slots stay the same.
    Slot slotOf(const RenderChunk* c) const {
        for (int x = 0; x < renderer->getXChunks(); ++x)
            for (int y = 0; y < renderer->getYChunks(); ++y)
                for (int z = 0; z < renderer->getZChunks(); ++z)
                    if (renderer->getChunk(x, y, z) == c) return {x, y, z};
        // No expected slot has negative indices, so a listed chunk that is no longer in the grid
        // shows up as a mismatch.
        return {-1, -1, -1};
    }

    // A culler for a camera at the player's eye looking along -z.
    FrustumCuller cullerLookingNorth(float zFar = 512.0f) {
        const ViewMatrices m = ViewMatrices::perspective(70.0f, 854.0f / 480.0f, 0.05f, zFar);
        Frustum f;
        f.calculateFrom(m.projection, m.modelView);
        // The position is read at this call, so the camera has to be placed first when the view
        // matters to the test.
        return FrustumCuller(f, camera->x, camera->y, camera->z);
    }

    std::unique_ptr<Cubeshire> game;
    // Points into the sound engine that the game owns; it is not freed here.
    std::vector<std::string>* played = nullptr;
    std::unique_ptr<Player> camera;
    std::unique_ptr<LevelRenderer> renderer;
    double now = 0.0;
    double clockStep = 0.0;
};

// One renderer and one level serve all the cases, so setLevel has to rebuild the grid for the
// current options even when handed the level it already has.
TEST_F(LevelRendererTest, GridSizeFollowsTheRenderDistance) {
    struct Case {
        std::string name;
        int option;
        bool powerVR;
        int side;
    };
    // The PowerVR flag shrinks the two middle distances, 17 to 13 and 9 to 7, and leaves 26 and 5
    // alone. An option outside 0 to 3 gives the smallest grid, the same as 3.
    const std::vector<Case> cases = {
        {"far", 0, false, 26},        {"normal", 1, false, 17},    {"short (default)", 2, false, 9},
        {"tiny", 3, false, 5},        {"far, PowerVR", 0, true, 26}, {"normal, PowerVR", 1, true, 13},
        {"short, PowerVR", 2, true, 7}, {"tiny, PowerVR", 3, true, 5}, {"out of range", 7, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->options.viewDistance = c.option;
        game->isPowerVR = c.powerVR;
        renderer->setLevel(level.get());
        EXPECT_EQ(renderer->getXChunks(), c.side);
        EXPECT_EQ(renderer->getYChunks(), 8);
        EXPECT_EQ(renderer->getZChunks(), c.side);
        const int count = c.side * 8 * c.side;
        ASSERT_EQ(renderer->getChunkCount(), count);
        // Three counts together show that a new grid is wholly dirty and that each chunk is listed
        // once: the flags, the distinct slots in the list, and the raw list length.
        EXPECT_EQ(static_cast<int>(dirtySlots().size()), count);
        EXPECT_EQ(static_cast<int>(listedSlots().size()), count);
        EXPECT_EQ(renderer->getDirtyChunks().size(), static_cast<size_t>(count));
        EXPECT_EQ(renderer->noEntityRenderFrames, 2);
    }
    EXPECT_EQ(LevelRenderer::chunksPerSide(2, false) * 8 * LevelRenderer::chunksPerSide(2, false), 648);
}

// At the default 9 by 8 by 9 grid the id is z + 9 * y + 72 * x. Slot (2, 3, 4) therefore has id 4
// + 27 + 144 = 175, and its first display list is 3 * 175 = 525. Before any resort a chunk lies at
// 16 times its slot.
TEST_F(LevelRendererTest, ChunksAreNumberedWithZInnermostAndPlacedAtTheirSlots) {
    renderer->setLevel(level.get());
    EXPECT_EQ(renderer->getChunk(0, 0, 1)->id, 1);
    EXPECT_EQ(renderer->getChunk(0, 1, 0)->id, 9);
    EXPECT_EQ(renderer->getChunk(1, 0, 0)->id, 72);
    const RenderChunk* c = renderer->getChunk(2, 3, 4);
    EXPECT_EQ(std::make_tuple(c->x, c->y, c->z), std::make_tuple(32, 48, 64));
    EXPECT_EQ(c->listBase, 3 * c->id);
}

TEST_F(LevelRendererTest, ResortsOnlyPastFourBlocksOfMovement) {
    renderer->setLevel(level.get());
    FrustumCuller culler = cullerLookingNorth();
    struct Step {
        std::string name;
        float dx;
        int resorts;
    };
    // Each step moves the camera this far along x from where it was sorted.
    renderer->cullAndSort(&culler, 64.0f, 0.0f);
    EXPECT_EQ(renderer->getResortCount(), 1) << "the first cull after a build";
    // The steps are measured from this fixed point, not from each other. The stored sort position
    // moves only on a resort, so the step of exactly 4 blocks must leave it at 8 for the 4.01 step
    // to be judged from there.
    const float sortedAt = camera->x;
    const std::vector<Step> steps = {
        {"no move", 0.0f, 1}, {"exactly 4 blocks", 4.0f, 1}, {"4.01 blocks", 4.01f, 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        placeCamera(sortedAt + s.dx, camera->y, camera->z);
        renderer->cullAndSort(&culler, 64.0f, 0.0f);
        EXPECT_EQ(renderer->getResortCount(), s.resorts);
    }
    // Exact float equality works because placeCamera was given the same sum, sortedAt + 4.01f.
    EXPECT_EQ(renderer->getLastSortPosition().x, sortedAt + 4.01f);
}

TEST_F(LevelRendererTest, ResortPutsEveryColumnInTheWindowAroundTheCamera) {
    attachAndBuild();
    struct Case {
        std::string name;
        int x, z;
    };
    const std::vector<Case> cases = {
        {"spawn", 8, 8}, {"far east", 1000, 3}, {"negative", -517, -33}, {"on a boundary", 72, -64}};
    // The window's width in blocks, 16 * 9 = 144 at the default distance. Moving a chunk by whole
    // multiples of it keeps its slot the same.
    const int s = 16 * renderer->getXChunks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chunks are not rebuilt between cases, so many are still dirty when they move again;
        // the checks after the loops make sure that does not list them twice.
        renderer->resortChunks(c.x, 70, c.z);
        std::set<std::pair<int, int>> columns;
        for (int i = 0; i < renderer->getXChunks(); ++i) {
            for (int k = 0; k < renderer->getZChunks(); ++k) {
                for (int j = 0; j < renderer->getYChunks(); ++j) {
                    const RenderChunk* chunk = renderer->getChunk(i, j, k);
                    // A chunk's centre is 8 blocks past its corner, so these bounds keep centres
                    // within half a window of the camera, low end included. For a camera at x 8
                    // corners fall in [-72, 72), which holds the nine multiples of 16 from -64 to
                    // 64. For z -64 the range is [-144, 0), and -144 itself belongs to it.
                    EXPECT_GE(chunk->x, c.x - s / 2 - 8);
                    EXPECT_LT(chunk->x, c.x + s / 2 - 8);
                    EXPECT_GE(chunk->z, c.z - s / 2 - 8);
                    EXPECT_LT(chunk->z, c.z + s / 2 - 8);
                    // The corner must equal 16 * i modulo the window width, the rule that lets a
                    // block find its slot by wrapping. Slot 5 starts at x 80 and, for a camera at
                    // x 8, sits at 80 - 144 = -64. Adding s before the second remainder handles
                    // negative differences.
                    EXPECT_EQ(((chunk->x - 16 * i) % s + s) % s, 0);
                    EXPECT_EQ(((chunk->z - 16 * k) % s + s) % s, 0);
                    // Columns move only sideways: the y passed to resortChunks does not shift the
                    // sections.
                    EXPECT_EQ(chunk->y, 16 * j);
                    columns.insert({chunk->x, chunk->z});
                }
            }
        }
        // Distinct corners as many as slots means that no two columns landed on the same place,
        // and so the window has no hole.
        EXPECT_EQ(static_cast<int>(columns.size()), renderer->getXChunks() * renderer->getZChunks());
        // Every moved chunk is dirty and listed once.
        EXPECT_EQ(listedSlots(), dirtySlots());
        EXPECT_EQ(listedSlots().size(), renderer->getDirtyChunks().size());
    }
}

// A changed tile dirties the box one block larger on each side, since neighbouring chunks may show
// faces next to it. At x 16 the box spans 15 to 17 and touches chunks 0 and 1. At the origin it
// reaches -1, which wraps to slot 8 in x and z and to slot 7 in y.
TEST_F(LevelRendererTest, TileChangesDirtyTheChunksAroundThem) {
    struct Case {
        std::string name;
        int x, y, z;
        std::set<Slot> slots;
    };
    // In the last case x 168 is in chunk 10, which wraps to 10 % 9 = 1, and z 328 is in chunk 20,
    // which wraps to 2. The renderer marks the slot without checking that the chunk there really
    // covers the block.
    const std::vector<Case> cases = {
        {"inside a chunk", 20, 5, 40, {{1, 0, 2}}},
        {"on a chunk's low x face", 16, 5, 40, {{0, 0, 2}, {1, 0, 2}}},
        {"on its high y face", 20, 15, 40, {{1, 0, 2}, {1, 1, 2}}},
        {"the origin: eight slots, wrapped",
         0,
         0,
         0,
         {{0, 0, 0}, {8, 0, 0}, {0, 7, 0}, {0, 0, 8}, {8, 7, 0}, {8, 0, 8}, {0, 7, 8}, {8, 7, 8}}},
        {"outside the window wraps onto the grid", 24 + 144, 40, 40 + 288, {{1, 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh build per case clears the marks of the case before, so the exact sets can be
        // compared.
        attachAndBuild();
        renderer->tileChanged(c.x, c.y, c.z);
        EXPECT_EQ(dirtySlots(), c.slots);
        EXPECT_EQ(listedSlots(), c.slots);
        EXPECT_EQ(renderer->getDirtyChunks().size(), c.slots.size());
    }
}

TEST_F(LevelRendererTest, TheLevelTellsItsRendererOfChanges) {
    attachAndBuild();
    level->setTile(20, 15, 40, Tile::glass->id, 3);
    EXPECT_EQ(dirtySlots(), (std::set<Slot>{{1, 0, 2}, {1, 1, 2}}));
    attachAndBuild();
    level->setTilesDirty(20, 20, 20, 40, 20, 20);
    EXPECT_EQ(dirtySlots(), (std::set<Slot>{{1, 1, 1}, {2, 1, 1}}));
    // Detached, it hears nothing more.
    renderer->setLevel(nullptr);
    // Counted after detaching, so whatever setLevel(nullptr) does to the list does not affect the
    // comparison.
    const size_t listed = renderer->getDirtyChunks().size();
    level->setTile(100, 15, 100, Tile::glass->id, 3);
    EXPECT_EQ(renderer->getDirtyChunks().size(), listed);
}

// The box is 200001 blocks wide and passes over the 144 block window well over a thousand times,
// so each slot is hit again and again. It must still be listed once, giving 648 entries.
TEST_F(LevelRendererTest, AHugeDirtyBoxMarksEachSlotOnce) {
    attachAndBuild();
    renderer->setTilesDirty(-100000, 0, -100000, 100000, 127, 100000);
    EXPECT_EQ(renderer->getDirtyChunks().size(), static_cast<size_t>(renderer->getChunkCount()));
}

TEST_F(LevelRendererTest, NothingDirtyIsDoneAtOnce) {
    attachAndBuild();
    // The counter is static and shared by all chunks, so tests compare it before and after and do
    // not expect a fixed value.
    const int before = RenderChunk::updates;
    EXPECT_TRUE(renderer->updateDirtyChunks(camera.get(), false));
    EXPECT_EQ(RenderChunk::updates, before);
}

TEST_F(LevelRendererTest, FartherRebuildsStopWhenTheBudgetIsSpent) {
    struct Case {
        std::string name;
        double step; // seconds the clock moves per reading
        bool visible;
        int rebuilt;
    };
    // Five visible dirty chunks beyond 32 blocks; the clock is read once at
    // the start and once before each candidate.
    const std::vector<Case> cases = {
        {"no time passes", 0.0, true, 3},
        {"4 ms per rebuild", 0.004, true, 2},
        {"the budget is gone before the first", 0.02, true, 0},
        {"out of view: only the best", 0.0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        attachAndBuild();
        for (int i = 0; i < 5; ++i) {
            RenderChunk* chunk = renderer->getChunk(4 + i % 2, 2, 4 + i / 2);
            // No cull runs in this test, so the flag stays as it is set here.
            chunk->visible = c.visible;
            // Unlike tileChanged, setDirty does not grow its box, so naming only the chunk's
            // corner block marks this chunk and none of its neighbours.
            renderer->setDirty(chunk->x, chunk->y, chunk->z, chunk->x, chunk->y, chunk->z);
        }
        ASSERT_EQ(renderer->getDirtyChunks().size(), 5u);
        // Set after the build, though the value carries over into the next case's attachAndBuild.
        // That does no harm, as a visible-only update ignores the clock.
        clockStep = c.step;
        const int before = RenderChunk::updates;
        EXPECT_FALSE(renderer->updateDirtyChunks(camera.get(), false));
        EXPECT_EQ(RenderChunk::updates - before, c.rebuilt);
        EXPECT_EQ(renderer->getDirtyChunks().size(), static_cast<size_t>(5 - c.rebuilt));
        for (RenderChunk* left : renderer->getDirtyChunks()) EXPECT_TRUE(left->isDirty());
    }
}

TEST_F(LevelRendererTest, TheNearestFarChunksGoFirst) {
    attachAndBuild();
    // Along x at growing distances from the camera (8, 20, 8).
    for (int i = 3; i < 8; ++i) {
        RenderChunk* chunk = renderer->getChunk(i, 1, 0);
        renderer->setDirty(chunk->x, chunk->y, chunk->z, chunk->x, chunk->y, chunk->z);
    }
    // The clock stands still here, so the limit of three rebuilds alone decides. Slots 3, 4 and 5
    // are nearest and go first, leaving 6 and 7.
    ASSERT_FALSE(renderer->updateDirtyChunks(camera.get(), false));
    std::set<Slot> left = listedSlots();
    EXPECT_EQ(left, (std::set<Slot>{{6, 1, 0}, {7, 1, 0}}));
}

TEST_F(LevelRendererTest, NearChunksAreRebuiltWhateverTheTime) {
    // Puts the camera at z 9, just inside the 32 block limit for the first chunk: its centre at z
    // 40 is 31 blocks away, and the other's at z 56 is 47.
    placeCamera(8.0f, 8.0f, 9.0f);
    attachAndBuild();
    // Centre (8, 8, 40): 31 blocks away; a second one 47 blocks away.
    renderer->tileChanged(8, 8, 36);
    renderer->tileChanged(8, 8, 56);
    ASSERT_EQ(renderer->getDirtyChunks().size(), 2u);
    // A whole second per reading spends the budget before any far chunk is considered, so whatever
    // still gets rebuilt was exempt from it.
    clockStep = 1.0;
    const int before = RenderChunk::updates;
    EXPECT_FALSE(renderer->updateDirtyChunks(camera.get(), false));
    EXPECT_EQ(RenderChunk::updates - before, 1);
    EXPECT_FALSE(renderer->getChunk(0, 0, 2)->isDirty());
    EXPECT_TRUE(renderer->getChunk(0, 0, 3)->isDirty());
    EXPECT_EQ(listedSlots(), (std::set<Slot>{{0, 0, 3}}));
}

TEST_F(LevelRendererTest, VisibleOnlyRebuildsTheVisibleAndLeavesTheRest) {
    attachAndBuild();
    renderer->tileChanged(8, 8, 8);
    renderer->tileChanged(100, 40, 100);
    // This chunk's centre is only 12 blocks from the camera, yet it stays dirty: in visible-only
    // mode being near does not help a hidden chunk. The visible one much farther away is rebuilt
    // although the clock jumps a second per reading.
    renderer->getChunk(0, 0, 0)->visible = false;
    clockStep = 1.0;
    EXPECT_FALSE(renderer->updateDirtyChunks(camera.get(), true));
    EXPECT_EQ(listedSlots(), (std::set<Slot>{{0, 0, 0}}));
}

TEST_F(LevelRendererTest, CullSplitsNearAndFarAndDropsEmptyChunks) {
    // Mid-world: the chunks ahead hold ground (the world ends at 0 and 256).
    placeCamera(128.0f, 20.0f, 128.0f);
    attachAndBuild();
    FrustumCuller culler = cullerLookingNorth();
    // The first cull centres the grid; the moved chunks are built, then
    // culled again.
    renderer->cullAndSort(&culler, 64.0f, 0.0f);
    // False is expected: the cull marked chunks out of view as not visible, and those that moved
    // stay dirty.
    ASSERT_FALSE(renderer->updateDirtyChunks(camera.get(), true));
    renderer->cullAndSort(&culler, 64.0f, 0.0f);
    // Only the stone sections (y 0) hold anything: the rest were built empty.
    ASSERT_FALSE(renderer->getNearChunks().empty());
    ASSERT_FALSE(renderer->getFarChunks().empty());
    // Keys are squared distances, split at half the square of the distance passed to the cull: 0.5
    // * 64 * 64 = 2048, or about 45 blocks.
    const float farFrom = 0.5f * 64.0f * 64.0f;
    // Starts below any squared distance, so the first key passes the ascending order check.
    float last = -1.0f;
    for (const auto& e : renderer->getNearChunks()) {
        EXPECT_EQ(e.chunk->y, 0);
        EXPECT_LT(e.key, farFrom);
        EXPECT_GE(e.key, last);
        last = e.key;
        // Only what lies ahead (-z) of the camera, give or take a chunk's width.
        EXPECT_LE(e.chunk->z, 128 + 16);
    }
    // The far map is checked only for its lower bound, not for its order.
    for (const auto& e : renderer->getFarChunks()) EXPECT_GE(e.key, farFrom);
    const size_t kept = renderer->getNearChunks().size() + renderer->getFarChunks().size();
    EXPECT_EQ(renderer->gatherStats1(),
              "C: " + std::to_string(kept) + "/648. F: 0, O: 0, E: 0\n");

    // A chunk that becomes empty leaves both maps at the next cull.
    const RenderChunk* nearest = renderer->getNearChunks().front().chunk;
    // The end corner of fill is one past the box, while setTilesDirty takes the last blocks
    // themselves, hence 16 here and 15 on the next line. Forgetting the second call would leave
    // the old mesh in place.
    fill(nearest->x, 0, nearest->z, nearest->x + 16, 16, nearest->z + 16, 0);
    renderer->setTilesDirty(nearest->x, 0, nearest->z, nearest->x + 15, 15, nearest->z + 15);
    // The result is ignored because chunks out of view may still be waiting; the assertion below
    // checks the one that matters.
    renderer->updateDirtyChunks(camera.get(), true);
    ASSERT_FALSE(nearest->isDirty());
    renderer->cullAndSort(&culler, 64.0f, 0.0f);
    auto holds = [&](const LevelRenderer::ChunkMap& map) {
        return std::any_of(map.begin(), map.end(), [&](const auto& e) { return e.chunk == nearest; });
    };
    EXPECT_FALSE(holds(renderer->getNearChunks()));
    EXPECT_FALSE(holds(renderer->getFarChunks()));
    EXPECT_FALSE(nearest->visible);
}

TEST_F(LevelRendererTest, CullUsesTheInterpolatedCamera) {
    attachAndBuild();
    FrustumCuller culler = cullerLookingNorth();
    camera->lastTickX = 0.0f, camera->lastTickY = 20.0f, camera->lastTickZ = 4.0f;
    camera->setPos(2.0f, 24.0f, 8.0f);
    // A quarter tick gives last + (current - last) * 0.25: x 0 + 0.5, y 20 + 1 and z 4 + 1. These
    // values are exact in binary, so the checks need no tolerance.
    renderer->cullAndSort(&culler, 64.0f, 0.25f);
    EXPECT_EQ(renderer->getCameraPosition().x, 0.5f);
    EXPECT_EQ(renderer->getCameraPosition().y, 21.0f);
    EXPECT_EQ(renderer->getCameraPosition().z, 5.0f);
}

TEST_F(LevelRendererTest, ChangingTheRenderDistanceRebuildsTheGridAtTheNextCull) {
    attachAndBuild();
    // Cleared so that the 2 at the end can only come from the rebuild during the cull.
    renderer->noEntityRenderFrames = 0;
    game->options.viewDistance = 3;
    // Setting the option alone changes nothing; the next cull notices the difference. The grid
    // then goes from 9 to 5 chunks a side, 5 * 8 * 5 = 200 in all.
    EXPECT_EQ(renderer->getXChunks(), 9);
    FrustumCuller culler = cullerLookingNorth();
    renderer->cullAndSort(&culler, 32.0f, 0.0f);
    EXPECT_EQ(renderer->getXChunks(), 5);
    EXPECT_EQ(renderer->getChunkCount(), 200);
    EXPECT_EQ(renderer->getLastRenderDistance(), 3);
    EXPECT_EQ(renderer->noEntityRenderFrames, 2);
}

TEST_F(LevelRendererTest, SkyColourChangesRebuildOnlyChunksThatReadSkyLight) {
    attachAndBuild();
    int touched = 0;
    for (int i = 0; i < renderer->getChunkCount(); ++i) touched += renderer->getChunk(i)->touchedSky ? 1 : 0;
    // Both bounds matter: if no chunk or every chunk had read sky light, the count below could not
    // tell a selective rebuild from none or a full one.
    ASSERT_GT(touched, 0);
    ASSERT_LT(touched, renderer->getChunkCount());
    renderer->skyColorChanged();
    EXPECT_EQ(static_cast<int>(renderer->getDirtyChunks().size()), touched);
    for (RenderChunk* c : renderer->getDirtyChunks()) EXPECT_TRUE(c->touchedSky);
}

// The range is 16 blocks up to volume 1 and 16 * volume above it, so volume 2 carries 32 blocks. A
// quiet sound keeps the full 16, as 15.9 at volume 0.5 shows, and a sound at exactly the limit is
// not heard.
TEST_F(LevelRendererTest, SoundsAreHeardWithinTheirRange) {
    renderer->setLevel(level.get());
    struct Case {
        std::string name;
        float distance;
        float volume;
        bool heard;
    };
    const std::vector<Case> cases = {
        {"near, quiet", 15.9f, 0.5f, true}, {"at 16, quiet", 16.0f, 0.5f, false},
        {"at 16, normal", 16.1f, 1.0f, false}, {"loud, 31.9", 31.9f, 2.0f, true},
        {"loud, 32.1", 32.1f, 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        played->clear();
        renderer->playSound("step.stone", camera->x + c.distance, camera->y, camera->z, c.volume, 1.0f);
        EXPECT_EQ(played->size(), c.heard ? 1u : 0u);
    }
}

TEST_F(LevelRendererTest, ParticlesAreMadeOnlyWithinSixteenBlocks) {
    renderer->setLevel(level.get());
    game->particleEngine = std::make_unique<ParticleEngine>(level.get(), nullptr);
    struct Case {
        std::string name;
        float distance;
        bool made;
    };
    // The limit itself is included here, unlike the one for sounds.
    const std::vector<Case> cases = {
        {"near", 3.0f, true}, {"exactly 16 blocks", 16.0f, true}, {"just beyond", 16.01f, false}};
    const ParticleType smoke = ParticleType(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Particle* p = renderer->addParticle(smoke, camera->x + c.distance, camera->y, camera->z, 0, 0, 0, 0);
        EXPECT_EQ(p != nullptr, c.made);
    }
    // Without a camera there is no distance to measure, so no particle is made and null is
    // returned.
    game->cameraTarget = nullptr;
    EXPECT_EQ(renderer->addParticle(smoke, camera->x, camera->y, camera->z, 0, 0, 0, 0), nullptr) << "no camera";
    game->cameraTarget = camera.get();
}

TEST_F(LevelRendererTest, DoorEventsPlayADoorSoundAtTheBlockCentre) {
    renderer->setLevel(level.get());
    // The block is close to the camera at (8, 20, 8), so the hearing range cannot swallow the
    // sound. Two events are sent and exactly one sound may result.
    renderer->levelEvent(nullptr, 1003, 10, 20, 10, 0);
    renderer->levelEvent(nullptr, 1002, 10, 20, 10, 0);
    ASSERT_EQ(played->size(), 1u);
    const std::string& line = played->front();
    // Either the open or the close sound will do. Calling rfind from position 0 tests for a
    // prefix, so whatever follows the position in the record is left unchecked.
    EXPECT_TRUE(line.rfind("random.door_open at 10.5 20.5 10.5", 0) == 0 ||
                line.rfind("random.door_close at 10.5 20.5 10.5", 0) == 0)
        << line;
}

TEST_F(LevelRendererTest, SuspendDropsTheGridAndResumeRebuildsIt) {
    attachAndBuild();
    renderer->onAppSuspended();
    // With no grid there is no slot to wrap a block onto, so the tile change after this must
    // return early. The level stays attached, which is how resuming can rebuild all 648 chunks,
    // each dirty again.
    EXPECT_EQ(renderer->getChunkCount(), 0);
    renderer->tileChanged(8, 8, 8); // nothing to mark, nothing to crash
    renderer->onAppResumed();
    EXPECT_EQ(renderer->getChunkCount(), 648);
    EXPECT_EQ(renderer->getDirtyChunks().size(), 648u);
}

// Stone up to y 48, so the sections below the surface are closed.
class LevelRendererDeepGroundTest : public LevelRendererTest {
protected:
    // Fills exactly three sections, y 0 to 47, so the surface falls on a section boundary and the
    // air above starts a section of its own.
    int groundHeight() const override { return 48; }

    // Whether the last cull kept the chunk for drawing.
    bool kept(const RenderChunk* chunk) const {
        for (const LevelRenderer::ChunkMap* map : {&renderer->getNearChunks(), &renderer->getFarChunks()})
            for (const auto& e : *map)
                if (e.chunk == chunk) return true;
        return false;
    }
    // The camera at (128, 52, 128) looking north at a wall of stone 24
    // blocks ahead, 64 wide and 14 high over the ground, and a pillar 40
    // blocks behind it, with a low step right behind the wall when asked;
    // the grid built and culled once. The pillar's chunk.
    RenderChunk* wallAndPillar(FrustumCuller& culler, bool stepBehind) {
        // The wall's near top edge is 10 blocks above the eye and 24 away, so a sight line over it
        // has climbed to about y 78 by z 64, where the pillar's section begins. That section ends
        // at y 64 and is wholly hidden.
        placeCamera(128.0f, 52.0f, 128.0f);
        fill(96, 48, 100, 160, 62, 104, Tile::rock->id);
        if (stepBehind) fill(96, 48, 97, 160, 50, 100, Tile::rock->id);
        fill(134, 48, 60, 136, 56, 62, Tile::rock->id);
        renderer->setLevel(level.get());
        // ASSERT macros need a function returning void, so failure is reported as null and the
        // callers assert on it.
        if (!renderer->updateDirtyChunks(camera.get(), true)) return nullptr;
        culler = cullerLookingNorth();
        renderer->cullAndSort(&culler, 64.0f, 0.0f);
        renderer->updateDirtyChunks(camera.get(), true);
        // Looked up only after the cull, since the cull moves the grid around the camera and a
        // pointer found earlier could stand for another place.
        return chunkHolding(134, 50, 60);
    }
    // Searches by the chunks' present positions, so the answer holds until a resort moves that
    // chunk. Null means the block lies outside the window.
    RenderChunk* chunkHolding(int x, int y, int z) const {
        for (int i = 0; i < renderer->getChunkCount(); ++i) {
            RenderChunk* c = renderer->getChunk(i);
            if (x >= c->x && x < c->x + 16 && y >= c->y && y < c->y + 16 && z >= c->z && z < c->z + 16) return c;
        }
        return nullptr;
    }
};

TEST_F(LevelRendererDeepGroundTest, ACaveSealedInStoneIsLeftOutUntilAShaftOpensIt) {
    // A room of air deep ahead of the camera, walled in by the stone.
    fill(124, 20, 70, 132, 28, 78, 0);
    placeCamera(128.0f, 52.0f, 128.0f);
    attachAndBuild();
    FrustumCuller culler = cullerLookingNorth();
    renderer->cullAndSort(&culler, 64.0f, 0.0f);
    ASSERT_FALSE(renderer->updateDirtyChunks(camera.get(), true));
    // The second cull is the one that counts: the first moved the grid, and its chunks were not
    // built yet.
    renderer->cullAndSort(&culler, 64.0f, 0.0f);
    RenderChunk* cave = chunkHolding(128, 24, 72);
    RenderChunk* ground = chunkHolding(128, 40, 72);
    ASSERT_NE(cave, nullptr);
    ASSERT_FALSE(cave->allEmpty) << "the room's walls are drawn faces";
    ASSERT_TRUE(cave->visible) << "the room lies in the view";

    struct Step {
        std::string name;
        bool walk;
        float eyeY;
        bool caveKept;
    };
    // The walk spreads from the eye's section through connected faces, and solid stone connects
    // none. With an eye inside stone the walk has no open start, so it is skipped and the cave is
    // kept instead of the view going blank.
    const std::vector<Step> steps = {
        {"walked from the air above the ground", true, 52.0f, false},
        {"without the walk", false, 52.0f, true},
        {"from an eye inside the stone nothing is traced", true, 40.0f, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        renderer->culling.walk = s.walk;
        const Vec3 eye(128.0f, s.eyeY, 128.0f);
        // Only the eye passed here changes between steps; the camera and the culler's view stay
        // where they were.
        renderer->cullAndSort(&culler, 64.0f, 0.0f, &eye);
        EXPECT_EQ(kept(cave), s.caveKept);
        EXPECT_TRUE(kept(ground)) << "the section under the surface is entered from above";
    }

    // A shaft from the surface down into the room: while dirty the sections
    // count as open, and once built the shaft joins their faces.
    renderer->culling.walk = true;
    fill(128, 27, 72, 129, 48, 73, 0);
    // The shaft runs from the room's top layer at y 27 to the surface at y 47, through the cave's
    // section and the ground section above it. Both must be marked, or one would keep its closed
    // faces.
    renderer->setTilesDirty(128, 27, 72, 128, 47, 72);
    renderer->cullAndSort(&culler, 64.0f, 0.0f);
    EXPECT_TRUE(kept(cave)) << "dirty";
    renderer->updateDirtyChunks(camera.get(), true);
    ASSERT_FALSE(cave->isDirty());
    ASSERT_FALSE(ground->isDirty());
    renderer->cullAndSort(&culler, 64.0f, 0.0f);
    EXPECT_TRUE(kept(cave)) << "built with the shaft";
}

TEST_F(LevelRendererDeepGroundTest, CullingSwitchesSetInTheEnvironmentTakeEffectFromStart) {
    // The sealed room of the test above: the walk leaves it out.
    fill(124, 20, 70, 132, 28, 78, 0);
    placeCamera(128.0f, 52.0f, 128.0f);
    struct Case {
        std::string name;
        const char* culling; // null: unset
        bool walk;
        bool caveKept;
    };
    // Switches are separated by commas and a leading minus turns one off. They apply from left to
    // right, so the later mention wins in "-walk,walk".
    const std::vector<Case> cases = {
        {"unset", nullptr, true, false},
        {"walk off", "-walk", false, true},
        {"walk off and on again", "-walk,walk", true, false},
        {"other switches leave the walk", "-occlusion,-far", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.reset();
        // The variable is set only around the constructor, which reads it, and removed straight
        // after so that no later case or test inherits it.
        if (c.culling != nullptr) ::setenv(CullingSwitches::ENVIRONMENT, c.culling, 1);
        renderer = std::make_unique<LevelRenderer>(game.get(), nullptr);
        ::unsetenv(CullingSwitches::ENVIRONMENT);
        // The new renderer has none of the hooks from SetUp, so mesh upload and the clock are set
        // again before anything is built.
        renderer->setMeshUpload(keepOnCpu);
        renderer->setClock([this] { return now += clockStep; });
        EXPECT_EQ(renderer->culling.walk, c.walk);
        attachAndBuild();
        FrustumCuller culler = cullerLookingNorth();
        const Vec3 eye(128.0f, 52.0f, 128.0f);
        renderer->cullAndSort(&culler, 64.0f, 0.0f, &eye);
        renderer->updateDirtyChunks(camera.get(), true);
        renderer->cullAndSort(&culler, 64.0f, 0.0f, &eye);
        RenderChunk* cave = chunkHolding(128, 24, 72);
        ASSERT_NE(cave, nullptr);
        ASSERT_TRUE(cave->visible) << "the room lies in the view";
        EXPECT_EQ(kept(cave), c.caveKept);
    }
}

TEST_F(LevelRendererDeepGroundTest, ASectionBehindAWallOfStoneIsLeftOutWhileNothingCanShowThrough) {
    // A wall of stone 24 blocks ahead of the camera, 64 wide and 14 high over
    // the ground at y 48, and a pillar 40 blocks behind it, off the seams
    // between the wall's sections: the walk reaches
    // the pillar's section through the cells over the wall, the occlusion
    // test finds it hidden.
    FrustumCuller culler;
    RenderChunk* pillar = wallAndPillar(culler, false);
    ASSERT_NE(pillar, nullptr);
    const Vec3 eye(128.0f, 52.0f, 128.0f);
    auto cull = [&](bool occlusion, const Vec3& from) {
        renderer->culling.occlusion = occlusion;
        renderer->cullAndSort(&culler, 64.0f, 0.0f, &from);
        return kept(pillar);
    };
    // The cull before the update refreshes the visible flags, since a visible-only update passes
    // over chunks without them. The end corner is exclusive, as for fill, and is lowered by one
    // for setTilesDirty.
    auto rebuild = [&](int x0, int y0, int z0, int x1, int y1, int z1, int id) {
        fill(x0, y0, z0, x1, y1, z1, id);
        renderer->setTilesDirty(x0, y0, z0, x1 - 1, y1 - 1, z1 - 1);
        renderer->cullAndSort(&culler, 64.0f, 0.0f);
        renderer->updateDirtyChunks(camera.get(), true);
    };

    EXPECT_TRUE(cull(false, eye)) << "without the test";
    EXPECT_FALSE(cull(true, eye)) << "behind the wall";
    EXPECT_GT(renderer->getOccludedCount(), 0);
    EXPECT_NE(renderer->gatherStats1().find("O: " + std::to_string(renderer->getOccludedCount())), std::string::npos);
    // The eye is 0.03 above the ground, less than the near plane distance of 0.05, so hiding is
    // not trusted there and the pillar is kept.
    EXPECT_TRUE(cull(true, Vec3(128.0f, 48.03f, 128.0f))) << "the near plane may cut the ground away under the eye";

    struct Change {
        std::string name;
        int x0, y0, z0, x1, y1, z1, id;
        bool dirtyOnly; // marked but not yet rebuilt
        bool kept;
    };
    // The cases build on each other's world, so their order matters. The first shows that a dirty
    // section hides nothing, even if its tiles are unchanged. The gap works because a line from
    // the eye at x 128 to the pillar at x 134, z 60 crosses the wall between about x 130.1 and
    // 130.5, inside the opening from 130 to 132.
    const std::vector<Change> changes = {
        {"the wall's section waiting for its rebuild", 130, 60, 101, 131, 61, 102, Tile::rock->id, true, true},
        {"rebuilt as it was", 130, 60, 101, 131, 61, 102, Tile::rock->id, false, false},
        {"a cube of the wall that draws nothing", 130, 50, 101, 131, 51, 102, Tile::invisible_bedrock->id, false,
         true},
        {"mended", 130, 50, 101, 131, 51, 102, Tile::rock->id, false, false},
        {"a gap through the wall in front of the pillar", 130, 48, 100, 132, 62, 104, 0, false, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        if (c.dirtyOnly) {
            renderer->setTilesDirty(c.x0, c.y0, c.z0, c.x1 - 1, c.y1 - 1, c.z1 - 1);
        } else {
            rebuild(c.x0, c.y0, c.z0, c.x1, c.y1, c.z1, c.id);
        }
        EXPECT_EQ(cull(true, eye), c.kept);
        // The control for each case: with occlusion off the pillar is kept, so its absence above
        // is due to that test and not to the view or the walk. It also leaves the switch off for
        // the next rebuild.
        EXPECT_TRUE(cull(false, eye));
    }
}

TEST_F(LevelRendererDeepGroundTest, OccludersThatChangedNothingWaitForTheCullThatTriesThemAll) {
    // The wall and pillar of the test above, and a low step of stone right
    // behind the wall in its sections, which the wall hides; the eye stirs a
    // little each cull, so none keeps the last one's result.
    FrustumCuller culler;
    RenderChunk* pillar = wallAndPillar(culler, true);
    ASSERT_NE(pillar, nullptr);
    std::vector<int> tried;
    std::vector<std::set<const RenderChunk*>> keptSets;
    // The first culls find out which boxes count (and follow the rebuilds
    // of the grid's first cull).
    const int every = static_cast<int>(ChunkCull::ALL_BOXES_EVERY);
    // The negative rounds are a warm-up of one full period; two more periods are then recorded.
    for (int round = -every; round < 2 * every; ++round) {
        // The offset starts at 0.001, so even the first eye differs from the camera position used
        // by wallAndPillar.
        const Vec3 eye(128.0f + 0.001f * static_cast<float>(round + every + 1), 52.0f, 128.0f);
        renderer->cullAndSort(&culler, 64.0f, 0.0f, &eye);
        if (round < 0) continue;
        tried.push_back(renderer->getOccludersTried());
        std::set<const RenderChunk*> kept;
        for (const LevelRenderer::ChunkMap* map : {&renderer->getNearChunks(), &renderer->getFarChunks()})
            for (const auto& e : *map) kept.insert(e.chunk);
        keptSets.push_back(kept);
        EXPECT_FALSE(kept.count(pillar) != 0) << "round " << round << ": the pillar stays behind the wall";
    }
    // Every ALL_BOXES_EVERY-th cull tries every box, the ones between only
    // those that counted; fewer boxes never leave out a chunk that all of
    // them keep.
    const int all = *std::max_element(tried.begin(), tried.end());
    // The warm-up need not end on a full cull, so the first one is found by its count. It has to
    // turn up within one period.
    const int first = static_cast<int>(std::find(tried.begin(), tried.end(), all) - tried.begin());
    ASSERT_LT(first, every);
    for (int round = first; round < static_cast<int>(tried.size()); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if ((round - first) % every == 0) {
            EXPECT_EQ(tried[static_cast<size_t>(round)], all);
        } else {
            EXPECT_LT(tried[static_cast<size_t>(round)], all);
            // The index steps back to the latest full cull: with first 2 and a period of 4, round
            // 7 would compare with 7 - 5 % 4 = 6. The check runs one way only, as a cull with
            // fewer boxes may keep more chunks but not fewer.
            for (const RenderChunk* chunk : keptSets[static_cast<size_t>(round - (round - first) % every)])
                EXPECT_EQ(keptSets[static_cast<size_t>(round)].count(chunk), 1u);
        }
    }
}

TEST_F(LevelRendererTest, WithoutALevelThereIsNoGridToBuildOrDraw) {
    // The options call allChanged before any level is set.
    renderer->allChanged();
    EXPECT_EQ(renderer->getChunkCount(), 0);
    FrustumCuller culler = cullerLookingNorth();
    renderer->cullAndSort(&culler, 64.0f, 0.0f);
    // An empty dirty list counts as finished, so the result is true even with no grid at all.
    EXPECT_TRUE(renderer->updateDirtyChunks(camera.get(), false));
    renderer->tileChanged(1, 2, 3);
    renderer->skyColorChanged();
    EXPECT_TRUE(renderer->getNearChunks().empty());
    EXPECT_EQ(renderer->gatherStats1(), "C: 0/0. F: 0, O: 0, E: 0\n");
}

TEST_F(LevelRendererTest, LayerFeatures) {
    struct Case {
        int layer;
        bool fancy;
        unsigned feature;
    };
    // Layer 3 is the one shown to depend on the fancy flag: it needs its feature only when that is
    // on. Zero means that the layer has no feature to enable.
    const std::vector<Case> cases = {{0, true, 0u},      {0, false, 0u},      {1, false, 0x0BC0u},
                                     {2, false, 0x0BE2u}, {3, true, 0x0BC0u}, {3, false, 0u}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelRenderer::getLayerFeature(c.layer, c.fancy), c.feature) << c.layer << " " << c.fancy;
    }
}

} // namespace
} // namespace levelrender
