/*
 * Tests the pause screen over a real level: its layout in both forms, the list of players and
 * where its buttons lead. The player list is driven by changing the level's players and ticking,
 * since the screen rebuilds its rows on a tick. The fixture fixes the window size and the global
 * GUI scale, because the expected positions follow from a width of 427 units.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/gui/Gui.h"
#include "client/gui/components/Label.h"
#include "client/gui/components/PackedScrollContainer.h"
#include "client/gui/components/TButton.h"
#include "client/gui/screens/OptionsScreen.h"
#include "client/gui/screens/PauseScreen.h"
#include "client/support/ModeWorld.h"
#include "world/entity/player/RemotePlayer.h"

namespace {

// The pause screen over a world, on an 854 × 480 window at two pixels a
// unit: 427 × 240 GUI units.
class PauseScreenTest : public ModeWorldTest {
protected:
    void SetUp() override {
        ModeWorldTest::SetUp();
        player->name = "Tester";
        game.width = 854;
        game.height = 480;
        savedScale = Gui::GuiScale;
        Gui::GuiScale = 2.0f;
        Gui::InvGuiScale = 0.5f;
    }
    void TearDown() override {
        // The screen goes first, while the level it shows still exists.
        game.setScreen(nullptr);
        // The level's list holds bare pointers, and visitors made by a test are already destroyed
        // when its body ends. Emptying the list keeps the base's cleanup from following them.
        level->players.clear();
        Gui::GuiScale = savedScale;
        Gui::InvGuiScale = 1.0f / savedScale;
        ModeWorldTest::TearDown();
    }
    PauseScreen* open(bool alternative) {
        auto* screen = new PauseScreen(alternative);
        game.setScreen(screen);
        return screen;
    }
    // The caller owns the visitor; putting it into the level's list does not change that, so it
    // must live as long as the screen may tick.
    std::unique_ptr<RemotePlayer> visitor(const std::string& name) {
        auto p = std::make_unique<RemotePlayer>(level.get(), false);
        p->name = name;
        return p;
    }
    // The names and colours of the list's rows.
    static std::vector<std::pair<std::string, unsigned>> rows(const PauseScreen& screen) {
        std::vector<std::pair<std::string, unsigned>> out;
        for (const auto& row : screen.playerList->children) {
            // Each row is a container whose first child is the name's label. The casts are
            // unchecked, so a change in how rows are built has to be followed here.
            const auto& label = static_cast<const Label&>(*static_cast<GuiElementContainer&>(*row).children[0]);
            out.emplace_back(label.getText(), static_cast<unsigned>(label.color));
        }
        return out;
    }

    float savedScale = 1.0f;
};

TEST_F(PauseScreenTest, BothFormsLayOutThreeButtonsTheTitleAndThePlayerList) {
    for (bool alternative : {false, true}) {
        PauseScreen* screen = open(alternative);
        // The quit and copy button is created and placed, as the table below shows, but it is left
        // out of the buttons that can be clicked.
        ASSERT_EQ(screen->buttons.size(), 3u);
        EXPECT_EQ(screen->buttons[0], screen->backButton.get());
        EXPECT_EQ(screen->buttons[1], screen->optionsButton.get());
        EXPECT_EQ(screen->buttons[2], screen->quitButton.get());
        // A twentieth of the width is 21 after rounding down. The buttons then run from 21 to 189
        // and the list from 238 to 406, each 168 wide with a margin of 21 to its side of the
        // screen. The hidden fourth button is centred, at (427 - 168) / 2 = 129.
        const int a = 427 / 20;
        struct Place {
            const char* name;
            const GuiElement& element;
            int x, y, w;
        } places[] = {
            {"back", *screen->backButton, a, 48, 8 * a},
            {"options", *screen->optionsButton, a, 80, 8 * a},
            {"quit", *screen->quitButton, a, 112, 8 * a},
            {"quit and copy (not offered)", *screen->quitAndCopyButton, (427 - 8 * a) / 2, 144, 8 * a},
            {"players", *screen->playerList, 427 - 9 * a, 24, 8 * a},
        };
        for (const Place& p : places) {
            EXPECT_EQ(p.element.x, p.x) << p.name;
            EXPECT_EQ(p.element.y, p.y) << p.name;
            EXPECT_EQ(p.element.width, p.w) << p.name;
        }
        EXPECT_EQ(screen->playerList->height, 24 * 8);
        EXPECT_EQ(screen->titleLabel->y, 48 - 17);
        // The title's middle is at 21 + 84 = 105, which is also the middle of the buttons below
        // it.
        EXPECT_EQ(screen->titleLabel->x + screen->titleLabel->width / 2, a + 4 * a);
        EXPECT_TRUE(screen->renderGameBehind());
    }
}

TEST_F(PauseScreenTest, ThePlayerListFollowsTheLevelAndShowsThisMachinesNameInWhite) {
    PauseScreen* screen = open(false);
    auto guest = visitor("Wren");
    // Another player with the local player's name; its white row below shows that the colour is
    // chosen by name and not by which player it is.
    auto namesake = visitor("Tester");
    level->players = {player.get()};
    screen->tick();
    EXPECT_EQ(rows(*screen), (std::vector<std::pair<std::string, unsigned>>{{"Tester", 0xffffffffu}}));

    level->players.push_back(guest.get());
    level->players.push_back(namesake.get());
    // The rows still show one player while the level has three. The tick brings them in line,
    // after which the same question must give false, so rows are not rebuilt without need.
    EXPECT_TRUE(screen->playerListChanged(level->players));
    screen->tick();
    EXPECT_EQ(rows(*screen), (std::vector<std::pair<std::string, unsigned>>{
                                 {"Tester", 0xffffffffu}, {"Wren", 0xff777777u}, {"Tester", 0xffffffffu}}));
    EXPECT_FALSE(screen->playerListChanged(level->players));
    // Rows stack one under the other, 15 high.
    const auto& list = screen->playerList->children;
    EXPECT_EQ(list[1]->y, list[0]->y + 15);

    // Index 1 is Wren, so the two players named Tester remain.
    level->players.erase(level->players.begin() + 1);
    screen->tick();
    EXPECT_EQ(rows(*screen).size(), 2u) << "a leaving player goes from the list at the next tick";
}

TEST_F(PauseScreenTest, TheButtonsReturnToTheGameOpenTheOptionsOrLeaveTheWorld) {
    PauseScreen* screen = open(false);
    screen->buttonClicked(screen->backButton.get());
    EXPECT_EQ(game.screen, nullptr);

    // The first pause screen was replaced by the click above, so a new one is opened, this time in
    // the other form.
    screen = open(true);
    screen->buttonClicked(screen->optionsButton.get());
    auto* options = dynamic_cast<OptionsScreen*>(game.screen);
    ASSERT_NE(options, nullptr);
    // Closing replaces the options screen, so the pointer must not be used after this call.
    options->closeScreen();
    EXPECT_NE(dynamic_cast<PauseScreen*>(game.screen), nullptr) << "the options return to a pause screen";
}

} // namespace
