#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/renderer/ChunkCull.h"
#include "client/renderer/RenderChunk.h"
#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/FrustumCuller.h"
#include "client/renderer/support/ChunkWorld.h"
#include "client/renderer/support/ViewMatrices.h"

namespace levelrender {
namespace {

// A grid of 5 × 8 × 5 built sections over the flat world, a wall of stone
// north of its middle and a pillar behind it, culled by one cull that runs
// every step and by a fresh one for each step, which must agree.
class ChunkCullTest : public ChunkWorldTest {
protected:
    static constexpr int SIDE = 5, HEIGHT = 8;

    void SetUp() override {
        ChunkWorldTest::SetUp();
        fill(20, 16, 24, 60, 40, 26, Tile::rock->id);
        fill(38, 16, 8, 40, 30, 10, Tile::rock->id);
        chunks.resize(SIDE * HEIGHT * SIDE);
        for (int x = 0; x < SIDE; ++x)
            for (int y = 0; y < HEIGHT; ++y)
                for (int z = 0; z < SIDE; ++z) chunks[slot(x, y, z)] = chunkAt(16 * x, 16 * y, 16 * z);
        for (auto& chunk : chunks) build(*chunk);
    }

    static size_t slot(int x, int y, int z) { return static_cast<size_t>(x + SIDE * (y + HEIGHT * z)); }
    static void build(RenderChunk& chunk) {
        chunk.setDirty();
        chunk.rebuild();
        chunk.setClean();
    }
    ChunkCull::Grid grid() const { return {chunks, SIDE, HEIGHT, SIDE, minX, 0}; }

    static FrustumCuller view(float yaw, const Vec3& at, float zFar = 256.0f) {
        const ViewMatrices m = ViewMatrices::perspective(70.0f, 854.0f / 480.0f, 0.05f, zFar, yaw);
        Frustum f;
        f.calculateFrom(m.projection, m.modelView);
        return FrustumCuller(f, at.x, at.y, at.z);
    }

    static std::vector<std::pair<int, float>> entries(const ChunkMap& list) {
        std::vector<std::pair<int, float>> out;
        for (const SortedChunk& e : list) out.emplace_back(e.slot, e.key);
        return out;
    }

    std::vector<std::unique_ptr<RenderChunk>> chunks;
    int minX = 0; // the grid's lowest origin along x, as a resort leaves it
};

TEST_F(ChunkCullTest, AnUnchangedViewAndGridKeepsTheLastResultAndAnyChangeCullsAfresh) {
    struct Step {
        std::string name;
        float yaw;
        Vec3 camera;
        Vec3 eye;
        bool viewed;
        float distance;
        bool walk;
        // 0 none, 1 a chunk marked dirty, 2 it rebuilt, 3 the cull cleared, 4 a
        // tile placed at the eye, 5 the chunk there marked dirty, 6 a chunk
        // behind the eye rebuilt, 7 the sections at x 0 moved to x 80 and
        // rebuilt, as a resort moves them
        int change;
        bool reused;
    };
    const Vec3 at(40.5f, 20.5f, 40.5f), moved(41.0f, 20.5f, 40.5f), eyeAside(40.5f, 21.0f, 40.5f);
    const std::vector<Step> steps = {
        {"first cull", 0, at, at, true, 64, true, 0, false},
        {"nothing changed", 0, at, at, true, 64, true, 0, true},
        {"a chunk out of view rebuilt", 0, at, at, true, 64, true, 6, true},
        {"again", 0, at, at, true, 64, true, 0, true},
        {"view turned", 30, at, at, true, 64, true, 0, false},
        // Boxes left out as idle at the turn have their try once more.
        {"turned view held", 30, at, at, true, 64, true, 0, false},
        {"turned view held again", 30, at, at, true, 64, true, 0, true},
        {"camera moved", 30, moved, moved, true, 64, true, 0, false},
        {"eye moved alone", 30, moved, eyeAside, true, 64, true, 0, false},
        {"a chunk in view marked dirty", 30, moved, eyeAside, true, 64, true, 1, false},
        {"still dirty, nothing else", 30, moved, eyeAside, true, 64, true, 0, false},
        {"still dirty, held again", 30, moved, eyeAside, true, 64, true, 0, true},
        {"the chunk rebuilt", 30, moved, eyeAside, true, 64, true, 2, false},
        {"walk off", 30, moved, eyeAside, true, 64, false, 0, false},
        {"walk off held", 30, moved, eyeAside, true, 64, false, 0, true},
        {"render distance", 30, moved, eyeAside, true, 32, false, 0, false},
        {"no view", 30, moved, eyeAside, false, 32, false, 0, false},
        {"no view held", 30, moved, eyeAside, false, 32, false, 0, true},
        {"view again", 0, at, at, true, 64, true, 0, false},
        {"cleared", 0, at, at, true, 64, true, 3, false},
        {"the chunk at the eye marked dirty", 0, at, at, true, 64, true, 5, false},
        {"held", 0, at, at, true, 64, true, 0, true},
        {"a stone placed at the eye, its chunk dirty already", 0, at, at, true, 64, true, 4, false},
        {"held with the stone", 0, at, at, true, 64, true, 0, true},
        {"the west plane of sections moved east of the rest", 0, at, at, true, 64, true, 7, false},
        {"held after the move", 0, at, at, true, 64, true, 0, true},
    };
    RenderChunk& changing = *chunks[slot(2, 1, 1)];
    RenderChunk& behind = *chunks[slot(2, 0, 4)];
    ChunkCull incremental;
    CullingSwitches switches;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        switch (s.change) {
        case 1: changing.setDirty(); break;
        case 2: build(changing); break;
        case 3: incremental.clear(); break;
        case 4: level->setTileNoUpdate(40, 20, 40, Tile::rock->id); break;
        case 5: chunks[slot(2, 1, 2)]->setDirty(); break;
        case 7:
            for (int y = 0; y < HEIGHT; ++y)
                for (int z = 0; z < SIDE; ++z) {
                    RenderChunk& moving = *chunks[slot(0, y, z)];
                    moving.setPos(80, 16 * y, 16 * z);
                    build(moving);
                }
            minX = 16;
            break;
        case 6:
            ASSERT_FALSE(behind.visible);
            ASSERT_FALSE(behind.allEmpty);
            build(behind);
            break;
        default: break;
        }
        switches.walk = s.walk;
        const FrustumCuller culler = view(s.yaw, s.camera);
        const FrustumCuller* given = s.viewed ? &culler : nullptr;
        incremental.cull(grid(), level.get(), given, s.camera, s.eye, s.distance, switches);
        EXPECT_EQ(incremental.wasReused(), s.reused);
        ChunkCull fresh;
        fresh.cull(grid(), level.get(), given, s.camera, s.eye, s.distance, switches);
        EXPECT_FALSE(fresh.wasReused());
        EXPECT_EQ(entries(incremental.getNearChunks()), entries(fresh.getNearChunks()));
        EXPECT_EQ(entries(incremental.getFarChunks()), entries(fresh.getFarChunks()));
        EXPECT_EQ(incremental.getKept(), fresh.getKept());
        EXPECT_EQ(incremental.getOccluded(), fresh.getOccluded());
        EXPECT_EQ(incremental.getSliceView().occlusion != nullptr, fresh.getSliceView().occlusion != nullptr);
        EXPECT_GT(fresh.getKept(), 0);
    }
}

TEST_F(ChunkCullTest, FarSectionsBoxesHideTheSectionsBehindThemOnlyWithTheFarBoxesSwitch) {
    // The pillar's section lies behind the wall: from far back the wall's
    // sections are far ones themselves (beyond 45 blocks at 64), from the
    // middle near ones; from beyond the pillar, looking back, the wall lies
    // behind it. The walk is off, so that the boxes alone decide.
    struct Case {
        const char* name;
        Vec3 eye;
        float yaw;
        bool farBoxes;
        bool pillarShown;
    };
    const std::vector<Case> cases = {
        {"far back, far boxes", {40.5f, 20.5f, 78.0f}, 0.0f, true, false},
        {"far back, near boxes only", {40.5f, 20.5f, 78.0f}, 0.0f, false, true},
        {"middle, far boxes", {40.5f, 20.5f, 40.5f}, 0.0f, true, false},
        {"middle, near boxes only", {40.5f, 20.5f, 40.5f}, 0.0f, false, false},
        {"beyond the pillar looking back, far boxes", {40.5f, 20.5f, 1.5f}, 180.0f, true, true},
    };
    const RenderChunk* pillar = chunks[slot(2, 1, 0)].get();
    ASSERT_FALSE(pillar->allEmpty);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CullingSwitches switches;
        switches.walk = false;
        switches.farBoxes = c.farBoxes;
        ChunkCull cull;
        const FrustumCuller culler = view(c.yaw, c.eye);
        cull.cull(grid(), level.get(), &culler, c.eye, c.eye, 64.0f, switches);
        ASSERT_TRUE(pillar->visible) << "in view";
        bool shown = false;
        for (const ChunkMap* list : {&cull.getNearChunks(), &cull.getFarChunks()})
            for (const SortedChunk& e : *list) shown = shown || e.chunk == pillar;
        EXPECT_EQ(shown, c.pillarShown);
    }
}

TEST_F(ChunkCullTest, AStillViewKeepsThePictureOfEveryBoxNotOneLeftIdleByTheViewBefore) {
    // Pairs of nearby eyes over the wall and the pillar: the cull at the
    // second eye leaves out the boxes idle at the first, and the view held
    // still must come to what a fresh cull there finds, and keep it.
    CullingSwitches switches;
    uint32_t seed = 12345u;
    auto next = [&](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    int fewerAtFirst = 0;
    for (int pair = 0; pair < 60; ++pair) {
        SCOPED_TRACE(pair);
        const Vec3 first(next(4, 76), next(17, 60), next(30, 76));
        const Vec3 second(first.x + next(-6, 6), first.y + next(-4, 4), first.z + next(-6, 6));
        const float yaw = next(-40, 40), turned = yaw + next(-20, 20);
        ChunkCull cull;
        const FrustumCuller a = view(yaw, first);
        cull.cull(grid(), level.get(), &a, first, first, 64.0f, switches);
        const FrustumCuller b = view(turned, second);
        cull.cull(grid(), level.get(), &b, second, second, 64.0f, switches);
        const int afterMove = cull.getOccluded();
        ChunkCull fresh;
        fresh.cull(grid(), level.get(), &b, second, second, 64.0f, switches);
        EXPECT_LE(afterMove, fresh.getOccluded());
        if (afterMove < fresh.getOccluded()) ++fewerAtFirst;
        for (int held = 0; held < 2; ++held) {
            cull.cull(grid(), level.get(), &b, second, second, 64.0f, switches);
            EXPECT_EQ(cull.getOccluded(), fresh.getOccluded()) << "held " << held;
            EXPECT_EQ(entries(cull.getNearChunks()), entries(fresh.getNearChunks()));
            EXPECT_EQ(entries(cull.getFarChunks()), entries(fresh.getFarChunks()));
        }
        EXPECT_TRUE(cull.wasReused());
    }
    // The moves leave sections in sight that every box would hide.
    EXPECT_GT(fewerAtFirst, 0);
}

TEST_F(ChunkCullTest, BoxesShapedOnHelperThreadsLeaveEveryCullAsTheCullAloneDoes) {
    // A walk over the wall and the pillar, turning as it goes, with the
    // walk test off so that the boxes alone hide sections: culls whose
    // boxes are shaped ahead on helper threads must keep and hide the very
    // sections, try the very boxes and leave the same boxes idle for the
    // next cull as one that shapes each box itself.
    CullingSwitches alone;
    alone.walk = false;
    alone.boxThreads = 0;
    std::vector<ChunkCull> culls(4);
    int hidden = 0;
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(step);
        const Vec3 eye(4.0f + 1.8f * static_cast<float>(step), 20.5f + 0.3f * static_cast<float>(step % 7),
                       76.0f - 1.7f * static_cast<float>(step));
        const FrustumCuller culler = view(-30.0f + 2.5f * static_cast<float>(step), eye);
        culls[0].cull(grid(), level.get(), &culler, eye, eye, 64.0f, alone);
        hidden += culls[0].getOccluded();
        for (int helpers = 1; helpers <= 3; ++helpers) {
            CullingSwitches shaped = alone;
            shaped.boxThreads = helpers;
            ChunkCull& cull = culls[static_cast<size_t>(helpers)];
            cull.cull(grid(), level.get(), &culler, eye, eye, 64.0f, shaped);
            EXPECT_EQ(cull.getOccluded(), culls[0].getOccluded()) << helpers;
            EXPECT_EQ(cull.getOccludersTried(), culls[0].getOccludersTried()) << helpers;
            EXPECT_EQ(entries(cull.getNearChunks()), entries(culls[0].getNearChunks())) << helpers;
            EXPECT_EQ(entries(cull.getFarChunks()), entries(culls[0].getFarChunks())) << helpers;
        }
    }
    // The walk passes views where the wall hides the pillar.
    EXPECT_GT(hidden, 0);
}

TEST_F(ChunkCullTest, SectionsTestedAColumnAtATimeAreInViewExactlyWhenTheirOwnBoxIs) {
    // Views turned all round and raised and lowered, from inside the grid
    // and beside it, near and far: a column may lie wholly inside, wholly
    // outside or across the planes.
    CullingSwitches switches;
    switches.walk = switches.occlusion = false;
    ChunkCull cull;
    int mixed = 0;
    for (const Vec3& at : {Vec3(40.5f, 20.5f, 40.5f), Vec3(-30.0f, 70.0f, 100.0f), Vec3(80.0f, 130.0f, 0.0f)}) {
        for (float zFar : {24.0f, 256.0f}) {
            for (int yaw = 0; yaw < 360; yaw += 15) {
                const FrustumCuller culler = view(static_cast<float>(yaw), at, zFar);
                cull.cull(grid(), level.get(), &culler, at, at, 64.0f, switches);
                int in = 0, out = 0;
                for (const auto& chunk : chunks) {
                    if (chunk->allEmpty) continue;
                    const bool own = culler.isVisible(chunk->bb);
                    EXPECT_EQ(chunk->visible, own) << "yaw " << yaw << " at " << chunk->x << ", " << chunk->y << ", "
                                                   << chunk->z;
                    (own ? in : out)++;
                }
                if (in > 0 && out > 0) ++mixed;
            }
        }
    }
    EXPECT_GT(mixed, 20) << "views that split the grid";
}

} // namespace
} // namespace levelrender
