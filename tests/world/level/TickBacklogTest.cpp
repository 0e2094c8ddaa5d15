#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TempFolderTest.h"
#include "math/Mth.h"
#include "world/entity/item/FallingTile.h"
#include "world/level/Level.h"
#include "world/level/chunk/ChunkCache.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelSettings.h"
#include "world/support/GeneratedWorld.h"
#include "world/support/GeneratorDimension.h"
#include "world/tile/Tile.h"

using namespace testworld;

namespace {

constexpr long long SEED = 12345;

// A change a player makes in a prepared world, and how to see that the tick
// it scheduled has run.
struct Change {
    const char* name;
    // Finds a place for the change and makes it; false when the world has none.
    std::function<bool(Level&, int& x, int& y, int& z)> make;
    // True once the scheduled tick has run.
    std::function<bool(Level&, int x, int y, int z)> ran;
    int delay;
};

bool isId(Level& level, int x, int y, int z, const Tile* tile) {
    return tile != nullptr && level.getTile(x, y, z) == tile->id;
}

// Digs out the tile under the first `heavy` tile resting on rock.
bool undermine(Level& level, const Tile* heavy, int& x, int& y, int& z) {
    for (x = 20; x < 236; x++) {
        for (z = 20; z < 236; z++) {
            for (y = 100; y > 2; y--) {
                if (!isId(level, x, y, z, heavy) || !isId(level, x, y - 1, z, Tile::rock)) continue;
                level.setTile(x, y - 1, z, 0, 3);
                return true;
            }
        }
    }
    return false;
}

bool fallingAt(Level& level, int x, int, int z) {
    for (Entity* e : level.getAllEntities()) {
        if (dynamic_cast<FallingTile*>(e) != nullptr && Mth::floor(e->x) == x && Mth::floor(e->z) == z) {
            return true;
        }
    }
    return false;
}

// Digs out a shore tile beside still sea water: the water must flow into it.
bool openShore(Level& level, int& x, int& y, int& z) {
    static const int sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    y = 63;
    for (x = 20; x < 236; x++) {
        for (z = 20; z < 236; z++) {
            const Material* m = level.getMaterial(x, y, z);
            if (!m->isSolid() || m->isLiquid() || level.getTile(x, y + 1, z) != 0) continue;
            for (const auto& s : sides) {
                if (!isId(level, x + s[0], y, z + s[1], Tile::calmWater)) continue;
                level.setTile(x, y, z, 0, 3);
                return true;
            }
        }
    }
    return false;
}

const Change& change(int i) {
    static const Change changes[] = {
        {"gravel loses the rock under it",
         [](Level& l, int& x, int& y, int& z) { return undermine(l, Tile::gravel, x, y, z); },
         fallingAt, 2},
        {"sand loses the rock under it",
         [](Level& l, int& x, int& y, int& z) { return undermine(l, Tile::sand, x, y, z); },
         fallingAt, 2},
        {"a shore tile beside still water is dug out", openShore,
         [](Level& l, int x, int y, int z) { return l.getMaterial(x, y, z)->isLiquid(); }, 5},
    };
    return changes[i];
}
constexpr int CHANGES = 3;

// Ticks the level until the change's tick has run; answers how many ticks
// that took (or the limit when it never ran).
int ticksUntilRun(Level& level, const Change& c, int x, int y, int z, int limit) {
    for (int t = 1; t <= limit; t++) {
        level.tick();
        if (c.ran(level, x, y, z)) return t;
    }
    return limit;
}

class TickBacklogTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        Mth::init();
    }

    static void quiet(Level& level) {
        level.mobSpawner = [](Level*, bool, bool) { return 0; };
        level.setUpdateLights(false);
    }

    // Every change, each in a fresh copy of the world that `open` gives,
    // runs within its own delay, give or take one tick.
    void expectChangesRunInTime(const std::function<std::unique_ptr<Level>()>& open) {
        for (int i = 0; i < CHANGES; i++) {
            const Change& c = change(i);
            std::unique_ptr<Level> level = open();
            int x = 0, y = 0, z = 0;
            ASSERT_TRUE(c.make(*level, x, y, z)) << c.name << ": no place for it";
            EXPECT_LE(ticksUntilRun(*level, c, x, y, z, 200), c.delay + 1)
                << c.name << " at " << x << "," << y << "," << z << " behind "
                << level->getPendingTickCount() << " pending ticks";
        }
    }

    GeneratorTables tables;
};

TEST_F(TickBacklogTest, APlayersChangeRunsInTimeInANewWorld) {
    int before = 0, after = 0;
    GenerationStorage storage;
    expectChangesRunInTime([&] {
        auto level = std::make_unique<Level>(&storage, "new", LevelSettings(SEED, 0), false, 1,
                                             new GeneratorDimension());
        quiet(*level);
        for (int i = 0; i < 256; i++) level->getChunk(i >> 4, i & 15);
        before = level->getPendingTickCount();
        level->prepare();
        after = level->getPendingTickCount();
        return level;
    });
    // The veins' gravel rests on rock almost everywhere.
    EXPECT_GT(before, 50000);
    EXPECT_LT(after, (int)Level::MAX_PENDING_TICKS);
    std::printf("new world: %d pending ticks generated, %d after preparation\n", before, after);
}

TEST_F(TickBacklogTest, APlayersChangeRunsInTimeInAReopenedWorld) {
    const std::string folder = at("world");
    {
        ExternalFileLevelStorage storage("world", folder);
        Level level(&storage, "world", LevelSettings(SEED, 0), false, 1, new GeneratorDimension());
        quiet(level);
        for (int i = 0; i < 256; i++) level.getChunk(i >> 4, i & 15);
        level.prepare();
        static_cast<ChunkCache*>(level.getChunkSource())->saveAll(false);
        level.saveGame();
    }
    int loaded = 0;
    std::unique_ptr<ExternalFileLevelStorage> storage;
    expectChangesRunInTime([&] {
        storage.reset(); // after the level that used it
        storage = std::make_unique<ExternalFileLevelStorage>("world", folder);
        auto level = std::make_unique<Level>(storage.get(), "world", LevelSettings(SEED, 0), false,
                                             1, new GeneratorDimension());
        EXPECT_FALSE(level->isNew);
        quiet(*level);
        for (int i = 0; i < 256; i++) level->getChunk(i >> 4, i & 15);
        level->prepare();
        loaded = level->getPendingTickCount();
        return level;
    });
    EXPECT_LT(loaded, (int)Level::MAX_PENDING_TICKS);
    std::printf("reopened world: %d pending ticks after loading\n", loaded);
}

} // namespace
