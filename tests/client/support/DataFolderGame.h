#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "TempFolderTest.h"
#include "client/Cubeshire.h"
#include "client/User.h"
#include "client/gamemode/SurvivalMode.h"
#include "client/player/LocalPlayer.h"
#include "network/IRakNetInstance.h"
#include "world/entity/MobCategory.h"
#include "world/level/biome/Biome.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/support/RealRegistry.h"

// Survival rules whose new player stands in the world (the player making
// of the game modes is theirs to test).
class PlayerMakingMode : public SurvivalMode {
public:
    using SurvivalMode::SurvivalMode;
    LocalPlayer* createPlayer(Level* level) override {
        return new LocalPlayer(game, level, game->user.get(), 0, false);
    }
};

// The main game object over a real data folder, without window or
// renderers: worlds are made, saved and opened as the game does.
class DataFolderGame : public Cubeshire {
public:
    explicit DataFolderGame(const std::string& root) {
        dataPath = root;
        settingsPath = root;
        levelStorageSource = std::make_unique<ExternalFileLevelStorageSource>(root, "");
        user = std::make_unique<User>("Tester", "");
        gameMode = std::make_unique<PlayerMakingMode>(this);
        // Worlds are hosted through a session that opens no socket, so the
        // tests bind no port.
        raknetInstance = std::make_unique<IRakNetInstance>();
    }
    ~DataFolderGame() override { teardown(); }

    // Runs ticks until the world is ready (the thread has no deadline of
    // its own: a loaded machine only makes the test slower).
    void tickUntilReady() {
        while (isGeneratingLevel) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        tick(0, 0);
    }
};

// A suite whose games make real worlds: the game's own tiles, items,
// biomes and mob kinds, built once for the suite, in a folder per test.
class DataFolderGameTest : public TempFolderTest {
protected:
    static void SetUpTestSuite() {
        testworld::RealRegistry::build();
        Biome::initBiomes();
        MobCategory::initMobCategories();
    }
    static void TearDownTestSuite() {
        Biome::teardownBiomes();
        testworld::RealRegistry::tearDown();
    }
};
