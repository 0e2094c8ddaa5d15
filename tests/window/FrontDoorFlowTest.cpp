#include "window/GameFlowTest.h"

// A new player's first visit: the title, the play screen, a new survival
// world, the game menu, back to the title, the world in the list, and
// deleting it.
namespace {

constexpr GameFlowTest::Point FirstRowDeleteIcon{775, 143};
constexpr GameFlowTest::Point ConfirmDelete{234, 329};
} // namespace

class FrontDoorFlowTest : public GameFlowTest {};

TEST_F(FrontDoorFlowTest, ANewWorldIsMadePlayedLeftListedAndDeleted) {
    makeWorld("flow", true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForHearts("flow-world.png")) << "the HUD's hearts over the new world\n" << game->output();
    ASSERT_TRUE(std::filesystem::exists(dataFolder() + "/cubeshireWorlds/My World/level.dat")) << "saved on the disk";

    ASSERT_TRUE(WindowTools::key(window, "Escape"));
    ASSERT_TRUE(waitFor("flow-pause.png", 50, 345, 370, 405, [](const Region& r) { return buttonGrey(r); }))
        << "the game menu's Quit to title";
    click(PauseQuitButton);
    ASSERT_TRUE(waitFor("flow-title-again.png", 0, 0, 854, 60, [](const Region& r) { return r.distinctColours > 20; }));
    // The title's Play button (its face) is back before it is clicked.
    ASSERT_TRUE(waitFor("flow-title-again.png", 290, 280, 560, 350, buttonGrey));
    click(TitlePlayButton);
    ASSERT_TRUE(waitFor("flow-play-listed.png", 40, 100, 800, 185, buttonGrey)) << "the world's row in the list";

    click(PlayEditButton);
    ASSERT_TRUE(waitFor("flow-play-edit.png", 765, 135, 785, 152,
                        [](const Region& r) { return r.red > 1.5 * r.green; }))
        << "the row's red delete icon";
    click(FirstRowDeleteIcon);
    ASSERT_TRUE(waitFor("flow-confirm.png", 60, 300, 410, 360, buttonGrey)) << "the confirmation's Delete button";
    click(ConfirmDelete);
    ASSERT_TRUE(waitFor("flow-play-deleted.png", 40, 100, 800, 185, darkGrey)) << "the row is gone";
    EXPECT_FALSE(std::filesystem::exists(dataFolder() + "/cubeshireWorlds/My World")) << "and the world is gone from the disk";

    closeGame();
}
