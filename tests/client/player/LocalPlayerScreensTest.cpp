/*
 * Opens, closes and questions the game's real player screens and checks the answers against
 * game.screen and the HUD. The fixture gives the game a platform and a temporary folder for its
 * options before a test opens a screen, and clears the current screen afterwards.
 */
#include <gtest/gtest.h>

#include "TempFolderTest.h"
#include "client/gui/screens/DeathScreen.h"
#include "client/gui/screens/InBedScreen.h"
#include "client/gui/screens/TextEditScreen.h"
#include "client/player/LocalPlayerScreens.h"
#include "client/support/WatchingGame.h"
#include "platform/DesktopAppPlatform.h"
#include "world/tile/entity/SignTileEntity.h"

namespace {

class LocalPlayerScreensTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        game.setPlatform(&platform);
        game.options.init(&game, root);
    }
    void TearDown() override {
        // The last test's screen goes while the game, its platform and the folder are still there.
        game.setScreen(nullptr);
        TempFolderTest::TearDown();
    }
    DesktopAppPlatform platform{"."};
    WatchingGame game;
    LocalPlayerScreens& screens = game.playerScreens;
};

TEST_F(LocalPlayerScreensTest, OpensTheBedAndSignScreensAndClosesWhateverIsOpen) {
    EXPECT_FALSE(screens.isScreenOpen());
    EXPECT_FALSE(screens.closeOnPlayerHurt());
    screens.openInBed();
    EXPECT_NE(dynamic_cast<InBedScreen*>(game.screen), nullptr);
    EXPECT_TRUE(screens.isScreenOpen());

    // The sign lives on the stack; closeScreen below runs before it goes out of scope.
    SignTileEntity sign;
    screens.openTextEdit(&sign);
    EXPECT_NE(dynamic_cast<TextEditScreen*>(game.screen), nullptr);

    screens.closeScreen();
    EXPECT_EQ(game.screen, nullptr);
    EXPECT_FALSE(screens.isScreenOpen());
}

TEST_F(LocalPlayerScreensTest, ReportsWhatTheCurrentScreenSaysOfHurtAndInput) {
    struct Case {
        const char* name;
        bool passEvents;
    } cases[] = {{"passing the input on", true}, {"keeping it", false}};
    for (const Case& c : cases) {
        auto* screen = new DeathScreen();
        game.setScreen(screen);
        // Set after setScreen, so the answer must be read from the screen when asked, not kept
        // from its opening.
        screen->passEvents = c.passEvents;
        EXPECT_EQ(screens.screenPassesEvents(), c.passEvents) << c.name;
        EXPECT_EQ(screens.closeOnPlayerHurt(), screen->closeOnPlayerHurt()) << c.name;
    }
}

TEST_F(LocalPlayerScreensTest, ThePlayersLinesGoToTheHud) {
    screens.showTipMessage("Tap Jump to leave the minecart");
    EXPECT_EQ(game.gui.tipText, "Tap Jump to leave the minecart");
    EXPECT_GT(game.gui.tipTicks, 0.0f);
}

} // namespace
