#pragma once

#include <memory>
#include <gtest/gtest.h>

#include "client/Cubeshire.h"
#include "client/User.h"
#include "client/gamemode/CreativeMode.h"
#include "client/gamemode/SurvivalMode.h"
#include "client/player/LocalPlayer.h"
#include "client/support/RecordingEffects.h"
#include "client/support/RecordingSession.h"
#include "world/inventory/Inventory.h"
#include "world/level/Level.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/MemoryLevelStorage.h"
#include "world/support/GeneratorLog.h"
#include "world/support/RealRegistry.h"
#include "world/support/TestDimension.h"

// The real tiles and items, a level of stone up to y 63 over a memory
// storage, and a main game object whose sounds, particles and packets are
// written down, with a local player standing on the ground.
class ModeWorldTest : public ::testing::Test {
protected:
    static constexpr int GROUND = 64; // the first air layer

    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }

    void SetUp() override {
        gen.groundHeight = GROUND;
        level = std::make_unique<Level>(&storage, "modes", LevelSettings(12345, 0), clientSide, 1,
                                        new testworld::TestDimension(&gen));
        game.level = level.get();
        game.user = std::make_unique<User>("Tester", "");
        auto sounds = std::make_unique<RecordingSoundEngine>();
        sound = sounds.get();
        game.soundEngine = std::move(sounds);
        auto effects = std::make_unique<RecordingParticles>();
        particles = effects.get();
        game.particleEngine = std::move(effects);
        auto recording = std::make_unique<RecordingSession>();
        session = recording.get();
        game.raknetInstance = std::move(recording);
        game.netCallback = std::make_unique<NetEventCallback>();
        useMode(false);
    }

    void TearDown() override {
        game.player = nullptr;
        player.reset();
        game.level = nullptr;
        level.reset();
    }

    // Replaces the game mode (and the player built by it).
    void useMode(bool creative) {
        game.player = nullptr;
        player.reset();
        game.creativeMode = creative;
        if (creative) {
            game.gameMode = std::make_unique<CreativeMode>(&game);
        } else {
            game.gameMode = std::make_unique<SurvivalMode>(&game);
        }
        player.reset(game.gameMode->createPlayer(level.get()));
        game.gameMode->initPlayer(player.get());
        player->setPos(8.5f, static_cast<float>(GROUND) + player->positionHeight, 8.5f);
        game.player = player.get();
    }

    // Puts a copy of the stack into a free slot shown in the selected
    // hotbar position (in creative, over the palette stack shown there).
    void hold(const ItemInstance& stack) {
        ItemInstance copy = stack;
        Inventory& inventory = *player->inventory;
        const int free = inventory.getFreeSlot();
        const int slot = free >= 0 ? free : inventory.getLinkedSlot(inventory.selectedSlot);
        ASSERT_GE(slot, 0);
        inventory.setItem(slot, &copy);
        if (free >= 0) inventory.linkSlot(inventory.selectedSlot, slot);
    }

    // Sets a tile whether or not it is there already.
    void put(int x, int y, int z, int id) {
        level->setTile(x, y, z, id, 3);
        ASSERT_EQ(level->getTile(x, y, z), id);
    }

    int itemEntities() const {
        int n = 0;
        for (Entity* e : level->entities) n += e->isItemEntity() ? 1 : 0;
        return n;
    }

    bool clientSide = false;
    testworld::GeneratorLog gen;
    MemoryLevelStorage storage{nullptr};
    std::unique_ptr<Level> level;
    Cubeshire game;
    RecordingSoundEngine* sound = nullptr;
    RecordingParticles* particles = nullptr;
    RecordingSession* session = nullptr;
    std::unique_ptr<LocalPlayer> player;
};
