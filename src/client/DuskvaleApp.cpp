/*
 * Brings up the process-wide registries, the GL state and the renderers, then wraps the base
 * game's frame with input and network upkeep. The order in init() matters: atlases load before the
 * tile and item registries that receive them, and the renderers follow because they look up
 * animation frames in the terrain atlas. The atlases are static and outlive one app object, while
 * the texture cache, renderers and font belong to it.
 */
#include "client/DuskvaleApp.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <epoxy/gl.h>

#include "client/I18n.h"
#include "client/gamemode/GameMode.h"
#include "client/gui/Screen.h"
#include "client/particle/ParticleEngine.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/Font.h"
#include "client/renderer/GLBufferPool.h"
#include "client/renderer/GameRenderer.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/PerfRenderer.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/FireTexture.h"
#include "client/renderer/texture/LavaSideTexture.h"
#include "client/renderer/texture/LavaTexture.h"
#include "client/renderer/texture/TextureAtlas.h"
#include "client/renderer/texture/Textures.h"
#include "client/renderer/texture/WaterSideTexture.h"
#include "client/renderer/texture/WaterTexture.h"
#include "client/input/Mouse.h"
#include "client/input/Multitouch.h"
#include "math/Mth.h"
#include "network/IRakNetInstance.h"
#include "platform/AppPlatform.h"
#include "platform/PlatformPaths.h"
#include "util/FileUtil.h"
#include "world/entity/MobCategory.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/level/biome/Biome.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

// Guards initStatics(): a second app object in the same process reuses the atlases and registries
// instead of building them again.
bool DuskvaleApp::_hasInitedStatics = false;
std::shared_ptr<TextureAtlas> DuskvaleApp::_terrainTextureAtlas;
std::shared_ptr<TextureAtlas> DuskvaleApp::_itemsTextureAtlas;

namespace {
const char* const IMAGES_FOLDER = "images/";
const char* const RESTART_MESSAGE = "This server has restarted!";
constexpr int RESTART_MESSAGE_TICKS = 200;
} // namespace

DuskvaleApp::DuskvaleApp() = default;

DuskvaleApp::~DuskvaleApp() {
    Cubeshire::teardown();
}

void DuskvaleApp::init() {
    // The data folder's own parents may be missing on a fresh account.
    std::error_code ignored;
    std::filesystem::create_directories(dataPath, ignored);
    createTree(dataPath.c_str(), PlatformPaths::SETTINGS_SUBFOLDERS, 3);
    settingsPath = PlatformPaths::getSettingsFolder(dataPath);
    Mth::init();
    if (!_hasInitedStatics) {
        _hasInitedStatics = true;
        initStatics();
    }
    initGLStates();
    Tesselator::instance.init();
    I18n::loadLanguage(platform(), "en_US");
    Cubeshire::init();
    levelStorageSource = std::make_unique<ExternalFileLevelStorageSource>(dataPath, secondaryDataPath);
    // Dereferences the static terrain atlas, so initStatics() must have run in this process.
    createRenderers();
    checkGLError("Init complete");
    updateStatusUserAttributes();
    // On a version change this calls back into onUpdatedClient() and saves the options, so it
    // belongs after the setup above.
    options.validateVersion();
    screenChooser.setScreen(ScreenChooser::START_MENU);
}

void DuskvaleApp::initStatics() {
    _terrainTextureAtlas = std::make_shared<TextureAtlas>(std::string(IMAGES_FOLDER) + "terrain.meta");
    _itemsTextureAtlas = std::make_shared<TextureAtlas>(std::string(IMAGES_FOLDER) + "items.meta");
    loadAtlas(*_terrainTextureAtlas);
    loadAtlas(*_itemsTextureAtlas);
    Material::initMaterials();
    MobCategory::initMobCategories();
    Tile::initTiles(_terrainTextureAtlas);
    Item::initItems(_itemsTextureAtlas);
    Biome::initBiomes();
    TileEntity::initTileEntities();
}

bool DuskvaleApp::loadAtlas(TextureAtlas& atlas) {
    if (platform() == nullptr) return false;
    AssetFile file = platform()->readAssetFile(atlas.getFileName());
    if (file.data == nullptr || file.size < 0) {
        std::printf("failed to load %s.\n", atlas.getFileName().c_str());
        return false;
    }
    // The copy takes an explicit length, since the bytes need no closing zero, and lets the raw
    // buffer be freed before either return below.
    const std::string text(reinterpret_cast<const char*>(file.data), static_cast<size_t>(file.size));
    delete[] file.data;
    if (atlas.loadFromText(text)) return true;
    std::printf("failed to load %s.\n", atlas.getFileName().c_str());
    return false;
}

// The terrain atlas must be loaded already: still water and flowing lava find their place in it by
// name and take UV set 0.
void DuskvaleApp::addAnimatedTextures(Textures& cache, TextureAtlas& terrain) {
    cache.addDynamicTexture(new FireTexture());
    cache.addDynamicTexture(new WaterTexture(terrain.getTextureItem("still_water").getUV(0)));
    cache.addDynamicTexture(new WaterSideTexture());
    cache.addDynamicTexture(new LavaTexture());
    cache.addDynamicTexture(new LavaSideTexture(terrain.getTextureItem("flowing_lava").getUV(0)));
}

// Builds in dependency order: the texture cache feeds the GUI, particle engine and font, and the
// font feeds the performance renderer. They get raw pointers while the unique_ptr members keep
// ownership.
void DuskvaleApp::createRenderers() {
    textures = std::make_unique<Textures>(&options, platform());
    addAnimatedTextures(*textures, *_terrainTextureAtlas);
    Gui::texturesLoaded(textures.get());
    texturesPrimed = false;

    levelRenderer = std::make_unique<LevelRenderer>(this, _terrainTextureAtlas);
    gameRenderer = std::make_unique<GameRenderer>(this);
    particleEngine = std::make_unique<ParticleEngine>(nullptr, textures.get());
    font = std::make_unique<Font>(platform(), &options, "font/default8.png", textures.get());
    perfRenderer = std::make_unique<PerfRenderer>(this, font.get());
}

void DuskvaleApp::initGLStates() {
    applyGLBaseline();
    isPowerVR = platform() != nullptr && platform()->isPowerVR();
}

void DuskvaleApp::applyGLBaseline() {
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_LIGHTING);
    glDepthFunc(GL_LEQUAL);
    glDepthRange(0.0, 1.0);
    // Low enough that the alpha test cuts out only (nearly) clear texels:
    // text turns it on everywhere and its glyph edges must stay.
    glAlphaFunc(GL_GREATER, 0.1f);
    glCullFace(GL_BACK);
    glShadeModel(GL_FLAT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    glHint(GL_FOG_HINT, GL_FASTEST);
    // Plain transparency: a source alpha of 0.25 gives a quarter of the new colour plus three
    // quarters of what is there.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    // Stencil test and polygon offset are disabled above, so their values only lie ready for a
    // pass that enables them.
    glStencilFunc(GL_EQUAL, 0, 255);
    glStencilMask(255);
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0.0f);
    glPolygonOffset(-1.0f, -1.0f);
}

void DuskvaleApp::update() {
    for (bool press : backPresses) {
        (void)press;
        handleBackNoReturn();
    }
    backPresses.clear();
    frameCount++;
    Multitouch::commit();
    Cubeshire::update();
    Mouse::reset2();
    // Runs after the base update, so the player list is not emptied in the middle of its game
    // logic. restartServer() relies on the raknetInstance null check made here.
    if (level && raknetInstance && raknetInstance->isProbablyBroken() && raknetInstance->isServer()) restartServer();
}

// Passes queued presses to the screen during level generation, the very time when handleBack(bool)
// swallows the key.
void DuskvaleApp::handleBackNoReturn() {
    if (isGeneratingLevel && screen != nullptr) screen->handleBackEvent(true);
}

// Without a level, press and release both go to the screen. Inside a level the press is swallowed
// and the release acts: it pauses the game when no screen is open.
bool DuskvaleApp::handleBack(bool isDown) {
    if (isGeneratingLevel) return true;
    if (!level) {
        if (screen != nullptr) screen->handleBackEvent(isDown);
        return true;
    }
    if (isDown) return true;
    if (screen == nullptr) {
        pauseGame(true);
        return false;
    }
    // The screen did not use the key, so an open container is closed through the player; any other
    // screen is simply removed.
    if (!screen->handleBackEvent(false)) {
        if (player != nullptr && player->containerMenu != nullptr) player->closeContainer();
        else setScreen(nullptr);
    }
    return true;
}

// The loop relies on removePlayer() shrinking level->players. Players leave before the broken flag
// is cleared and hosting starts again.
void DuskvaleApp::restartServer() {
    if (!level) return;
    while (!level->players.empty()) level->removePlayer(level->players.back());
    raknetInstance->resetIsBroken();
    gui.addMessage("server", RESTART_MESSAGE, RESTART_MESSAGE_TICKS);
    hostMultiplayer(DEFAULT_PORT);
}

bool DuskvaleApp::onLowMemory() {
    // Keeps one spare name so the next mesh still finds one at once.
    return glBufferPool.trimTo(1);
}

void DuskvaleApp::onAppResumed() {
    initGLStates();
    Tesselator::instance.init();
    Cubeshire::onAppResumed();
}

// Any id other than TERRAIN_ATLAS gives the items atlas; both are null before initStatics().
std::shared_ptr<TextureAtlas> DuskvaleApp::getTextureAtlas(int id) {
    return id != TERRAIN_ATLAS ? _itemsTextureAtlas : _terrainTextureAtlas;
}

void DuskvaleApp::teardown() {
    Cubeshire::teardown();
}
