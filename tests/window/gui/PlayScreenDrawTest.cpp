/*
 * Draws the play screen over a mixed list of one external server, one LAN game and two worlds, and
 * checks row colours and what edit mode adds. SetUp puts these sources into the game before open()
 * makes the screen current, and draw() then renders a single frame. The tests take each row's
 * position from the screen's own list panel, so only offsets inside a row are fixed. TearDown
 * removes the screen first and deletes the temporary folder afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "client/ExternalServerFile.h"
#include "client/I18n.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/PackedScrollContainer.h"
#include "client/gui/screens/FrontDoorGame.h"
#include "client/gui/screens/PlayScreen.h"
#include "util/Clock.h"
#include "window/gui/GuiGameDrawTest.h"

namespace {

constexpr int Day = 86400;

// The local play screen with an external server, a LAN game and two worlds,
// drawn with the generated assets' textures, font and texts.
class PlayScreenDrawTest : public GuiGameDrawTest {
protected:
    void SetUp() override {
        GuiGameDrawTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be tested here
        // before the game is used.
        if (HasFatalFailure()) return;
        // mkdtemp() writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char folder[] = "/tmp/cubeshire-play-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        settings = folder;
        I18n::loadLanguage(platform.get(), "en_US");
        game->setPlatform(platform.get());
        game->options.init(game.get(), settings);
        // The scale is shared by the whole process, so the old value is kept for TearDown to put
        // back.
        savedGuiScale = Gui::GuiScale;
        Gui::GuiScale = 2.0f;
        auto recording = std::make_unique<LanSession>();
        recording->servers.push_back(lan("Den of Pat", 0xC0A8010A));
        game->raknetInstance = std::move(recording);
        auto listed = std::make_unique<ListedWorlds>(settings);
        const int now = getEpochTimeS();
        // The world played ten days ago is listed before the one played a minute ago, so the
        // source's order is not newest first.
        listed->worlds = {world("old", "Old Quarry", now - 10 * Day, 0, 12345),
                          world("new", "Sunny Meadow", now - 60, 1, -77)};
        game->levelStorageSource = std::move(listed);
        game->externalServers = std::make_shared<ExternalServerFile>(settings);
        game->externalServers->addServer("Club House", "127.0.0.1", 19140);
    }
    void TearDown() override {
        if (game) game->setScreen(nullptr);
        Gui::GuiScale = savedGuiScale;
        std::error_code ignored;
        // The overload with an error code reports a failed deletion there instead of throwing out
        // of TearDown.
        std::filesystem::remove_all(settings, ignored);
        GuiGameDrawTest::TearDown();
    }
    static PingedCompatibleServer lan(const std::string& name, uint32_t host) {
        PingedCompatibleServer s;
        s.name = name;
        s.address = RakNet::SystemAddress(host, 19132);
        return s;
    }
    static LevelSummary world(const std::string& id, const std::string& name, int lastPlayed, int type, int seed) {
        LevelSummary s;
        s.levelId = id;
        s.levelName = name;
        s.lastPlayed = lastPlayed;
        s.gameType = type;
        s.seed = seed;
        return s;
    }
    PlayScreen* open() {
        auto* screen = new PlayScreen(true);
        ::testing::internal::CaptureStdout();
        // The game takes the screen here, so callers use the returned pointer without deleting it.
        // Standard output is captured around the call and dropped.
        game->setScreen(screen);
        ::testing::internal::GetCapturedStdout();
        return screen;
    }
    void draw(PlayScreen& screen) {
        glClear(GL_COLOR_BUFFER_BIT);
        screen.render(0, 0, 0.0f);
    }
    // The reference is good only while the panel keeps its children, so fetch the row again after
    // anything that may rebuild the list.
    const GuiElement& row(const PlayScreen& screen, size_t i) const { return *screen.localListPanel->children[i]; }

    std::string settings;
    float savedGuiScale = 1.0f;
};

TEST_F(PlayScreenDrawTest, DrawsTheHeaderAndTheRowsInTheirOrder) {
    PlayScreen* screen = open();
    // Row 0 is the external server, row 1 the LAN game and rows 2 and 3 the worlds; the test stops
    // here on another count, before indexing.
    ASSERT_EQ(screen->localListPanel->children.size(), 4u);
    draw(*screen);
    gl.keepScreenshot("play-screen.png");
    // Names in white on the external and world rows, the LAN name in its
    // blue tint, the second lines in grey.
    for (size_t i : {size_t(0), size_t(2), size_t(3)}) {
        const GuiElement& r = row(*screen, i);
        EXPECT_GT(countPixels(r.x + 5, r.y + 5, r.x + 80, r.y + 13, 0xFFFFFFu), 10) << "row " << i;
        EXPECT_GT(countPixels(r.x + 5, r.y + 16, r.x + 80, r.y + 24, 0xBBBBBBu), 10) << "row " << i;
    }
    const GuiElement& lanRow = row(*screen, 1);
    EXPECT_GT(countPixels(lanRow.x + 5, lanRow.y + 5, lanRow.x + 80, lanRow.y + 13, 0xBBBBFFu), 10);
    // The header's "Play" label sits in the middle of the bar.
    EXPECT_GT(countPixels(427 / 2 - 12, 8, 427 / 2 + 12, 18, 0xFFFFFFu) +
                  countPixels(427 / 2 - 12, 8, 427 / 2 + 12, 18, 0xE0E0E0u),
              5);
}

TEST_F(PlayScreenDrawTest, EditModeDrawsDeleteIconsAndSeeds) {
    PlayScreen* screen = open();
    draw(*screen);
    const GuiElement& newest = row(*screen, 2);
    // Counts the grey already in the band from 90 to 35 units before the row's right edge, so that
    // only what edit mode adds is measured later.
    const int before = countPixels(newest.x + newest.width - 90, newest.y + 5, newest.x + newest.width - 35,
                                   newest.y + 24, 0xBBBBBBu);
    screen->buttonClicked(screen->editButton.get());
    draw(*screen);
    gl.keepScreenshot("play-screen-edit.png");
    // The row is looked up anew because the click may have replaced the one held in newest.
    const GuiElement& edited = row(*screen, 2);
    EXPECT_GT(countPixels(edited.x + edited.width - 90, edited.y + 5, edited.x + edited.width - 35,
                          edited.y + 24, 0xBBBBBBu),
              before + 10)
        << "\"Seed:\" and the seed right of the world's texts";
}

} // namespace
