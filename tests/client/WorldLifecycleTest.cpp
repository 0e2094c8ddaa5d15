/*
 * Takes whole worlds through creation, preparation, play, leaving and reopening over a data folder
 * on disk. Selecting a level starts a preparation thread that reports through setProgress; a later
 * tick or update on the test's own thread finishes the world and supplies the player. A Gate can
 * hold the preparation thread at its first report, so that a test acts in the middle of the work,
 * and it must be released before that thread can be joined. What a world left on disk is checked
 * by opening it again with a second game or with the storage's own reader.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TempFolderTest.h"
#include "client/support/DataFolderGame.h"
#include "client/Cubeshire.h"
#include "client/Timer.h"
#include "client/User.h"
#include "client/gamemode/SurvivalMode.h"
#include "client/gui/screens/ChestScreen.h"
#include "client/gui/screens/touch/StartMenuScreen.h"
#include "client/player/LocalPlayer.h"
#include "network/IRakNetInstance.h"
#include "util/CThread.h"
#include "world/entity/MobCategory.h"
#include "world/level/Level.h"
#include "world/level/biome/Biome.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/level/LevelListener.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/LevelSummary.h"
#include "world/support/RealRegistry.h"

namespace {

// The value fits in an int, so the seed in the level summary can be compared after a cast without
// losing anything.
constexpr long long SEED = 20261227;

// A gate the preparation thread waits at on its first report, so that a
// test can act while the world is certainly still being prepared.
class Gate {
public:
    // Runs on the preparation thread. `reached` is set under the mutex before sleeping, and
    // waiting on the condition gives the mutex up, so the test's thread can get in to call
    // release.
    void wait() {
        std::unique_lock<std::mutex> lock(mutex);
        reached = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    void waitUntilReached() {
        std::unique_lock<std::mutex> lock(mutex);
        // The flag is tested before sleeping, so this returns at once if the preparation thread
        // got to the gate first.
        changed.wait(lock, [this] { return reached; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex);
        // Nothing closes the gate again, so a wait that comes after the release passes straight
        // through.
        open = true;
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool reached = false;
    bool open = false;
};

// The game over a real data folder, recording what the preparation thread
// reports.
class LifecycleGame : public DataFolderGame {
public:
    using DataFolderGame::DataFolderGame;
    // The preparation thread calls back into this object: it is joined
    // while all of it is still there.
    ~LifecycleGame() override { teardown(); }

    void setProgress(int statusId, int percent) override {
        // The report is stored before the wait, so the list is no longer empty and later reports
        // pass by the gate. The base class hears of the first report only after the release.
        if (gate != nullptr && reports.empty()) {
            reports.emplace_back(statusId, percent);
            gate->wait();
        } else {
            reports.emplace_back(statusId, percent);
        }
        Cubeshire::setProgress(statusId, percent);
    }

    std::unique_ptr<CThread> startPreparationThread() override {
        // A null result plays the part of a thread that could not be started.
        if (refuseThread) return nullptr;
        return Cubeshire::startPreparationThread();
    }

    // Read only once the thread is joined.
    std::vector<std::pair<int, int>> reports;
    // Not owned. It has to be set before the level is selected and must outlive the preparation
    // thread, so the tests declare their Gate before the game, whose destructor joins that thread.
    Gate* gate = nullptr;
    bool refuseThread = false;
};

// Every chunk of a level, cx outer.
template <typename F>
void forEachChunk(Level* level, F f) {
    // 16 by 16 chunks is the whole level, which is where the count of 256 in the tests comes from.
    for (int cx = 0; cx < 16; cx++)
        for (int cz = 0; cz < 16; cz++) f(level->getChunkSource()->getChunk(cx, cz), cx, cz);
}

// The top tile of a spread of columns: what a reopened world must match.
std::vector<int> surfaceSample(Level* level) {
    std::vector<int> sample;
    // Steps of 29 and 31 give 9 by 9 columns spread over the map. Height and tile share one
    // number: height 70 with tile 2 gives 70 * 256 + 2 = 17922, which stays unambiguous while tile
    // ids are below 256.
    for (int x = 3; x < 256; x += 29)
        for (int z = 5; z < 256; z += 31) sample.push_back(level->getTopTileY(x, z) * 256 + level->getTopTile(x, z));
    return sample;
}

} // namespace

class WorldLifecycleTest : public DataFolderGameTest {
protected:

    // Each game uses the same root folder, so a second one finds the worlds that the first one
    // left.
    std::unique_ptr<LifecycleGame> newGame() { return std::make_unique<LifecycleGame>(root); }

    // Preparation does not depend on the hosting call: tests that reopen a world call selectLevel
    // alone and still get it prepared.
    static void createWorld(LifecycleGame& game, const std::string& id) {
        game.selectLevel(id, "World " + id, LevelSettings(SEED, 0));
        game.hostMultiplayer(Cubeshire::DEFAULT_PORT);
    }

    // Creates a world whose preparation waits at the gate until released.
    std::unique_ptr<LifecycleGame> worldHeldAtTheGate(Gate& gate, const std::string& id) {
        auto game = newGame();
        game->gate = &gate;
        createWorld(*game, id);
        gate.waitUntilReached();
        return game;
    }
};

TEST_F(WorldLifecycleTest, CreatingAWorldReportsItsStagesInOrderWithARisingPercentage) {
    auto game = newGame();
    createWorld(*game, "alpha");
    ASSERT_NE(game->level, nullptr);
    EXPECT_FALSE(game->isLevelGenerated());
    game->tickUntilReady();

    // Stages: building terrain, saving chunks, preparing, each once.
    std::vector<int> stages;
    // Repeated reports of one stage are folded together. A stage that came back later would be
    // listed twice and fail the comparison. The ids are not in numeric order: 3 comes before 2.
    for (const auto& [status, percent] : game->reports)
        if (stages.empty() || stages.back() != status) stages.push_back(status);
    EXPECT_EQ(stages, (std::vector<int>{1, 3, 2}));

    int last = 0;
    std::vector<int> building;
    for (const auto& [status, percent] : game->reports) {
        // Only the building stage is expected to count upwards, from 0 to 99. The closing report
        // carries -1 in place of a percentage, so it must stay out of this check.
        if (status != 1) continue;
        EXPECT_GE(percent, last) << "the percentage went down";
        last = percent;
        building.push_back(percent);
    }
    ASSERT_FALSE(building.empty());
    EXPECT_EQ(building.front(), 0);
    EXPECT_EQ(building.back(), 99);
    EXPECT_EQ(game->reports.back(), std::make_pair(2, -1));
    EXPECT_EQ(game->progressPercent, -1);

    // The next tick finished it on the main thread.
    EXPECT_TRUE(game->isLevelGenerated());
    EXPECT_EQ(game->levelPrepThread, nullptr);
    EXPECT_EQ(game->getProgressStatusId(), 0);
    ASSERT_NE(game->player, nullptr);
    EXPECT_EQ(game->cameraTarget, game->player);
    const auto& players = game->level->players;
    EXPECT_NE(std::find(players.begin(), players.end(), game->player), players.end());
    EXPECT_EQ(&game->player->screens(), &game->playerScreens) << "the player opens this machine's screens";
    EXPECT_EQ(game->lastInputTimeMs, 0);
}

TEST_F(WorldLifecycleTest, ANewWorldIsLitAndSavedWithNoChunkLeftUnsaved) {
    auto game = newGame();
    createWorld(*game, "lit");
    // Looked at as the thread leaves it, before a tick changes anything.
    while (game->isGeneratingLevel) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Level* level = game->level;
    EXPECT_TRUE(level->isNew);
    EXPECT_EQ(level->getLightsToUpdate(), 0);
    int unsaved = 0, fromStorage = 0;
    forEachChunk(level, [&](LevelChunk* chunk, int, int) {
        // Inside the lambda a failed ASSERT leaves just this call, so the remaining chunks are
        // still visited.
        ASSERT_NE(chunk, nullptr);
        unsaved += chunk->unsaved ? 1 : 0;
        fromStorage += chunk->fromStorage ? 1 : 0;
    });
    EXPECT_EQ(unsaved, 0) << "generated chunks count as unchanged";
    // These chunks were generated in this run and not read from disk; a reopened world shows the
    // opposite, 256 of 256.
    EXPECT_EQ(fromStorage, 0);
}

TEST_F(WorldLifecycleTest, ALeftWorldIsReadBackWholeByTheStorage) {
    std::vector<int> surface;
    float px = 0, pz = 0;
    {
        auto game = newGame();
        createWorld(*game, "beta");
        game->tickUntilReady();
        for (int i = 0; i < 5; i++) game->tick(i, 4);
        // Sampled before the extra rock is placed. The reopened world has that rock removed before
        // its own sample is taken, so both samples describe the same state.
        surface = surfaceSample(game->level);
        // Change one chunk, so that leaving has something to write.
        game->level->setTile(100, 120, 100, Tile::rock->id, 3);
        px = game->player->x;
        pz = game->player->z;
        game->leaveGame(false, true);
        EXPECT_EQ(game->level, nullptr);
        EXPECT_EQ(game->player, nullptr);
        EXPECT_TRUE(game->levelGenerated);
        EXPECT_NE(dynamic_cast<Touch::StartMenuScreen*>(game->screen), nullptr);
        EXPECT_FALSE(game->isOnline());
    }

    // The storage's own reader lists the world and reads its header.
    ExternalFileLevelStorageSource source(root, "");
    std::vector<LevelSummary> worlds;
    source.getLevelList(worlds);
    ASSERT_EQ(worlds.size(), 1u);
    EXPECT_EQ(worlds[0].levelId, "beta");
    EXPECT_EQ(worlds[0].levelName, "World beta");
    EXPECT_EQ(worlds[0].seed, static_cast<int>(SEED));
    LevelData data;
    bool parsed = false;
    // The return value and `parsed` are separate results, so both are checked before the data is
    // used.
    EXPECT_TRUE(ExternalFileLevelStorage::readLevelData(source.getFullPath("beta"), data, &parsed));
    EXPECT_TRUE(parsed);
    EXPECT_EQ(data.getSeed(), SEED);

    // Opened again, every chunk comes from the file, as it was left.
    auto game = newGame();
    // The settings carry seed 0 although the world was made with SEED. Terrain generated afresh
    // from them would give itself away in the surface sample and in the count of chunks from
    // storage.
    game->selectLevel("beta", "World beta", LevelSettings(0, 0));
    ASSERT_NE(game->level, nullptr);
    EXPECT_FALSE(game->level->isNew);
    game->tickUntilReady();
    int fromStorage = 0;
    forEachChunk(game->level, [&](LevelChunk* chunk, int, int) { fromStorage += chunk->fromStorage ? 1 : 0; });
    EXPECT_EQ(fromStorage, 256);
    EXPECT_EQ(game->level->getTile(100, 120, 100), Tile::rock->id);
    game->level->setTile(100, 120, 100, 0, 3);
    EXPECT_EQ(surfaceSample(game->level), surface);
    ASSERT_NE(game->player, nullptr);
    EXPECT_FLOAT_EQ(game->player->x, px);
    EXPECT_FLOAT_EQ(game->player->z, pz);
}

TEST_F(WorldLifecycleTest, LeavingWithAChestOpenClosesItWhileItsWorldIsThere) {
    auto game = newGame();
    createWorld(*game, "chest");
    game->tickUntilReady();
    const int x = static_cast<int>(game->player->x) + 2, z = static_cast<int>(game->player->z);
    // One above the column's top tile, so the chest stands on the surface and replaces nothing
    // solid.
    const int y = game->level->getTopTileY(x, z) + 1;
    game->level->setTileAndData(x, y, z, Tile::chest->id, 0, 3);
    // The cast is unchecked and relies on the tile placed just above being a chest, whose tile
    // entity is of this type.
    auto* chest = static_cast<ChestTileEntity*>(game->level->getTileEntity(x, y, z));
    ASSERT_NE(chest, nullptr);
    game->player->openContainer(chest);
    ASSERT_NE(dynamic_cast<ChestScreen*>(game->screen), nullptr);
    ASSERT_EQ(chest->openCount, 1);
    // The lid's tile events, heard before the world goes.
    struct LidEvents : LevelListener {
        void tileEvent(int, int, int, int b0, int b1) override {
            // Events with b0 equal to 1 carry the number of players who have the chest open in b1.
            if (b0 == 1) openCounts.push_back(b1);
        }
        std::vector<int> openCounts;
    } lid;
    // The listener joins after the chest was opened, so that event is not in its list and closing
    // must add exactly one 0.
    game->level->addListener(&lid);
    game->leaveGame(false, true);
    EXPECT_EQ(lid.openCounts, std::vector<int>{0}) << "the chest heard the close while its world was there";
    EXPECT_NE(dynamic_cast<Touch::StartMenuScreen*>(game->screen), nullptr);
}

TEST_F(WorldLifecycleTest, LeavingWhilePreparingIsIgnored) {
    Gate gate;
    auto game = worldHeldAtTheGate(gate, "gamma");
    // The preparation thread is still working on the level, so leaving now would take the level
    // away from under it. The call has to change nothing: the level stays and no screen appears.
    game->leaveGame(false, true);
    EXPECT_NE(game->level, nullptr);
    EXPECT_TRUE(game->isGeneratingLevel);
    EXPECT_FALSE(game->levelGenerated);
    EXPECT_EQ(game->screen, nullptr);
    // Ticks meanwhile stop after the HUD: the world stays unfinished.
    game->tick(0, 0);
    EXPECT_FALSE(game->levelGenerated);
    gate.release();
    game->tickUntilReady();
    EXPECT_TRUE(game->isLevelGenerated());
}

TEST_F(WorldLifecycleTest, QuittingDuringPreparationLeavesAWholeWorld) {
    {
        // The inner block ends the first game completely before a second one opens the same
        // folder.
        Gate gate;
        auto game = worldHeldAtTheGate(gate, "delta");
        ASSERT_TRUE(game->isGeneratingLevel);
        // Must come before teardown, which joins the preparation thread: with the gate closed,
        // that join would never return.
        gate.release();
        // The destructor calls teardown again at the end of the block, so a second call on a game
        // already torn down must do no harm.
        game->teardown();
        EXPECT_EQ(game->level, nullptr);
        EXPECT_EQ(game->levelPrepThread, nullptr);
        EXPECT_FALSE(game->isGeneratingLevel);
    }
    auto game = newGame();
    game->selectLevel("delta", "World delta", LevelSettings(0, 0));
    ASSERT_NE(game->level, nullptr) << "the world must still open";
    game->tickUntilReady();
    int fromStorage = 0;
    forEachChunk(game->level, [&](LevelChunk* chunk, int, int) { fromStorage += chunk->fromStorage ? 1 : 0; });
    // No tick ever finished this world, yet all its chunks are on disk, so the saving is done by
    // the preparation thread and not by the tick that completes the world.
    EXPECT_EQ(fromStorage, 256);
}

TEST_F(WorldLifecycleTest, AThreadThatCannotStartReturnsToTheTitle) {
    auto game = newGame();
    // Has to be set before createWorld, because the thread is requested while the level is being
    // selected.
    game->refuseThread = true;
    ::testing::internal::CaptureStdout();
    createWorld(*game, "epsilon");
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("could not be prepared"), std::string::npos);
    EXPECT_EQ(game->level, nullptr);
    EXPECT_FALSE(game->isGeneratingLevel);
    // With no level, `levelGenerated` being true means just that nothing is pending.
    // isLevelGenerated() also needs a world, so it still returns false below.
    EXPECT_TRUE(game->levelGenerated);
    EXPECT_NE(dynamic_cast<Touch::StartMenuScreen*>(game->screen), nullptr);
    // The game goes on: the next ticks find no world and no error.
    game->tick(0, 0);
    EXPECT_FALSE(game->isLevelGenerated());
}

TEST_F(WorldLifecycleTest, AWorldThatCannotBeOpenedIsNotCreated) {
    auto game = newGame();
    ::testing::internal::CaptureStdout();
    // The id steps out of the worlds folder through "..", so opening it must fail and leave no
    // level and no preparation behind.
    game->selectLevel("../outside", "Outside", LevelSettings(SEED, 0));
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(game->level, nullptr);
    EXPECT_FALSE(game->isGeneratingLevel);
    EXPECT_TRUE(game->levelGenerated);
}

TEST_F(WorldLifecycleTest, FramesRunTheTicksTheTimerGivesAndNoneWhilePreparing) {
    // The timer's clock reads this variable by reference, so it is declared before the game and
    // outlives it.
    int64_t now = 0;
    Gate gate;
    auto game = worldHeldAtTheGate(gate, "eta");
    game->timer = Timer(20.0f, [&now] { return now; });
    // The preparation thread waits at the gate: frames go on around it.
    for (int i = 0; i < 5; i++) {
        // Five frames of 100 ms are worth 10 ticks, yet the level's time must still be 0
        // afterwards, since frames during preparation do not tick the world.
        now += 100;
        game->update();
    }
    EXPECT_FALSE(game->levelGenerated);
    EXPECT_EQ(game->level->getTime(), 0);
    // Once the gate is open the loop below only sleeps. It calls no update, so the world stays
    // unfinished until the frame that follows.
    gate.release();
    while (game->isGeneratingLevel) std::this_thread::sleep_for(std::chrono::milliseconds(5));

    struct Case {
        const char* name;
        int frameMs;
        int frames;
        int ticks;
    };
    // 20 frames of 50 ms and 10 frames of 100 ms are both one second, or 20 ticks. The stall of
    // 3000 ms is one frame and stops at the timer's cap of 10.
    const Case cases[] = {
        {"20 frames a second", 50, 20, 20},
        {"10 frames a second", 100, 10, 20},
        {"a three-second stall", 3000, 1, 10},
    };
    // The first frame after the thread ended finishes the world.
    now += 50;
    game->update();
    ASSERT_TRUE(game->isLevelGenerated());
    for (const Case& c : cases) {
        // Time is measured as a difference, because the finishing frame and the earlier cases have
        // already moved the level's clock.
        const int before = game->level->getTime();
        for (int i = 0; i < c.frames; i++) {
            now += c.frameMs;
            game->update();
        }
        EXPECT_EQ(game->level->getTime() - before, c.ticks) << c.name;
    }
}

TEST_F(WorldLifecycleTest, ACreativeWorldSwitchesTheGameMode) {
    auto game = newGame();
    // The second setting, 1, makes the world creative. The game mode is already switched when
    // selectLevel returns, before preparation has been waited for.
    game->selectLevel("zeta", "World zeta", LevelSettings(SEED, 1));
    EXPECT_TRUE(game->isCreativeMode());
    ASSERT_NE(game->gameMode, nullptr);
    EXPECT_TRUE(game->gameMode->isCreativeType());
    game->tickUntilReady();
    EXPECT_TRUE(game->isLevelGenerated());
}
