/*
 * Checks which layers of a frame FrameLayers::of switches on for a given state. The level needs to
 * be ready and to have no screen open that hides the game; the HUD needs the level layer and
 * hideGui off.
 */
#include <gtest/gtest.h>

#include "client/renderer/FrameLayers.h"

namespace {

TEST(FrameLayersTest, AScreenThatHidesTheGameTakesTheWorldAndTheHudAway) {
    struct Case {
        const char* name;
        bool levelReady, screenOpen, screenShowsGame, hideGui;
        bool level, hud;
    };
    // The flags are levelReady, screenOpen, screenShowsGame and hideGui, then the wanted level and
    // hud. For example true, true, false, false is an open screen that hides the game, so both
    // layers go, although hideGui is off.
    const Case cases[] = {
        {"in play", true, false, true, false, true, true},
        {"in play, HUD hidden", true, false, true, true, true, false},
        {"a screen over the game", true, true, true, false, true, true},
        {"a screen over the game, HUD hidden", true, true, true, true, true, false},
        {"a screen that hides the game", true, true, false, false, false, false},
        {"a screen that hides the game, HUD hidden", true, true, false, true, false, false},
        // Without a screen nothing asks the screen's wish, whatever it held.
        {"no screen", true, false, false, false, true, true},
        {"no level yet", false, true, true, false, false, false},
        {"no level and no screen", false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        FrameLayers::State state;
        state.levelReady = c.levelReady;
        state.screenOpen = c.screenOpen;
        state.screenShowsGame = c.screenShowsGame;
        state.hideGui = c.hideGui;
        const FrameLayers::Layers layers = FrameLayers::of(state);
        EXPECT_EQ(layers.level, c.level) << c.name;
        EXPECT_EQ(layers.hud, c.hud) << c.name;
    }
}

} // namespace
