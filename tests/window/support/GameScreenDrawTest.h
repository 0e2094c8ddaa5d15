#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/Cubeshire.h"
#include "client/I18n.h"
#include "client/gui/Gui.h"
#include "window/support/GuiDrawTest.h"

// A game object with the generated assets' textures, font and texts on an
// 854 × 480 window at two pixels a GUI unit, for drawing its screens as the
// frame draws them. Its settings live in a fresh temporary folder.
class GameScreenDrawTest : public GuiDrawTest {
protected:
    void SetUp() override {
        GuiDrawTest::SetUp();
        if (HasFatalFailure()) return;
        char folder[] = "/tmp/cubeshire-screens-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        settings = folder;
        I18n::loadLanguage(platform.get(), "en_US");
        game.setPlatform(platform.get());
        game.options.init(&game, settings);
        game.supportsNonTouchscreen = true;
        game.width = gl.width;
        game.height = gl.height;
        game.textures = std::move(textures);
        game.font = std::move(font);
        savedScale = Gui::GuiScale;
        Gui::GuiScale = Scale;
        Gui::InvGuiScale = 1.0f / Scale;
    }
    void TearDown() override {
        game.setScreen(nullptr);
        game.font.reset();
        game.textures.reset();
        std::error_code ignored;
        std::filesystem::remove_all(settings, ignored);
        Gui::GuiScale = savedScale;
        Gui::InvGuiScale = 1.0f / savedScale;
        GuiDrawTest::TearDown();
    }
    // Installs the screen (the game owns it) and returns it.
    template <typename T>
    T* open(T* screen) {
        game.setScreen(screen);
        return screen;
    }
    void draw(Screen& screen) {
        glClear(GL_COLOR_BUFFER_BIT);
        screen.render(0, 0, 0.0f);
    }

    Cubeshire game;
    std::string settings;
    float savedScale = 1.0f;
};
