/*
 * Tests one row of the play screen's list in its three kinds: a local world, a LAN game and an
 * external server. The static text helpers are checked with plain values, and the edit mode parts
 * on rows that are never shown. The other tests put a row into a small screen of its own and send
 * presses, drags and releases through the game, then look at which world was selected, what the
 * session was told and which screen came up. Rows for external servers get a replaced name
 * resolver, so no real lookup decides the result.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FrontDoorGame.h"
#include "client/gui/screens/DisconnectionScreen.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/gui/screens/ProgressScreen.h"
#include "client/gui/screens/touch/DeleteWorldScreen.h"
#include "util/Clock.h"

namespace {

constexpr int Day = 86400;

// A screen holding one row as its only widget, 400 units wide at (10, 40).
class RowScreen : public Screen {
public:
    // The parameter hides the member of the same name inside the initializer, so it is the
    // parameter that is moved from.
    explicit RowScreen(std::shared_ptr<LocalServerListItemElement> row) : row(std::move(row)) {}
    void init() override {
        row->init(cubeshire);
        // guiElements gets a bare pointer; the shared_ptr member keeps the row alive for as long
        // as the screen uses it.
        guiElements.push_back(row.get());
    }
    void setupPositions() override {
        row->x = 10;
        row->y = 40;
        row->width = 400;
        // The row places its own parts from x, y and width, so those three must be set before this
        // call.
        row->setupPositions();
    }
    bool isInGameScreen() override { return false; }
    std::shared_ptr<LocalServerListItemElement> row;
};

} // namespace

class LocalServerListItemElementTest : public FrontDoorTest {
protected:
    // Takes ownership of the row by way of its screen. The returned reference is good just as long
    // as that screen is: after a click that opens another screen the row may be gone and must not
    // be read.
    LocalServerListItemElement& show(LocalServerListItemElement* row) {
        game.setScreen(new RowScreen(std::shared_ptr<LocalServerListItemElement>(row)));
        // Joining needs the client handler that discovery makes.
        game.locateMultiplayer();
        // Clearing comes last, so that calls made by opening the screen and starting discovery do
        // not count as results of the click.
        session->calls.clear();
        return *row;
    }
    // The row as the game ticks it, with the pointer at (x, y) in GUI units.
    void tickWithPointerAt(LocalServerListItemElement& row, int x, int y) {
        // The mouse is fed in window pixels, and one GUI unit is two pixels.
        Mouse::feed(0, 0, x * 2, y * 2);
        row.tick(&game);
    }
    template <typename T>
    T* screenAs() {
        // Gives null when the current screen is of another type, which the tests use to prove that
        // a screen did not open.
        return dynamic_cast<T*>(game.screen);
    }
};

TEST_F(LocalServerListItemElementTest, LastPlayedTextsFollowTheDaysAndWeeks) {
    struct Case {
        long long secondsAgo;
        const char* text;
    };
    // Each limit is tested on both sides, and whole days and weeks are rounded down. 7 * Day - 1
    // is 604799 seconds, still 6 full days; one second more gives "1 weeks ago", with the same
    // plural form for one. 28 * Day - 1 is 27 full days, so 3 weeks, and from 28 days on the text
    // no longer counts. A negative age, from a time in the future, reads as "Today".
    const std::vector<Case> cases = {
        {-3600, "Today"},           {0, "Today"},
        {Day - 1, "Today"},         {Day, "Yesterday"},
        {2 * Day - 1, "Yesterday"}, {2 * Day, "2 days ago"},
        {3 * Day, "3 days ago"},    {7 * Day - 1, "6 days ago"},
        {7 * Day, "1 weeks ago"},   {14 * Day, "2 weeks ago"},
        {28 * Day - 1, "3 weeks ago"}, {28 * Day, "long ago"},
        {3650LL * Day, "long ago"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalServerListItemElement::lastPlayedText(c.secondsAgo), c.text) << c.secondsAgo;

    // The extra ten seconds put the age well inside the third day, so a second passing before the
    // check does not change the text.
    LocalServerListItemElement world(&game, worldNamed("w", getEpochTimeS() - 3 * Day - 10), false);
    EXPECT_EQ(world.getLastPlayedString(), "3 days ago");
    // A LAN row has no last played time to show, so its text is empty.
    LocalServerListItemElement lan(lanGame("Den", 0x7F000001));
    EXPECT_EQ(lan.getLastPlayedString(), "");
}

TEST_F(LocalServerListItemElementTest, ExternalAddressLinesShortenOnlyVeryLongAddresses) {
    const std::string exactly128(128, 'a');
    const std::string longer(129, 'a');
    struct Case {
        const char* name;
        std::string address;
        std::string text;
    };
    // 128 bytes is the longest address shown in full. One byte more and the whole address gives
    // way to three dots, not just its end, while the port stays readable. An empty address is not
    // special and leaves the colon and port.
    const std::vector<Case> cases = {
        {"short", "127.0.0.1", "127.0.0.1:19132"},
        {"128 bytes", exactly128, exactly128 + ":19132"},
        {"129 bytes", longer, "...:19132"},
        {"empty", "", ":19132"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalServerListItemElement::addressText(c.address, 19132), c.text) << c.name;
}

TEST_F(LocalServerListItemElementTest, EditModeGivesWorldAndServerRowsADeleteIconAndWorldsTheirSeed) {
    struct Case {
        const char* name;
        LocalServerListItemElement* row;
        bool icon;
        std::string seed;
    };
    // The seed shows just for a world in edit mode, and keeps its sign. The server rows and the
    // LAN row leave it empty, and the LAN constructor takes no edit mode at all.
    const std::vector<Case> cases = {
        {"world", new LocalServerListItemElement(&game, worldNamed("w", 0, 0, -42), true), true, "-42"},
        {"world, no edit", new LocalServerListItemElement(&game, worldNamed("w", 0, 0, 5), false), false, ""},
        {"server", new LocalServerListItemElement(&game, ExternalServer(1, "S", "127.0.0.1", 1), true, nullptr), true,
         ""},
        {"server, no edit",
         new LocalServerListItemElement(&game, ExternalServer(1, "S", "127.0.0.1", 1), false, nullptr), false, ""},
        {"lan", new LocalServerListItemElement(lanGame("Den", 0x7F000001)), false, ""},
    };
    for (const Case& c : cases) {
        // The table holds bare pointers, so each pass takes over its row and frees it. The checks
        // in this loop are EXPECT and not ASSERT, which would return early and leak the rows still
        // to come.
        std::unique_ptr<LocalServerListItemElement> row(c.row);
        EXPECT_EQ(row->deleteIcon != nullptr, c.icon) << c.name;
        EXPECT_EQ(row->seedText, c.seed) << c.name;
        EXPECT_EQ(row->height, 32) << c.name;
        if (row->deleteIcon) {
            EXPECT_EQ(row->deleteIcon->width, 32) << c.name;
            EXPECT_EQ(row->deleteIcon->height, 32) << c.name;
        }
    }
}

TEST_F(LocalServerListItemElementTest, AWorldRowOpensItsWorldHostsItAndShowsProgress) {
    LocalServerListItemElement& row = show(new LocalServerListItemElement(&game, worldNamed("w1", 0), false));
    // The point lies in the left part of the row, away from the 32 units at the right end that a
    // delete icon takes in edit mode.
    clickAt(row.x + 50, row.y + 10);
    EXPECT_EQ(game.selected, (std::vector<std::string>{"w1/Name of w1 seed -1 type -1"}));
    EXPECT_TRUE(session->called("host 19132 4"));
    EXPECT_NE(screenAs<ProgressScreen>(), nullptr);
}

TEST_F(LocalServerListItemElementTest, ADamagedWorldRowOpensNothingInEitherMode) {
    // Both modes are tried because the row is built differently in edit mode; the damage has to
    // block opening in each.
    for (const bool editMode : {false, true}) {
        LevelSummary damaged = worldNamed("broken", 0);
        damaged.levelName = "broken";
        damaged.damaged = true;
        LocalServerListItemElement& row = show(new LocalServerListItemElement(&game, damaged, editMode));
        clickAt(row.x + 50, row.y + 10);
        // The record is not cleared between the passes, so a world opened in the first would also
        // fail the second.
        EXPECT_TRUE(game.selected.empty()) << "edit mode " << editMode;
        EXPECT_FALSE(session->called("host 19132 4")) << "edit mode " << editMode;
        EXPECT_EQ(screenAs<ProgressScreen>(), nullptr) << "edit mode " << editMode;
    }
}

TEST_F(LocalServerListItemElementTest, ALanRowJoinsThatGame) {
    LocalServerListItemElement& row = show(new LocalServerListItemElement(lanGame("Den", 0x7F000001, 19135)));
    clickAt(row.x + 50, row.y + 10);
    // The address is read from the highest byte down: 0x7F000001 is 127, 0, 0, 1.
    EXPECT_TRUE(session->called("connect 127.0.0.1:19135"));
    EXPECT_TRUE(game.selected.empty());
    EXPECT_NE(screenAs<ProgressScreen>(), nullptr);
}

TEST_F(LocalServerListItemElementTest, AnExternalRowResolvesItsAddressBeforeJoining) {
    struct Case {
        const char* name;
        std::string address;
        HostNameResolver::Lookup lookup;
        bool network;
        std::string connect; // empty: no connection attempt
        std::string message; // empty: the progress screen
    };
    // Stands in for the system's name lookup and knows a single name. It writes host just on
    // success; 0x7F000005 is 127.0.0.5.
    auto known = [](const std::string& name, uint32_t& host) {
        if (name != "den.lan") return false;
        host = 0x7F000005;
        return true;
    };
    const std::vector<Case> cases = {
        {"dotted quad", "127.0.0.1", known, true, "connect 127.0.0.1:19140", ""},
        {"known name", "den.lan", known, true, "connect 127.0.0.5:19140", ""},
        {"unknown name", "attic.lan", known, true, "", LocalServerListItemElement::ConnectFailedText},
        {"no network", "127.0.0.1", known, false, "", LocalServerListItemElement::WifiText},
    };
    for (const Case& c : cases) {
        platform.network = c.network;
        auto* made = new LocalServerListItemElement(&game, ExternalServer(1, "Club", c.address, 19140), false, nullptr);
        // The resolver must be replaced before the click, since the click is what starts the
        // lookup.
        made->resolver = HostNameResolver(c.lookup);
        LocalServerListItemElement& row = show(made);
        clickAt(row.x + 50, row.y + 10);
        if (c.connect.empty()) {
            // The record was emptied by show, so an empty one here means that the click did not
            // reach the session at all.
            EXPECT_TRUE(session->calls.empty()) << c.name;
        } else {
            EXPECT_TRUE(session->called(c.connect)) << c.name;
        }
        if (c.message.empty()) {
            EXPECT_NE(screenAs<ProgressScreen>(), nullptr) << c.name;
        } else {
            auto* shown = screenAs<DisconnectionScreen>();
            // Stops here on null, because the next line reads the message through this pointer.
            ASSERT_NE(shown, nullptr) << c.name;
            EXPECT_EQ(shown->message, c.message) << c.name;
        }
    }
}

TEST_F(LocalServerListItemElementTest, ANameThatTakesTooLongFailsLikeAnUnansweredJoin) {
    // Shared with the lookup thread, which may end after the test.
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto* made = new LocalServerListItemElement(&game, ExternalServer(1, "Club", "slow.lan", 19140), false, nullptr);
    // The lookup outlives the wait; it ends when the test lets it.
    made->resolver = HostNameResolver(
        [release](const std::string&, uint32_t& host) {
            while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            host = 0x7F000001;
            return true;
        },
        std::chrono::milliseconds(20));
    LocalServerListItemElement& row = show(made);
    // The outcome is known when this call returns: the row gives up after 20 ms while release is
    // still false. Setting release any earlier could let the lookup answer in time.
    clickAt(row.x + 50, row.y + 10);
    *release = true;
    // The lookup would in the end succeed with a usable address, but an answer after the wait must
    // not start a connection.
    EXPECT_TRUE(session->calls.empty());
    auto* shown = screenAs<DisconnectionScreen>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message, LocalServerListItemElement::ConnectFailedText);
}

TEST_F(LocalServerListItemElementTest, APressIsCancelledByADragOrAReleaseOutside) {
    struct Case {
        const char* name;
        int moveX, moveY; // pointer offset at the tick after the press
        int releaseX, releaseY; // release offset from the press
        bool starts;
    };
    // The limit is 20 units on each axis by itself: (20, -20) is about 28 units away in a straight
    // line and still counts as a press, while 21 on one axis cancels it. The dragged cases release
    // on the very point of the press, so a cancelled press does not come back to life. The last
    // one releases at row.y + 50, below a row that is 32 high.
    const std::vector<Case> cases = {
        {"still", 0, 0, 0, 0, true},
        {"small wobble", 20, -20, 3, 3, true},
        {"dragged across", 21, 0, 0, 0, false},
        {"dragged down", 0, -21, 0, 0, false},
        {"released below the row", 0, 0, 0, 40, false},
    };
    for (const Case& c : cases) {
        // A world started in an earlier pass is still in the record and would make the later cases
        // look as if they had started one.
        game.selected.clear();
        LocalServerListItemElement& row = show(new LocalServerListItemElement(&game, worldNamed("w", 0), false));
        const int px = row.x + 100;
        const int py = row.y + 10;
        pressAt(px, py);
        // Proves that the press was taken before the drag is tried; otherwise the cancelled cases
        // would pass without testing anything.
        ASSERT_EQ(row.pressedElement, row.background.get()) << c.name;
        tickWithPointerAt(row, px + c.moveX, py + c.moveY);
        releaseAt(px + c.releaseX, py + c.releaseY);
        EXPECT_EQ(!game.selected.empty(), c.starts) << c.name;
        // A row that started its world went with its screen.
        if (c.starts) continue;
        EXPECT_EQ(row.pressedElement, nullptr) << c.name;
        EXPECT_FALSE(row.background->pressed) << c.name;
        EXPECT_EQ(game.screen->guiElements.size(), 1u) << c.name << ": still the row's screen";
    }
}

TEST_F(LocalServerListItemElementTest, TheDeleteIconOfAWorldAsksForConfirmation) {
    LocalServerListItemElement& row = show(new LocalServerListItemElement(&game, worldNamed("w9", 0), true));
    ASSERT_TRUE(row.deleteIcon);
    // With the row at 10 and 400 wide, the icon starts at 378 and the background, 368 wide, ends
    // there. The two press areas therefore do not overlap, and a click belongs to one of them.
    EXPECT_EQ(row.deleteIcon->x, row.x + row.width - 32);
    EXPECT_EQ(row.background->width, row.width - 32) << "the row's press area stops at the icon";
    clickAt(row.deleteIcon->x + 5, row.deleteIcon->y + 5);
    auto* confirm = screenAs<Touch::DeleteWorldScreen>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->level.levelId, "w9");
    EXPECT_TRUE(game.selected.empty()) << "the icon does not open the world";
}
