// Paths found in a generated world, pinned node for node: the searches a
// crowd of mobs makes towards a player it can reach, towards a player on a
// pillar it cannot reach (the search answers with the closest node, and
// stops once no node can come closer: the routes are those a flood of the
// whole node budget found), and towards a point deep in the rock.
// Any change to how the search reads the world or orders its nodes shows
// here as a different path or a different number of expanded nodes.

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/entity/pathfinder/NodePool.h"
#include "world/entity/pathfinder/Path.h"
#include "world/entity/pathfinder/PathFinder.h"
#include "world/level/Level.h"
#include "world/level/Region.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/support/GeneratedWorld.h"
#include "world/support/Walker.h"
#include "world/tile/Tile.h"

namespace {

using testworld::GeneratedLevel;
using testworld::SuiteWorld;
using testworld::Walker;

enum class Aim { PLAYER, PILLAR, ROCK };

class GeneratedWorldPathsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        shared = new SuiteWorld(12345);
        world = &shared->world;
    }
    static void TearDownTestSuite() {
        delete shared;
        shared = nullptr;
        world = nullptr;
    }

    // The column nearest to (x, z) along +x with dry ground.
    static int dryColumn(int x, int z) {
        while (world->dryFeetHeight(x, z) < 0) x++;
        return x;
    }

    // "nodes=N end=x,y,z expanded=E route=HASH" of one search, or "null".
    static std::string summary(const Path* path, int expanded) {
        if (path == nullptr) return "null expanded=" + std::to_string(expanded);
        uint32_t hash = 2166136261u;
        for (int i = 0; i < path->getLength(); i++) {
            const Node* n = path->get(i);
            for (int v : {n->x, n->y, n->z}) {
                hash = (hash ^ (uint32_t)v) * 16777619u;
            }
        }
        const Node* last = path->get(path->getLength() - 1);
        char text[128];
        std::snprintf(text, sizeof text, "nodes=%d end=%d,%d,%d expanded=%d route=%08x",
                      path->getLength(), last->x, last->y, last->z, expanded, hash);
        return text;
    }

    // The player on dry ground near the world's middle, and a stand-in for
    // it three tiles higher (on a pillar once one is built under it).
    struct Spot {
        int px = dryColumn(128, 128), pz = 128;
        int py = world->dryFeetHeight(px, pz);
        Walker player{world->level.get()};
        Walker raised{world->level.get()};
        Spot() {
            player.standAt(px, py, pz);
            raised.standAt(px, py + 3, pz);
        }
    };

    static SuiteWorld* shared;
    static GeneratedLevel* world;
};

SuiteWorld* GeneratedWorldPathsTest::shared = nullptr;
GeneratedLevel* GeneratedWorldPathsTest::world = nullptr;

TEST_F(GeneratedWorldPathsTest, CrowdSearchesFindTheSamePathsEveryTime) {
    struct Row {
        const char* name;
        int dx, dz; // the mob's start from the player
        Aim aim;
        float maxDist;
        std::string expected;
    };
    const Row rows[] = {
        {"from the east", 9, 1, Aim::PLAYER, 16,
         "nodes=11 end=146,64,128 expanded=16 route=f348e478"},
        {"from the north-west", -7, -9, Aim::PLAYER, 16,
         "nodes=17 end=146,64,128 expanded=93 route=77c1d50f"},
        {"from the south, no step comes closer", 2, 13, Aim::PLAYER, 16, "null expanded=1"},
        {"from the south-west", -5, 7, Aim::PLAYER, 16,
         "nodes=18 end=146,64,128 expanded=104 route=b5d3ddbe"},
        {"from the south-east", 8, 8, Aim::PLAYER, 16,
         "nodes=18 end=146,64,128 expanded=108 route=4463a320"},
        {"from the west-north-west", -12, -6, Aim::PLAYER, 16,
         "nodes=18 end=146,64,128 expanded=100 route=5c808af0"},
        {"from the east-north-east", 13, -2, Aim::PLAYER, 16,
         "nodes=16 end=146,64,128 expanded=40 route=ee05fcb1"},
        {"from the north", 1, -11, Aim::PLAYER, 16,
         "nodes=24 end=146,64,128 expanded=133 route=fe4674c5"},
        {"from the north-east", 11, -8, Aim::PLAYER, 16,
         "nodes=20 end=146,64,128 expanded=127 route=663bcc74"},
        {"from the west", -10, -3, Aim::PLAYER, 16,
         "nodes=7 end=146,64,128 expanded=12 route=c435b4a4"},
        {"from far west", -14, 3, Aim::PLAYER, 16,
         "nodes=20 end=146,64,128 expanded=38 route=65bb6be8"},
        {"near, from the north, stops short", 0, -5, Aim::PLAYER, 16,
         "nodes=9 end=146,69,127 expanded=19 route=91808b5d"},
        {"pillar, from the east", 9, 1, Aim::PILLAR, 16,
         "nodes=10 end=147,64,128 expanded=50 route=b8cfa43a"},
        {"pillar, from the north-west", -7, -9, Aim::PILLAR, 16,
         "nodes=16 end=146,64,127 expanded=119 route=0d61cc9b"},
        {"pillar, from the south", 2, 13, Aim::PILLAR, 16, "null expanded=1"},
        {"pillar, from far west", -14, 3, Aim::PILLAR, 16,
         "nodes=19 end=146,64,127 expanded=76 route=ef84fd6a"},
        {"rock below, far reach", 9, 1, Aim::ROCK, 64,
         "nodes=11 end=146,64,128 expanded=1024 route=f348e478"},
        {"rock below, from the south", 2, 13, Aim::ROCK, 64,
         "nodes=32 end=146,64,128 expanded=1024 route=9c52d9d7"},
    };

    Level* level = world->level.get();
    Spot spot;
    const int px = spot.px, pz = spot.pz, py = spot.py;
    Walker& player = spot.player;
    Walker& raised = spot.raised;
    NodePool pool;

    for (const Row& row : rows) {
        const int mx = dryColumn(px + row.dx, pz + row.dz), mz = pz + row.dz;
        Walker mob(level);
        mob.standAt(mx, world->dryFeetHeight(mx, mz), mz);
        if (row.aim == Aim::PILLAR) {
            for (int y = py; y < py + 3; y++) level->setTileNoUpdate(px, y, pz, Tile::rock->id);
        }
        const int r = (int)(row.maxDist + 16.0f);
        const int cx = Mth::floor(mob.x), cy = Mth::floor(mob.y + 1.0f), cz = Mth::floor(mob.z);
        Region region(level, cx - r, cy - r, cz - r, cx + r, cy + r, cz + r);
        PathFinder finder(&region, &pool, true, false, false, false);
        std::unique_ptr<Path> path;
        if (row.aim == Aim::ROCK) {
            path = finder.findPath(&mob, px, 12, pz, row.maxDist);
        } else {
            path = finder.findPath(&mob, row.aim == Aim::PLAYER ? &player : &raised, row.maxDist);
        }
        EXPECT_EQ(summary(path.get(), finder.visitedNodes()), row.expected) << row.name;
        if (row.aim == Aim::PILLAR) {
            for (int y = py; y < py + 3; y++) level->setTileNoUpdate(px, y, pz, 0);
        }
    }
}

// Searches of the level keep what they found out about the cells around
// their end (free tests, steps, a sealed end) for the next searches towards
// it. A crowd, some of it so far off that its regions end inside those
// cells, finds what fresh searches find, through every change of the tiles
// between the rounds; a tile written past the level's calls shows that the
// answers are indeed kept.
TEST_F(GeneratedWorldPathsTest, SearchesThatKeepTheirAnswersFindWhatFreshSearchesFind) {
    Level* level = world->level.get();
    Spot spot;
    const int px = spot.px, pz = spot.pz, py = spot.py;
    Walker& player = spot.player;
    Walker& raised = spot.raised;

    std::vector<std::unique_ptr<Walker>> crowd;
    std::mt19937 random(11);
    while (crowd.size() < 60) {
        const int dx = (int)(random() % 45) - 22, dz = (int)(random() % 45) - 22;
        if (dx * dx + dz * dz < 9) continue;
        const int mx = dryColumn(px + dx, pz + dz), mz = pz + dz;
        crowd.push_back(std::make_unique<Walker>(level));
        crowd.back()->standAt(mx, world->dryFeetHeight(mx, mz), mz);
    }
    // A wall two tiles high west of the player, with a gap, which most of
    // the western crowd must walk round.
    std::vector<std::array<int, 3>> wallCells;
    for (int dz = -7; dz <= 7; dz++) {
        const int y = world->dryFeetHeight(px - 3, pz + dz);
        if (dz == 5 || y < 0) continue;
        for (int k = 0; k < 2; k++) wallCells.push_back({px - 3, y + k, pz + dz});
    }
    const int gapY = world->dryFeetHeight(px - 3, pz + 5);
    auto wall = [&](auto write) {
        for (const auto& c : wallCells) write(c[0], c[1], c[2]);
    };
    auto pillar = [&](int id) {
        for (int y = py; y < py + 3; y++) level->setTileNoUpdate(px, y, pz, id);
    };
    auto route = [](const Path* path) {
        if (path == nullptr) return std::string("null");
        std::string text;
        for (int i = 0; i < path->getLength(); i++) {
            const Node* n = path->get(i);
            text += std::to_string(n->x) + "," + std::to_string(n->y) + "," + std::to_string(n->z) + " ";
        }
        return text;
    };
    // One round of the crowd: what the level's searches find, and how many
    // differ from fresh searches over the same regions.
    auto round = [&](Mob* target, std::vector<std::string>& kept) {
        kept.clear();
        int differ = 0;
        for (const auto& mob : crowd) {
            std::unique_ptr<Path> shared = level->findPath(mob.get(), target, 16, true, false, false, false);
            const int r = 32;
            const int cx = Mth::floor(mob->x), cy = Mth::floor(mob->y + 1.0f), cz = Mth::floor(mob->z);
            Region region(level, cx - r, cy - r, cz - r, cx + r, cy + r, cz + r);
            PathFinder fresh(&region, nullptr, true, false, false, false);
            const std::string expected = route(fresh.findPath(mob.get(), target, 16).get());
            kept.push_back(route(shared.get()));
            if (kept.back() != expected) differ++;
        }
        return differ;
    };

    struct Step {
        const char* name;
        std::function<void()> change;
        bool onPillar;
    };
    const Step steps[] = {
        {"as generated", [] {}, false},
        {"again, nothing changed", [] {}, false},
        {"a wall put up", [&] { wall([&](int x, int y, int z) { level->setTile(x, y, z, Tile::rock->id, 3); }); }, false},
        {"its gap closed with a door", [&] {
             level->setTileAndData(px - 3, gapY, pz + 5, Tile::door_wood->id, 0, 3);
             level->setTileAndData(px - 3, gapY + 1, pz + 5, Tile::door_wood->id, 8, 3);
         }, false},
        {"the door opened", [&] { level->setDataNoUpdate(px - 3, gapY, pz + 5, 4); }, false},
        {"the player on a pillar", [&] { pillar(Tile::rock->id); }, true},
        {"on the pillar again", [] {}, true},
        {"a step beside the pillar", [&] { level->setTileNoUpdate(px + 1, py, pz, Tile::rock->id); }, true},
        {"the step gone", [&] { level->setTileNoUpdate(px + 1, py, pz, 0); }, true},
        {"the pillar gone", [&] { pillar(0); }, false},
        {"the wall taken down", [&] { wall([&](int x, int y, int z) { level->setTileNoUpdate(x, y, z, 0); }); }, false},
    };
    std::vector<std::string> kept;
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(round(step.onPillar ? &raised : &player, kept), 0) << step.name;
    }

    // The wall again; then taken down behind the level's back, so the kept
    // answers still see it, until a write the level counts.
    wall([&](int x, int y, int z) { level->setTile(x, y, z, Tile::rock->id, 3); });
    ASSERT_EQ(round(&player, kept), 0);
    const std::vector<std::string> withWall = kept;
    wall([&](int x, int y, int z) { level->getChunkAt(x, z)->blocks[LevelChunk::cellIndex(x & 15, y, z & 15)] = 0; });
    EXPECT_GT(round(&player, kept), 0) << "answers kept past an uncounted write";
    EXPECT_EQ(kept, withWall);
    level->tileWritten();
    EXPECT_EQ(round(&player, kept), 0);
}

} // namespace
