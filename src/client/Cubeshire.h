#pragma once

#include <memory>
#include <string>

#include "client/Options.h"
#include "client/gamemode/GameMode.h"
#include "client/gui/ScreenChooser.h"
#include "client/input/IInputHolder.h"
#include "client/input/MouseHandler.h"
#include "client/particle/ParticleEngine.h"
#include "client/sound/SoundEngine.h"
#include "network/IRakNetInstance.h"
#include "network/NetEventCallback.h"
#include "platform/App.h"

class ExternalServerFile;
class Level;
class LocalPlayer;
class TarvokConnector;
class User;

// The main game object. For now it carries the settings, the user, the
// server list and the screen facts that the application services read and
// the hooks through which they announce changes; the game itself grows it.
class Cubeshire : public App {
public:
    Cubeshire();
    ~Cubeshire() override;

    void onAppSuspended() override {}
    // The touch-screen option, or always on a device without a mouse.
    bool useTouchscreen() override;
    bool supportNonTouchscreen() const { return supportsNonTouchscreen; }

    // Reactions to option changes. Virtual so that the services can be run
    // and watched without the whole game.
    virtual void optionUpdated(const Options::Option* option, bool value);
    virtual void optionUpdated(const Options::Option* option, int value);
    virtual void optionUpdated(const Options::Option* option, float value);
    // The stored game version differed from this one.
    virtual void onUpdatedClient(int prevMajor, int prevMinor, int prevPatch, int prevBeta);

    bool isCreativeMode() const { return creativeMode; }
    // Every local game is hosted, so a network handler is set while playing.
    bool isOnline() const { return netCallback != nullptr; }

    int width = 1;
    int height = 1;
    Options options;
    std::shared_ptr<TarvokConnector> connector;
    std::unique_ptr<User> user;
    bool supportsNonTouchscreen = false;
    float pixelsPerMillimeter = 1.0f;
    float invPixelsPerMillimeter = 1.0f;
    float guiPixelsPerMillimeter = 1.0f;
    float invGuiPixelsPerMillimeter = 1.0f;
    std::string dataPath;
    std::string settingsPath;
    std::shared_ptr<ExternalServerFile> externalServers;

    std::unique_ptr<SoundEngine> soundEngine;
    std::unique_ptr<GameMode> gameMode;
    std::unique_ptr<ParticleEngine> particleEngine;
    ScreenChooser screenChooser{this};
    MouseHandler mouseHandler;
    std::unique_ptr<IRakNetInstance> raknetInstance;
    std::unique_ptr<NetEventCallback> netCallback;
    Level* level = nullptr;         // owned; freed when the world is left
    LocalPlayer* player = nullptr;  // the level holds it as one of its entities
    std::unique_ptr<IInputHolder> inputHolder;
    bool creativeMode = false;
};
