#pragma once

#include <memory>
#include <vector>

#include "client/Cubeshire.h"

class TextureAtlas;
class Textures;

// The application the desktop platform runs: the game plus what needs a GL
// context or happens once per process (the folder tree, the sine table, the
// atlases and the static registries, the GL state, the texture cache,
// renderers and font). Per frame it handles queued back presses, commits
// multi-touch input, runs the game's frame and restarts a broken LAN host.
class DuskvaleApp : public Cubeshire {
public:
    static constexpr int TERRAIN_ATLAS = 0;
    static constexpr int ITEMS_ATLAS = 1;

    DuskvaleApp();
    ~DuskvaleApp() override;

    void init() override;
    void update() override;
    bool handleBack(bool isDown) override;
    void handleBack() override { backPresses.push_back(true); }
    void handleBackNoReturn();
    bool onLowMemory() override;
    void onAppResumed() override;
    std::shared_ptr<TextureAtlas> getTextureAtlas(int id) override;
    void teardown() override;
    void restartServer();
    void initGLStates();
    // The GL state every pass begins and ends with; set at start-up and on
    // resume.
    static void applyGLBaseline();
    // The fire, water and lava animations of the terrain atlas, into the cache.
    static void addAnimatedTextures(Textures& cache, TextureAtlas& terrain);
    void updateStats() {}

    std::vector<bool> backPresses;
    int frameCount = 0;

    static bool _hasInitedStatics;
    static std::shared_ptr<TextureAtlas> _terrainTextureAtlas;
    static std::shared_ptr<TextureAtlas> _itemsTextureAtlas;

private:
    // Builds the registries that live for the whole process, once.
    void initStatics();
    // Reads an atlas's description through the platform; false when it is
    // missing or does not parse.
    bool loadAtlas(TextureAtlas& atlas);
    void createRenderers();
};
