#pragma once

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/DuskvaleApp.h"
#include "client/gamemode/SurvivalMode.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/GLBufferPool.h"
#include "client/renderer/GameRenderer.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/tileentity/TileEntityRenderDispatcher.h"
#include "client/renderer/texture/TextureAtlas.h"
#include "client/renderer/texture/Textures.h"
#include "math/Mth.h"
#include "window/support/SteadyPlatform.h"
#include "world/entity/MobCategory.h"
#include "world/entity/MobFactory.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/level/biome/Biome.h"
#include "world/material/Material.h"
#include "world/support/GeneratedWorld.h"
#include "world/tile/HeavyTile.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

namespace framework {

// The game's atlases, read from the built asset folder.
inline std::string assetRoot() {
    const char* dir = std::getenv("CUBESHIRE_BUILD_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/assets";
}

// A main game object whose terrain atlas is the one the tiles were made with.
class FrameGame : public Cubeshire {
public:
    std::shared_ptr<TextureAtlas> getTextureAtlas(int id) override { return id == 0 ? terrain : items; }
    std::shared_ptr<TextureAtlas> terrain;
    std::shared_ptr<TextureAtlas> items;
};

// A generated world with a survival player at its spawn point, and the
// texture cache, level renderer and game renderer made as the program makes
// them, for a window of the given size with a GL context current. Each
// frame is drawn through GameRenderer::render.
class FrameWorld {
public:
    FrameWorld(long long seed, int width, int height, int renderDistanceOption)
        : platform(assetRoot()), world(nullptr) {
        game.setPlatform(&platform);
        game.terrain = loadAtlas("images/terrain.meta");
        game.items = loadAtlas("images/items.meta");
        Mth::init();
        Material::initMaterials();
        MobCategory::initMobCategories();
        std::streambuf* quiet = std::cout.rdbuf(nullptr);
        Item::teardownItems();
        Tile::initTiles(game.terrain);
        Item::initItems(game.items);
        std::cout.rdbuf(quiet);
        Biome::initBiomes();
        TileEntity::initTileEntities();

        // The desktop has a mouse, as Cubeshire::init finds on this platform.
        game.supportsNonTouchscreen = !platform.supportsTouchscreen();
        game.width = width;
        game.height = height;
        game.options.viewDistance = renderDistanceOption;
        DuskvaleApp::applyGLBaseline();
        game.textures = std::make_unique<Textures>(&game.options, &platform);
        DuskvaleApp::addAnimatedTextures(*game.textures, *game.terrain);
        game.levelRenderer = std::make_unique<LevelRenderer>(&game, game.terrain);
        game.gameRenderer = std::make_unique<GameRenderer>(&game);

        world = std::make_unique<testworld::GeneratedLevel>(seed);
        Level* level = world->level.get();
        level->setTime(6000); // noon: a clear sky
        world->forceAll();
        world->settleLight();
        level->validateSpawn();
        game.level = level;
        game.gameMode = std::make_unique<SurvivalMode>(&game);
        game.gameMode->initLevel(level);
        player = game.gameMode->createPlayer(level);
        game.gameMode->initPlayer(player);
        // As a new world places its first player: at the spawn, then up
        // out of the ground.
        level->loadPlayer(player, true);
        player->resetPos(false);
        player->prevX = player->lastTickX = player->x;
        player->prevY = player->lastTickY = player->y;
        player->prevZ = player->lastTickZ = player->z;
        game.player = player;
        game.cameraTarget = player;
        game.levelRenderer->setLevel(level);
    }

    ~FrameWorld() {
        game.gameRenderer.reset();
        // The renderers' models hold meshes of this context.
        EntityRenderDispatcher::destroy();
        TileEntityRenderDispatcher::destroy();
        game.levelRenderer.reset();
        game.textures.reset();
        game.cameraTarget = nullptr;
        game.player = nullptr;
        game.level = nullptr;
        world.reset(); // the level frees its entities, the player among them
        glBufferPool.trim();
        Biome::teardownBiomes();
        Item::teardownItems();
        Tile::teardownTiles();
        HeavyTile::instaFall = false;
        game.setPlatform(nullptr);
    }

    // The renderers' ticks (fog brightness, the held item) and the animated
    // textures' frames of one second.
    void tickSecond() {
        for (int i = 0; i < 20; i++) {
            game.textures->tick(true);
            game.gameRenderer->tick(0, 0);
            game.levelRenderer->tick();
        }
    }
    // One frame as the program draws it.
    void frame(float partialTick) { game.gameRenderer->render(partialTick); }
    // Puts the player's eye at a view, still (no motion between ticks to
    // interpolate), then settles it.
    void placeAt(float x, float y, float z, float yaw, float pitch) {
        player->x = player->prevX = player->lastTickX = x;
        player->y = player->prevY = player->lastTickY = y;
        player->z = player->prevZ = player->lastTickZ = z;
        player->yaw = player->prevYaw = yaw;
        player->pitch = player->prevPitch = pitch;
        settle();
    }
    // Mobs first to last - 1 of a crowd standing ahead of the player (+x),
    // ten abreast a row, every kind in turn; false when one cannot be made.
    bool addMobsAhead(int first, int last) {
        const int kinds[] = {32, 33, 34, 35, 10, 11, 12, 13};
        for (int i = first; i < last; i++) {
            Mob* mob = MobFactory::CreateMob(kinds[i % 8], game.level);
            if (mob == nullptr) return false;
            const float ahead = 4.0f + static_cast<float>(i / 10) * 1.5f;
            const float side = (static_cast<float>(i % 10) - 4.5f) * 1.5f;
            mob->moveTo(player->x + ahead, player->y - 1.0f, player->z + side, static_cast<float>(i * 37 % 360), 0.0f);
            mob->lastTickX = mob->x;
            mob->lastTickY = mob->y;
            mob->lastTickZ = mob->z;
            game.level->addEntity(mob);
        }
        return true;
    }
    // A frame, every chunk in view rebuilt (as the frames of the first
    // seconds of play do, a time-boxed handful each), and the frame again.
    void settle() {
        tickSecond();
        frame(0.0f);
        for (int pass = 0; pass < 1000 && !game.levelRenderer->getDirtyChunks().empty(); pass++)
            game.levelRenderer->updateDirtyChunks(player, true);
        frame(0.0f);
    }

    SteadyPlatform platform;
    FrameGame game;
    std::unique_ptr<testworld::GeneratedLevel> world;
    LocalPlayer* player = nullptr;

private:
    std::shared_ptr<TextureAtlas> loadAtlas(const std::string& name) {
        auto atlas = std::make_shared<TextureAtlas>(name);
        AssetFile file = platform.readAssetFile(name);
        if (file.data != nullptr && file.size > 0) {
            atlas->loadFromText(std::string(reinterpret_cast<const char*>(file.data), static_cast<size_t>(file.size)));
        }
        delete[] file.data;
        return atlas;
    }
};

} // namespace framework
