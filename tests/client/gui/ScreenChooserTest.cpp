/*
 * Checks the mapping from screen ids to screen classes, and how a chosen screen is installed in
 * the game. createScreen only builds a screen and leaves it to the caller to delete, while
 * setScreen changes game.screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "client/Cubeshire.h"
#include "client/gui/ScreenChooser.h"
#include "client/gui/screens/ChatScreen.h"
#include "client/gui/screens/CreativeInventoryScreen.h"
#include "client/gui/screens/PauseScreen.h"
#include "client/gui/screens/touch/IngameBlockSelectionScreen.h"
#include "client/gui/screens/touch/JoinGameScreen.h"
#include "client/gui/screens/touch/SelectWorldScreen.h"
#include "client/gui/screens/touch/StartMenuScreen.h"

namespace {

// Owns the new screen for the length of the call, so nothing leaks. A null result also gives
// false, which means that false does not tell a wrong class from no screen at all.
template <typename T>
bool makes(ScreenChooser& chooser, int id) {
    std::unique_ptr<Screen> s(chooser.createScreen(id));
    return dynamic_cast<T*>(s.get()) != nullptr;
}

TEST(ScreenChooserTest, EachIdMakesItsScreen) {
    Cubeshire game;
    ScreenChooser chooser(&game);
    EXPECT_TRUE(makes<Touch::StartMenuScreen>(chooser, ScreenChooser::START_MENU));
    EXPECT_TRUE(makes<Touch::JoinGameScreen>(chooser, ScreenChooser::JOIN_GAME));
    EXPECT_TRUE(makes<Touch::SelectWorldScreen>(chooser, ScreenChooser::SELECT_WORLD));
    EXPECT_TRUE(makes<ChatScreen>(chooser, ScreenChooser::CHAT));
    // Both ids make the same class, so the screens are kept here to compare their alternative
    // flag.
    std::unique_ptr<Screen> pause(chooser.createScreen(ScreenChooser::PAUSE));
    std::unique_ptr<Screen> other(chooser.createScreen(ScreenChooser::PAUSE_ALTERNATIVE));
    ASSERT_NE(dynamic_cast<PauseScreen*>(pause.get()), nullptr);
    ASSERT_NE(dynamic_cast<PauseScreen*>(other.get()), nullptr);
    EXPECT_FALSE(static_cast<PauseScreen*>(pause.get())->alternative);
    EXPECT_TRUE(static_cast<PauseScreen*>(other.get())->alternative);
    // The inventory follows the game type.
    EXPECT_TRUE(makes<Touch::IngameBlockSelectionScreen>(chooser, ScreenChooser::INVENTORY));
    // The game type is read when the screen is created: the same chooser and id now give another
    // class.
    game.creativeMode = true;
    EXPECT_TRUE(makes<CreativeInventoryScreen>(chooser, ScreenChooser::INVENTORY));
    // Ids without a screen give null, including a negative one and one far too large.
    for (int id : {0, 8, -1, 100}) EXPECT_EQ(std::unique_ptr<Screen>(chooser.createScreen(id)), nullptr) << id;
}

TEST(ScreenChooserTest, AnIdOutsideTheTableClosesTheCurrentScreen) {
    Cubeshire game;
    game.screenChooser.setScreen(ScreenChooser::CHAT);
    ASSERT_NE(dynamic_cast<ChatScreen*>(game.screen), nullptr);
    // Installing the screen also links it to its game.
    EXPECT_EQ(game.screen->cubeshire, &game);
    game.screenChooser.setScreen(ScreenChooser::NONE);
    EXPECT_EQ(game.screen, nullptr);
}

} // namespace
