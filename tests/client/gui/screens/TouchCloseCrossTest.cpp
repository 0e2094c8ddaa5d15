#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/gui/screens/ChestScreen.h"
#include "client/gui/screens/FurnaceScreen.h"
#include "client/gui/screens/InventoryWorld.h"
#include "client/gui/screens/WorkbenchScreen.h"
#include "client/input/IInputHolder.h"
#include "client/input/KeyboardPadInput.h"
#include "client/input/Mouse.h"
#include "client/input/Multitouch.h"
#include "client/input/TouchscreenInput.h"
#include "client/support/LetGoOfPointers.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/FurnaceTileEntity.h"

// The close cross of a container screen lies over the corner button of
// the controls (the one that opens the chat), of the touch controls and of
// the desktop's alike. A finger or a click that closes the screen there
// must close it and nothing more.
namespace {

class TouchCloseCrossTest : public InventoryWorldTest {
protected:
    void SetUp() override {
        InventoryWorldTest::SetUp();
        letGoOfPointers();
        game.pixelsPerMillimeter = 10.0f;
        // A desktop, where the touch controls are an option.
        game.supportsNonTouchscreen = true;
        game.options.useTouchscreen = true;
        game._reloadInput();
        ASSERT_EQ(player->input, game.inputHolder->getMoveInput());
        level->setTileAndData(4, GROUND, 4, Tile::chest->id, 0, 3);
        level->setTileAndData(6, GROUND, 4, Tile::furnace->id, 2, 3);
        chest = static_cast<ChestTileEntity*>(level->getTileEntity(4, GROUND, 4));
        furnace = static_cast<FurnaceTileEntity*>(level->getTileEntity(6, GROUND, 4));
        ASSERT_NE(chest, nullptr);
        ASSERT_NE(furnace, nullptr);
    }
    void TearDown() override {
        letGoOfPointers();
        game.setScreen(nullptr);
        player->input = nullptr;
        game.inputHolder.reset();
        InventoryWorldTest::TearDown();
    }
    // A finger as a touch platform reports it: to the screens as the mouse
    // and to the controls as pointer 0.
    static void finger(int state, int x, int y) {
        Mouse::feed(1, state, x, y);
        Multitouch::feed(1, state, x, y, 0);
    }
    // One frame with one tick, in the game's order: the touches of the
    // frame, the input pass (the open screen takes its events), the
    // player's step (the controls' tick), the tick's reset.
    void frame() {
        Multitouch::commit();
        game.tickInput();
        player->aiStep();
        Multitouch::reset();
        Multitouch::resetThisUpdate();
    }
    int clicks() const {
        int n = 0;
        for (const std::string& s : sound->played) n += s.find("random.click") != std::string::npos ? 1 : 0;
        return n;
    }

    ChestTileEntity* chest = nullptr;
    FurnaceTileEntity* furnace = nullptr;
};

TEST_F(TouchCloseCrossTest, AFingerOnTheCrossClosesTheContainerAndOpensNothing) {
    struct Case {
        const char* name;
        std::function<void()> open;
        bool oneFrame; // pressed and let go within one frame
        bool touch = true; // else the mouse, over the desktop's chat corner
    };
    LocalPlayer* p = player.get();
    const auto openChest = [&] { p->openContainer(chest); };
    const auto openFurnace = [&] { p->openFurnace(furnace); };
    const auto openBench = [&] { game.setScreen(new WorkbenchScreen(3)); };
    const Case cases[] = {
        {"chest", openChest, false},
        {"chest, a quick tap", openChest, true},
        {"furnace", openFurnace, false},
        {"workbench", openBench, false},
        {"workbench, a quick tap", openBench, true},
        {"chest, with the mouse", openChest, false, false},
        {"workbench, a quick click", openBench, true, false},
    };
    for (const Case& c : cases) {
        game.options.useTouchscreen = c.touch;
        game._reloadInput();
        sound->played.clear();
        c.open();
        ASSERT_NE(game.screen, nullptr) << c.name;
        const Screen* opened = game.screen;
        // The middle of the cross, in window pixels (two a GUI unit).
        const Button* cross = nullptr;
        for (const Button* b : opened->buttons) {
            if (b->x == opened->width - 19 && b->y == 0) cross = b;
        }
        ASSERT_NE(cross, nullptr) << c.name;
        const int x = (cross->x + cross->width / 2) * 2, y = (cross->y + cross->height / 2) * 2;
        IMoveInput* move = game.inputHolder->getMoveInput();
        auto* touch = dynamic_cast<TouchscreenInput*>(move);
        auto* desktop = dynamic_cast<KeyboardPadInput*>(move);
        ASSERT_TRUE(c.touch ? touch != nullptr : desktop != nullptr) << c.name;
        RectangleArea corner = c.touch ? *touch->getPauseRectangleArea() : desktop->getPauseTouchArea();
        ASSERT_TRUE(corner.isInside(static_cast<float>(x), static_cast<float>(y)))
            << c.name << ": the cross lies on the corner button";

        finger(1, x, y);
        if (!c.oneFrame) {
            frame();
            EXPECT_EQ(game.screen, opened) << c.name << ": a press alone closes nothing";
        }
        finger(0, x, y);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(game.screen, nullptr) << c.name << ": the screen closed, and no other opened";
        EXPECT_EQ(clicks(), 1) << c.name << ": the cross's own click only";
        game.setScreen(nullptr);
    }
}

TEST_F(TouchCloseCrossTest, APressBegunOverAContainerOpensNothingWhenLetGoAfterItClosed) {
    // The screen goes while the cross is still held down (the player is
    // hurt): the press was the screen's, and letting go over the chat
    // corner opens nothing either.
    struct Case {
        const char* name;
        bool touch;
    };
    const Case cases[] = {{"touch", true}, {"mouse", false}};
    for (const Case& c : cases) {
        game.options.useTouchscreen = c.touch;
        game._reloadInput();
        sound->played.clear();
        player->health = 20;
        player->invulnerableTicks = 0;
        player->openContainer(chest);
        ASSERT_NE(game.screen, nullptr) << c.name;
        const int x = (game.screen->width - 10) * 2, y = 10 * 2;
        finger(1, x, y);
        frame();
        ASSERT_NE(game.screen, nullptr) << c.name << ": a press alone closes nothing";
        ASSERT_TRUE(player->hurt(nullptr, 2)) << c.name;
        EXPECT_EQ(game.screen, nullptr) << c.name << ": a hurt player's container closes";
        // Held on over the controls for a few ticks, then let go.
        for (int i = 0; i < 3; ++i) frame();
        finger(0, x, y);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(game.screen, nullptr) << c.name << ": no chat after the let-go";
        EXPECT_EQ(clicks(), 0) << c.name;
        game.setScreen(nullptr);
    }
}

} // namespace
