#pragma once

#include "TempFolderTest.h"
#include "client/gui/Gui.h"
#include "client/support/WatchingGame.h"
#include "network/IRakNetInstance.h"
#include "platform/DesktopAppPlatform.h"

// The desktop platform as most GUI tests need it.
class PlainPlatform : public DesktopAppPlatform {
public:
    PlainPlatform() : DesktopAppPlatform(".") {}
};

// A game object with its options in a fresh settings folder, on an
// 854 × 480 window at two pixels a GUI unit, so an installed screen is
// 427 × 240 units. The platform is the test's choice. The network session
// does nothing, so a screen that starts LAN discovery sends no ping.
template <typename Platform = PlainPlatform>
class GuiGameTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        game.setPlatform(&platform);
        game.options.init(&game, root);
        game.supportsNonTouchscreen = true;
        game.width = 854;
        game.height = 480;
        game.raknetInstance = std::make_unique<IRakNetInstance>();
        savedScale = Gui::GuiScale;
        Gui::GuiScale = 2.0f;
        Gui::InvGuiScale = 0.5f;
    }
    void TearDown() override {
        game.setScreen(nullptr);
        game.connector.reset();
        Gui::GuiScale = savedScale;
        Gui::InvGuiScale = 1.0f / savedScale;
        TempFolderTest::TearDown();
    }
    // Installs the screen (the game owns it from now on) and returns it.
    template <typename T>
    T* open(T* screen) {
        game.setScreen(screen);
        return screen;
    }
    template <typename T>
    bool showing() const {
        return dynamic_cast<T*>(game.screen) != nullptr;
    }

    Platform platform;
    WatchingGame game;
    float savedScale = 1.0f;
};
