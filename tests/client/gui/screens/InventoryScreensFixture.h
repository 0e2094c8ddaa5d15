#pragma once

#include <string>
#include <vector>

#include "client/Config.h"
#include "client/gui/Gui.h"
#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "client/input/Keyboard.h"
#include "client/input/Mouse.h"
#include "client/support/ModeWorld.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

namespace inventoryscreens {

// The stone world of the game-mode tests with a local player, in an
// 854 × 480 window at two pixels a GUI unit (a 427 × 240 screen) and the
// desktop hotbar of nine slots. Input goes through the game's own pass, so
// a screen that closes itself is deleted only after its event.
class InventoryScreensTest : public ModeWorldTest {
protected:
    void SetUp() override {
        ModeWorldTest::SetUp();
        savedScale = Gui::GuiScale;
        Gui::GuiScale = 2.0f;
        Gui::InvGuiScale = 0.5f;
        game.width = 854;
        game.height = 480;
        game.supportsNonTouchscreen = true;
        game.gui.onConfigChanged(Config{});
        Mouse::reset();
        Keyboard::reset();
    }
    void TearDown() override {
        game.setScreen(nullptr);
        Gui::GuiScale = savedScale;
        Gui::InvGuiScale = 1.0f / savedScale;
        Mouse::reset();
        Keyboard::reset();
        ModeWorldTest::TearDown();
    }

    template <class S>
    S* open(S* screen) {
        game.setScreen(screen);
        return screen;
    }
    Inventory& inventory() { return *player->inventory; }
    // Stores a copy of the stack in a raw inventory slot.
    void store(int slot, const ItemInstance& stack) {
        ItemInstance copy = stack;
        inventory().setItem(slot, &copy);
    }
    // A left press and release at a point in GUI units, through one input pass.
    void clickAt(int x, int y) {
        pressAt(x, y);
        releaseAt(x, y);
    }
    void pressAt(int x, int y) {
        Mouse::feed(1, 1, x * 2, y * 2);
        game.tickInput();
    }
    void releaseAt(int x, int y) {
        Mouse::feed(1, 0, x * 2, y * 2);
        game.tickInput();
    }
    void click(const Button& b) { clickAt(b.x + b.width / 2, b.y + b.height / 2); }
    void key(int code) {
        Keyboard::feed(static_cast<unsigned char>(code), 1);
        Keyboard::feed(static_cast<unsigned char>(code), 0);
        game.tickInput();
    }
    std::vector<std::string> uiSounds() const {
        std::vector<std::string> out;
        for (const std::string& s : sound->played) {
            if (s.rfind("ui ", 0) == 0) out.push_back(s);
        }
        return out;
    }
    static bool listed(const Screen& screen, const Button& b) {
        for (const Button* listedButton : screen.buttons) {
            if (listedButton == &b) return true;
        }
        return false;
    }

    float savedScale = 1.0f;
};

} // namespace inventoryscreens
