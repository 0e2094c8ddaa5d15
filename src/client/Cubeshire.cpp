#include "client/Cubeshire.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>

#include <epoxy/gl.h>

#include "client/ExternalServerFile.h"
#include "client/User.h"
#include "client/gamemode/GameMode.h"
#include "client/gui/Screen.h"
#include "client/input/ControllerTurnInput.h"
#include "client/input/CustomInputHolder.h"
#include "client/input/IBuildInput.h"
#include "client/input/KeyboardPadInput.h"
#include "client/input/TouchInputHolder.h"
#include "client/particle/ParticleEngine.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/GLBufferPool.h"
#include "client/renderer/GameRenderer.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/PerfRenderer.h"
#include "client/renderer/Font.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/tileentity/TileEntityRenderDispatcher.h"
#include "client/renderer/texture/Textures.h"
#include "client/sound/SoundEngine.h"
#include "math/Random.h"
#include "network/CommandServer.h"
#include "network/NetEventCallback.h"
#include "network/RakNetInstance.h"
#include "network/ServerSideNetworkHandler.h"
#include "online/TarvokConnector.h"
#include "platform/AppPlatform.h"
#include "util/CMutex.h"
#include "util/CThread.h"
#include "util/Clock.h"
#include "util/SharedConstants.h"
#include "world/entity/MobFactory.h"
#include "world/level/Level.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"

const char* const Cubeshire::progressMessages[PROGRESS_MESSAGE_COUNT] = {
    "Locating server", "Building terrain", "Preparing", "Saving chunks", "Waiting for Cubeshire Havens"};

namespace {
constexpr float TICKS_PER_SECOND = 20.0f;
constexpr float SOUND_DISTANCE = 20.0f;

// The GUI scale for a window width: larger screens get larger pixels.
float guiScaleFor(int width, bool hasPlatform, float pixelsPerMillimeter) {
    if (width >= 1000) {
        if (!hasPlatform) return 4.0f;
        return (pixelsPerMillimeter > 15.0f || std::isnan(pixelsPerMillimeter)) ? 6.0f : 4.0f;
    }
    if (width >= 800) return 3.0f;
    if (width >= 400) return 2.0f;
    return 1.0f;
}
} // namespace

Cubeshire::Cubeshire()
    : screenChooser(this), gui(this), timer(TICKS_PER_SECOND) {
    raknetInstance = std::make_unique<RakNetInstance>();
    soundEngine = std::make_unique<SoundEngine>(SOUND_DISTANCE);
    soundEngine->init(this, &options);
    frameMutex = std::make_unique<CMutex>();
}

Cubeshire::~Cubeshire() {
    // A preparation thread still running uses this object: it is joined
    // before any member goes.
    levelPrepThread.reset();
}

void Cubeshire::init() {
    loadOrMakeClientId();
    AppPlatform* p = platform();
    supportsNonTouchscreen = p == nullptr || !p->supportsTouchscreen();
    // The defaults are taken now so that the touch-screen default sees
    // whether this device has a mouse.
    options.init(this, settingsPath);
    options.update();
    externalServers = std::make_shared<ExternalServerFile>(settingsPath);
    externalServers->load();
    user = std::make_unique<User>(options.username, "");
    setIsCreativeMode(false);
    _reloadInput();
    setSize(width, height);
    connector = std::make_shared<TarvokConnector>(this, p != nullptr ? p->getLoginInformation() : LoginInformation());
    refreshStoredLogin();
}

void Cubeshire::loadOrMakeClientId() {
    const std::string path = settingsPath + "/clientId.txt";
    int id = 0;
    if (FILE* in = std::fopen(path.c_str(), "r")) {
        // Read as text: a number out of an int's range counts as no id.
        char text[32] = {};
        if (std::fgets(text, sizeof(text), in) != nullptr) {
            char* end = nullptr;
            errno = 0;
            const long long value = std::strtoll(text, &end, 10);
            if (end != text && errno == 0 && value >= INT32_MIN && value <= INT32_MAX) id = static_cast<int>(value);
        }
        std::fclose(in);
    }
    if (id == 0) {
        FILE* out = std::fopen(path.c_str(), "w");
        if (out == nullptr) {
            clientId = 0;
            return;
        }
        // Worked in unsigned 32-bit arithmetic: the bits are those of the
        // shifts and products, without signed overflow.
        const uint32_t t = static_cast<uint32_t>(getRawTimeS());
        Random random(static_cast<int>(t * 1000u));
        const uint32_t high = (random.genrand_int32() << 7) & ~0xffu;
        const uint32_t low = (0u - 24u * t) & 0xffu;
        id = static_cast<int>(high + low);
        std::fprintf(out, "%d", id);
        std::fclose(out);
    }
    clientId = id;
}

void Cubeshire::refreshStoredLogin() {
    connector->startSessionRefresh([this] {
        if (platform() != nullptr)
            platform()->statsTrackData("login", "{\"new_registration\": false, \"automatic_login\": true}");
    });
}

void Cubeshire::_reloadInput() {
    inputHolder.reset();
    // The hotbar's slots follow the kind of input, and the touch pad is laid
    // out beside the hotbar it will share the screen with.
    gui.onConfigChanged(createConfig(this));
    if (useTouchscreen()) {
        inputHolder = std::make_unique<TouchInputHolder>(this);
    } else {
        inputHolder = std::make_unique<CustomInputHolder>(new KeyboardPadInput(this, &options),
                                                          new ControllerTurnInput(), new IBuildInput());
    }
    mouseHandler.setTurnInput(inputHolder->getTurnInput());
    if (level && player != nullptr) player->input = inputHolder->getMoveInput();
}

void Cubeshire::reloadOptions() {
    options.update();
    options.save();
    const bool touch = useTouchscreen();
    const bool changed = options.useTouchscreen != touch;
    options.useTouchscreen = touch;
    options.save();
    if (changed || !inputHolder) _reloadInput();
    if (user) user->name = options.username;
}

void Cubeshire::windowExposed() {
    if (levelRenderer) levelRenderer->windowExposed();
}

void Cubeshire::setSize(int w, int h) {
    isLowPowerTablet(1);
    width = w != 0 ? w : 240;
    height = h != 0 ? h : 140;
    AppPlatform* p = platform();
    const float scale = guiScaleFor(width, p != nullptr, p != nullptr ? p->getPixelsPerMillimeter() : 0.0f);
    Gui::GuiScale = scale;
    Gui::InvGuiScale = 1.0f / scale;
    if (p != nullptr) setDensity(options.pixelsPerMillimeter);
    const Config config = createConfig(this);
    gui.onConfigChanged(config);
    if (screen != nullptr) {
        screen->setSize(static_cast<int>(width * Gui::InvGuiScale), static_cast<int>(height * Gui::InvGuiScale));
        screen->setupPositions();
    }
    if (inputHolder) inputHolder->onConfigChanged(config);
}

void Cubeshire::setDensity(float value) {
    pixelsPerMillimeter = value;
    invPixelsPerMillimeter = 1.0f / value;
    guiPixelsPerMillimeter = value * Gui::InvGuiScale;
    invGuiPixelsPerMillimeter = 1.0f / guiPixelsPerMillimeter;
}

void Cubeshire::teardown() {
    // The world goes first, the way leaving does it: its preparation thread
    // is joined, nothing draws or listens to it any more, it is saved and
    // freed. Only then go the network objects and the renderers.
    levelPrepThread.reset();
    isGeneratingLevel = false;
    if (raknetInstance) raknetInstance->disconnect();
    detachLevel();
    if (level) {
        saveLevel();
        freeLevel();
    }
    if (screen != nullptr) screen->removed();
    screen = nullptr;
    screenHolder.reset();
    delete pendingScreen;
    pendingScreen = nullptr;
    hasPendingScreen = false;
    raknetInstance.reset();
    levelRenderer.reset();
    gameRenderer.reset();
    particleEngine.reset();
    soundEngine.reset();
    gameMode.reset();
    font.reset();
    textures.reset();
    connector.reset();
    user.reset();
    inputHolder.reset();
    mouseHandler.setTurnInput(nullptr);
    levelStorageSource.reset();
    perfRenderer.reset();
    commandServer.reset();
    MobFactory::getStaticTestMob(0, nullptr);
    // Both dispatchers hold the texture cache freed above.
    EntityRenderDispatcher::destroy();
    TileEntityRenderDispatcher::destroy();
}

bool Cubeshire::isLevelGenerated() const {
    return level && levelGenerated;
}

bool Cubeshire::showsWorld() const {
    return isLevelGenerated() && (screen == nullptr || screen->renderGameBehind());
}

bool Cubeshire::isOnline() const {
    return netCallback != nullptr;
}

bool Cubeshire::isOnlineClient() const {
    return level && level->isClientSide;
}

std::string Cubeshire::getProgressMessage() const {
    const int id = progressStatusId;
    return id >= 0 && id < PROGRESS_MESSAGE_COUNT ? progressMessages[id] : "";
}

bool Cubeshire::useTouchscreen() {
    return options.getBooleanValue(&Options::Option::USE_TOUCHSCREEN) || !supportsNonTouchscreen;
}

std::shared_ptr<TextureAtlas> Cubeshire::getTextureAtlas(int) {
    return nullptr;
}

void Cubeshire::setTextboxText(const std::string& text) {
    if (screen != nullptr) screen->setTextboxText(text);
}

void Cubeshire::audioEngineOn() {
    if (soundEngine) soundEngine->enable(true);
}

void Cubeshire::audioEngineOff() {
    if (soundEngine) soundEngine->enable(false);
}

void Cubeshire::onAppSuspended() {
    if (textures) textures->clear(false);
    glBufferPool.trim();
}

void Cubeshire::onAppResumed() {
    onAppSuspended();
    texturesPrimed = false;
}

void Cubeshire::grabMouse() {
    if (mouseGrabbed) return;
    mouseGrabbed = true;
    mouseHandler.grab();
}

void Cubeshire::releaseMouse() {
    if (!mouseGrabbed) return;
    if (player != nullptr) player->releaseAllKeys();
    mouseGrabbed = false;
    mouseHandler.release();
}

bool Cubeshire::isLowPowerTablet(int n) {
    if (n == 1) {
        if (platform() != nullptr) platform()->getPlatformStringVar(0);
        std::puts("Cubeshire::isLowPowerTablet - not implemented");
    }
    return false;
}

bool Cubeshire::transformResolution(int*, int*) {
    isLowPowerTablet(1);
    return false;
}

void Cubeshire::updateStatusUserAttributes() {
    if (platform() == nullptr) return;
    const GLubyte* vendor = glGetString(GL_VENDOR);
    const GLubyte* renderer = glGetString(GL_RENDERER);
    platform()->updateStatsUserData(vendor != nullptr ? reinterpret_cast<const char*>(vendor) : "",
                                    renderer != nullptr ? reinterpret_cast<const char*>(renderer) : "");
}

void Cubeshire::lockForControl() {
    frameMutex->lock();
}

void Cubeshire::unlockControl() {
    frameMutex->unlock();
}

void Cubeshire::optionUpdated(const Options::Option* option, bool value) {
    if (option == &Options::Option::SERVER_VISIBLE) {
        if (auto* server = dynamic_cast<ServerSideNetworkHandler*>(netCallback.get())) server->allowIncomingConnections(value);
    } else if (option == &Options::Option::GRAPHICS) {
        if (levelRenderer) levelRenderer->allChanged();
        if (gameRenderer) gameRenderer->itemInHandRenderer->onAppSuspended();
    } else if (option == &Options::Option::LEFT_HANDED || option == &Options::Option::USE_TOUCH_JOYPAD ||
               option == &Options::Option::USE_TOUCHSCREEN) {
        _reloadInput();
    }
}

void Cubeshire::optionUpdated(const Options::Option* option, int) {
    if (option == &Options::Option::RENDER_DISTANCE && levelRenderer) levelRenderer->allChanged();
}

void Cubeshire::optionUpdated(const Options::Option* option, float value) {
    if (option != &Options::Option::PIXELS_PER_MILLIMETER) return;
    setDensity(value);
    const Config config = createConfig(this);
    gui.onConfigChanged(config);
    if (inputHolder) inputHolder->onConfigChanged(config);
}

void Cubeshire::onUpdatedClient(int prevMajor, int prevMinor, int prevPatch, int) {
    if (SharedConstants::getVersionCode(prevMajor, prevMinor, prevPatch, 0) < SharedConstants::getVersionCode(0, 8, 1, 0) &&
        levelStorageSource)
        levelStorageSource->clearCache();
}
