#pragma once

#include <memory>
#include <string>

#include "client/Options.h"
#include "platform/App.h"

class ExternalServerFile;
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
};
