/*
 * Exercises the world selection screen in its desktop and touch forms: what is listed, how the
 * carousel moves, and how worlds are started, created and deleted. Worlds are written to the
 * fixture's folder before a screen is opened, since the list is compared right after opening. Time
 * passes through tick, and tests let the carousel settle before they rely on currentIndex or the
 * Delete button. Started worlds are read from game->selected and from the session's hosted list.
 * The create dialog is played by the platform object, whose status and entries the test sets by
 * hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "client/gui/components/WorldSelectionList.h"
#include "client/gui/components/touch/TouchWorldSelectionList.h"
#include "client/gui/screens/DeleteWorldScreen.h"
#include "client/gui/screens/ProgressScreen.h"
#include "client/gui/screens/SelectWorldScreen.h"
#include "client/gui/screens/WorldScreensFixture.h"
#include "client/gui/screens/touch/SelectWorldScreen.h"
#include "client/gui/screens/touch/StartMenuScreen.h"
#include "util/Clock.h"

namespace {

using worldscreens::SelectedLevel;
using worldscreens::WorldScreensTest;

class SelectWorldScreenTest : public WorldScreensTest {
protected:
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // contents.
    static std::vector<std::string> ids(const std::vector<LevelSummary>& list) {
        std::vector<std::string> out;
        for (const LevelSummary& s : list) out.push_back(s.levelId);
        return out;
    }
    // Ticks until the carousel has settled on an entry.
    void settle(Screen& screen) {
        // Runs forty ticks even if the carousel stops sooner, and ends early only when another
        // screen has taken over. The passed screen is compared by address and not read.
        for (int i = 0; i < 40 && game->screen == &screen; i++) tick();
    }
};

TEST_F(SelectWorldScreenTest, ListsTheWorldsNewestFirstWithoutTheJoinedCopy) {
    makeWorld("old", "Old", 100);
    makeWorld("newest", "Newest", 300);
    makeWorld("middle", "Middle", 200);
    // Its time, 250, would place it second, between newest and middle. It is expected there in
    // levels but not in the carousel's summaries.
    makeWorld(LevelStorageSource::TempLevelId, "Joined", 250);
    // The two forms are separate classes with their own members, so each branch takes pointers to
    // its lists and the checks below are written once.
    for (int form = 0; form < 2; form++) {
        std::vector<LevelSummary>* levels;
        std::vector<LevelSummary>* shown;
        std::string unique;
        if (form == 0) {
            auto* screen = open(new SelectWorldScreen());
            levels = &screen->levels;
            shown = &screen->worldList->summaries;
            unique = screen->getUniqueLevelName(LevelStorageSource::TempLevelId);
        } else {
            auto* screen = open(new Touch::SelectWorldScreen());
            levels = &screen->levels;
            shown = &screen->worldList->summaries;
            unique = screen->getUniqueLevelName(LevelStorageSource::TempLevelId);
        }
        EXPECT_EQ(ids(*levels), (std::vector<std::string>{"newest", LevelStorageSource::TempLevelId, "middle", "old"}))
            << form;
        EXPECT_EQ(ids(*shown), (std::vector<std::string>{"newest", "middle", "old"})) << form;
        // The hidden copy's id still counts as taken, so a new world cannot be given the same
        // folder.
        EXPECT_EQ(unique, LevelStorageSource::TempLevelId + "-") << form;
    }
}

// Every file below the worlds folder, with its bytes.
std::map<std::string, std::string> filesBelow(const std::string& folder) {
    // A map is sorted by path, so two snapshots compare equal whatever order the directory
    // iterator returns, which the standard leaves open. Folders themselves are skipped: an added
    // empty folder would go unnoticed.
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps the bytes as they are; text mode would translate line ends on some
        // platforms.
        std::ifstream in(entry.path(), std::ios::binary);
        out[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

TEST_F(SelectWorldScreenTest, ADamagedWorldReadsAsDamagedOnBothCarouselsAndIsNeverOpened) {
    makeWorld("meadow", "Meadow", 5);
    // Level files of which none can be read, beside a chunk file.
    std::filesystem::create_directories(worlds + "/broken");
    writeFile(worlds + "/broken/level.dat", "not a level");
    writeFile(worlds + "/broken/level.dat_old", "nor this");
    writeFile(worlds + "/broken/chunks.dat", std::string(4096, '\0'));
    // Taken before the first screen is opened, so listing, opening and tapping are all covered.
    // Both forms are compared with this one snapshot, so a change made by the desktop form would
    // also show in the touch round.
    const auto before = filesBelow(worlds);
    struct Form {
        const char* name;
        // Opens the screen; its carousel and the button that stands for it.
        std::function<WorldSelectionList*(Button*&)> open;
    };
    // The lambdas open their screen when called, not when the table is built, so each form is
    // checked while its own screen is the current one.
    const Form forms[] = {
        {"desktop",
         [&](Button*& worldButton) {
             auto* screen = open(new SelectWorldScreen());
             worldButton = &screen->worldButton;
             return static_cast<WorldSelectionList*>(screen->worldList.get());
         }},
        {"touch",
         [&](Button*& worldButton) {
             auto* screen = open(new Touch::SelectWorldScreen());
             worldButton = &screen->worldButton;
             return static_cast<WorldSelectionList*>(screen->worldList.get());
         }},
    };
    for (const Form& form : forms) {
        ::testing::internal::CaptureStdout();
        Button* worldButton = nullptr;
        WorldSelectionList* list = form.open(worldButton);
        Screen* screen = game->screen;
        ASSERT_EQ(ids(list->summaries), (std::vector<std::string>{"meadow", "broken"})) << form.name;
        // Shown by its folder name, and what is wrong with it in words.
        const std::vector<std::string>& lines = list->textLines[1];
        ASSERT_GE(lines.size(), 2u) << form.name;
        EXPECT_EQ(lines[0], "broken") << form.name;
        std::string said;
        for (size_t i = 1; i < lines.size(); i++) said += (i > 1 ? " " : "") + lines[i];
        EXPECT_EQ(said, WorldSelectionList::DamagedText) << form.name;
        EXPECT_EQ(list->textLines[0][0], "Meadow") << form.name << ": a good world keeps its lines";

        settle(*screen);
        list->stepRight();
        settle(*screen);
        ASSERT_EQ(list->currentIndex, 1) << form.name;
        // Picked with the keys' stand-in and tapped where it lies.
        asInput([&] { screen->buttonClicked(worldButton); });
        asInput([&] { list->selectItem(1, false); });
        // Starting a chosen world may need a tick, so a few are run before checking that nothing
        // was chosen, started or hosted.
        for (int i = 0; i < 3; i++) tick();
        ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(list->chosen) << form.name;
        EXPECT_EQ(list->chosenIndex, -1) << form.name;
        EXPECT_TRUE(game->selected.empty()) << form.name;
        EXPECT_TRUE(game->session->hosted.empty()) << form.name << ": never hosted as a game";
        EXPECT_EQ(game->screen, screen) << form.name;
        EXPECT_EQ(filesBelow(worlds), before) << form.name << ": its files stay as they were";
    }
}

TEST_F(SelectWorldScreenTest, UniqueNamesAppendHyphensWhileTaken) {
    makeWorld("Hill", "Hill", 1);
    makeWorld("Hill-", "Hill", 2);
    makeWorld("Lake", "Lake", 3);
    auto* screen = open(new SelectWorldScreen());
    struct Case {
        const char* name;
        const char* unique;
    };
    // "Hill" is taken and so is "Hill-", which leads to "Hill--". Asking for "Hill-" ends at the
    // same name. "Lake" needs one hyphen, and "Sea" is free and comes back unchanged.
    const Case cases[] = {{"Hill", "Hill--"}, {"Lake", "Lake-"}, {"Sea", "Sea"}, {"Hill-", "Hill--"}};
    for (const Case& c : cases) EXPECT_EQ(screen->getUniqueLevelName(c.name), c.unique) << c.name;
}

TEST_F(SelectWorldScreenTest, LaysOutTheDesktopButtonRowAndTheTouchHeader) {
    auto* desktop = open(new SelectWorldScreen());
    EXPECT_EQ(desktop->buttons,
              (std::vector<Button*>{&desktop->deleteButton, &desktop->createButton, &desktop->backButton}));
    // worldButton is in the tab order but not among the buttons: it stands for the carousel, so
    // that the keyboard can focus it.
    EXPECT_EQ(desktop->tabButtons, (std::vector<Button*>{&desktop->worldButton, &desktop->deleteButton,
                                                         &desktop->createButton, &desktop->backButton}));
    struct Rect {
        const char* name;
        const Button* b;
        int x, y, w, h;
    };
    // Three buttons of 84 with gaps of 4 take 260 of the 427 wide screen. Half of the remaining
    // 167 is 83.5, cut to 83, and each following button starts 88 further on.
    const Rect desktopRects[] = {
        {"delete", &desktop->deleteButton, 83, 212, 84, 24},
        {"create", &desktop->createButton, 171, 212, 84, 24},
        {"back", &desktop->backButton, 259, 212, 84, 24},
    };
    for (const Rect& r : desktopRects) {
        EXPECT_EQ(r.b->x, r.x) << r.name;
        EXPECT_EQ(r.b->y, r.y) << r.name;
        EXPECT_EQ(r.b->width, r.w) << r.name;
        EXPECT_EQ(r.b->height, r.h) << r.name;
    }
    EXPECT_EQ(desktop->deleteButton.msg, "Delete");
    EXPECT_EQ(desktop->createButton.msg, "Create new");

    auto* touch = open(new Touch::SelectWorldScreen());
    // Back, header and Create fill the width without a gap: 66 + 295 + 66 = 427. The delete icon
    // is centred, (427 - 34) / 2 = 196.5 cut to 196, and ends at 236 like the desktop row.
    const Rect touchRects[] = {
        {"back", &touch->backButton, 0, 0, 66, 26},
        {"create", &touch->createButton, 361, 0, 66, 26},
        {"header", &touch->header, 66, 0, 295, 26},
        {"delete icon", &touch->deleteButton, 196, 210, 34, 26},
    };
    for (const Rect& r : touchRects) {
        EXPECT_EQ(r.b->x, r.x) << r.name;
        EXPECT_EQ(r.b->y, r.y) << r.name;
        EXPECT_EQ(r.b->width, r.w) << r.name;
        EXPECT_EQ(r.b->height, r.h) << r.name;
    }
    EXPECT_EQ(touch->header.msg, "Select world");
    EXPECT_FALSE(touch->deleteButton.active);
}

TEST_F(SelectWorldScreenTest, DeleteIsActiveOnlyWhileAWorldIsCentred) {
    auto* empty = open(new SelectWorldScreen());
    settle(*empty);
    EXPECT_FALSE(empty->deleteButton.active) << "no worlds";

    makeWorld("a", "A", 2);
    makeWorld("b", "B", 1);
    // A new screen is opened because the worlds were added after the first one had read the
    // folder.
    auto* screen = open(new SelectWorldScreen());
    EXPECT_FALSE(screen->deleteButton.active) << "inactive until the carousel says";
    settle(*screen);
    EXPECT_EQ(screen->worldList->currentIndex, 0);
    EXPECT_TRUE(screen->deleteButton.active);
    // A step leaves no entry centred until it ends.
    screen->worldList->stepRight();
    tick();
    EXPECT_FALSE(screen->deleteButton.active);
    settle(*screen);
    EXPECT_EQ(screen->worldList->currentIndex, 1);
    EXPECT_TRUE(screen->deleteButton.active);

    click(screen->deleteButton);
    auto* question = dynamic_cast<DeleteWorldScreen*>(game->screen);
    ASSERT_NE(question, nullptr);
    // The question must be about the centred world, b at index 1, and not about the first in the
    // list.
    EXPECT_EQ(question->level.levelId, "b");
}

TEST_F(SelectWorldScreenTest, TheFocusedCarouselStepsWithTheArrowKeysAndMenuOkStartsTheWorld) {
    makeWorld("first", "First", 3);
    makeWorld("second", "Second World", 2, 1);
    auto* screen = open(new SelectWorldScreen());
    settle(*screen);
    ASSERT_TRUE(screen->worldButton.highlighted) << "the carousel is first in the tab order";
    key(game->options.keyRight.key);
    settle(*screen);
    EXPECT_EQ(screen->worldList->currentIndex, 1);
    key(game->options.keyLeft.key);
    settle(*screen);
    EXPECT_EQ(screen->worldList->currentIndex, 0);
    // Ends on the second world on purpose. Starting from index 0 would not show whether the key
    // uses the centred entry or just the first one.
    key(game->options.keyRight.key);
    settle(*screen);

    key(game->options.keyMenuOk.key);
    // The result is checked after one more tick, so this test does not settle whether the key
    // press alone would start the world.
    tick();
    ASSERT_EQ(game->selected.size(), 1u);
    EXPECT_EQ(game->selected[0].id, "second");
    EXPECT_EQ(game->selected[0].name, "Second World");
    EXPECT_EQ(game->selected[0].seed, -1) << "an existing world keeps its own settings";
    EXPECT_EQ(game->selected[0].gameType, -1);
    EXPECT_EQ(game->session->hosted, std::vector<std::string>{"Tester 19132 4"});
    EXPECT_NE(dynamic_cast<ProgressScreen*>(game->screen), nullptr);
}

TEST_F(SelectWorldScreenTest, ArrowKeysDoNothingWhileAnotherButtonIsFocused) {
    makeWorld("first", "First", 3);
    makeWorld("second", "Second", 2);
    auto* screen = open(new SelectWorldScreen());
    settle(*screen);
    key(game->options.keyMenuNext.key);
    ASSERT_TRUE(screen->deleteButton.highlighted);
    key(game->options.keyRight.key);
    settle(*screen);
    EXPECT_EQ(screen->worldList->currentIndex, 0);
}

TEST_F(SelectWorldScreenTest, TheCreateDialogMakesASafeWorldFromItsEntries) {
    makeWorld("taken", "Taken", 1);
    struct Case {
        const char* name;
        // The dialog's answers by position: name, seed, then game type. A value counts only if the
        // list is long enough, at least eight entries for the seed and twelve for the game type.
        std::vector<std::string> entries;
        const char* id;
        const char* levelName;
        // When true, the seed column is ignored and the seed has to lie between two readings of
        // the clock.
        bool clockSeed;
        int seed;
        int gameType;
    };
    // Pads the list with empty strings up to the given size. A size smaller than head would cut
    // entries off.
    auto with = [&](std::vector<std::string> head, size_t size) {
        head.resize(size);
        return head;
    };
    // The name is trimmed and kept as typed; the id also loses refused characters and then gets
    // hyphens if taken. So "  my/world  " has the name "my/world" and the id "myworld". ".." must
    // not become an id, as it means the parent folder. The text seed "abc" hashes with factor 31:
    // 97 * 961 + 98 * 31 + 99 = 96354. The ids "w" and "no_name" repeat without hyphens, which
    // holds only while no case leaves a world folder behind.
    const Case cases[] = {
        {"spaces go, the slash only from the id", {"  my/world  "}, "myworld", "my/world", true, 0, 1},
        {"every refused character", {"a/\n\r\t\f`?*\\<>|\":b"}, "ab", "a/\n\r\t\f`?*\\<>|\":b", true, 0, 1},
        {"a taken id", {"taken"}, "taken-", "taken", true, 0, 1},
        {"an empty name", {"   "}, "no_name", "", true, 0, 1},
        {"only refused characters", {"/:*"}, "no_name", "/:*", true, 0, 1},
        {"only full stops", {".."}, "no_name", "..", true, 0, 1},
        {"no entries at all", {}, "no_name", "", true, 0, 1},
        {"a seed needs eight entries", with({"w", "42"}, 7), "w", "w", true, 0, 1},
        {"with eight it is read", with({"w", " 42 "}, 8), "w", "w", false, 42, 1},
        {"a text seed is hashed", with({"w", "abc"}, 8), "w", "w", false, 96354, 1},
        {"an empty seed keeps the clock", with({"w", "  "}, 8), "w", "w", true, 0, 1},
        {"survival needs twelve entries", with({"w", "1", "survival"}, 11), "w", "w", false, 1, 1},
        {"with twelve it is read", with({"w", "1", "survival"}, 12), "w", "w", false, 1, 0},
        {"anything else is creative", with({"w", "1", "Survival"}, 12), "w", "w", false, 1, 1},
    };
    for (const Case& c : cases) {
        game->selected.clear();
        auto* screen = open(new SelectWorldScreen());
        platform.dialogs.clear();
        // While the status is -1 the dialog counts as open: ticks create nothing and further
        // clicks open no second dialog. Setting it to 1 below lets the next tick read the entries.
        platform.status = -1;
        platform.entries = c.entries;
        click(screen->createButton);
        EXPECT_EQ(platform.dialogs, std::vector<int>{1}) << c.name;
        click(screen->createButton);
        EXPECT_EQ(platform.dialogs.size(), 1u) << c.name << ": a second click while the dialog is open";
        tick();
        tick();
        EXPECT_TRUE(game->selected.empty()) << c.name << ": the dialog is still open";
        platform.status = 1;
        // The clock is read on both sides of the tick, so the check also holds when the second
        // changes during it.
        const int before = getEpochTimeS();
        tick();
        const int after = getEpochTimeS();
        ASSERT_EQ(game->selected.size(), 1u) << c.name;
        const SelectedLevel& s = game->selected[0];
        EXPECT_EQ(s.id, c.id) << c.name;
        EXPECT_EQ(s.name, c.levelName) << c.name;
        if (c.clockSeed) {
            EXPECT_GE(s.seed, before) << c.name;
            EXPECT_LE(s.seed, after) << c.name;
        } else {
            EXPECT_EQ(s.seed, c.seed) << c.name;
        }
        EXPECT_EQ(s.gameType, c.gameType) << c.name;
        EXPECT_NE(dynamic_cast<ProgressScreen*>(game->screen), nullptr) << c.name;
    }
}

TEST_F(SelectWorldScreenTest, ADialogEndedOtherwiseCreatesNothingAndAnotherMayFollow) {
    auto* screen = open(new SelectWorldScreen());
    // Any entries that come with this status must be dropped. The tick still has to clear
    // waitingForInput, or the next click on Create would be ignored as if the dialog were open.
    platform.status = 2;
    platform.entries = {"ignored"};
    click(screen->createButton);
    tick();
    EXPECT_FALSE(screen->waitingForInput);
    EXPECT_TRUE(game->selected.empty());
    EXPECT_EQ(game->screen, screen);
    click(screen->createButton);
    EXPECT_EQ(platform.dialogs, (std::vector<int>{1, 1}));
}

TEST_F(SelectWorldScreenTest, BackStopsLookingForGamesAndShowsTheTitleScreen) {
    // The four rounds combine both forms with both ways out: even numbers are desktop and odd ones
    // touch, 0 and 1 press the button, 2 and 3 use the back key.
    for (int form = 0; form < 4; form++) {
        game->session->stops = 0;
        Screen* screen;
        Button* backButton;
        if (form % 2 == 0) {
            auto* desktop = open(new SelectWorldScreen());
            screen = desktop;
            backButton = &desktop->backButton;
        } else {
            auto* touch = open(new Touch::SelectWorldScreen());
            screen = touch;
            backButton = &touch->backButton;
        }
        ::testing::internal::CaptureStdout();
        if (form < 2) click(*backButton);
        else EXPECT_TRUE(back());
        ::testing::internal::GetCapturedStdout();
        // Exactly one stop is expected. The counter is reset before opening, so a stop made while
        // opening would be counted too and fail the check.
        EXPECT_EQ(game->session->stops, 1) << form;
        EXPECT_NE(dynamic_cast<Touch::StartMenuScreen*>(game->screen), nullptr) << form;
        (void)screen;
    }
}

TEST_F(SelectWorldScreenTest, TheTouchListLogsEveryTickAndStartsNothing) {
    makeWorld("a", "A", 1);
    auto* screen = open(new Touch::SelectWorldScreen());
    ::testing::internal::CaptureStdout();
    for (int i = 0; i < 3; i++) tick();
    // The dialog is already finished when Create is clicked, so the single tick that follows is
    // enough to take up its result.
    platform.status = 1;
    platform.entries = {"From dialog"};
    click(screen->createButton);
    tick();
    const std::string out = ::testing::internal::GetCapturedStdout();
    size_t lines = 0;
    for (size_t at = out.find("Touch::SelectWorldScreen::tick - not implemented\n"); at != std::string::npos;
         at = out.find("Touch::SelectWorldScreen::tick - not implemented\n", at + 1))
        lines++;
    // Three ticks before the click and one after it, with one line each.
    EXPECT_EQ(lines, 4u);
    // The dialog's end is noticed even though its entries are not used.
    EXPECT_FALSE(screen->waitingForInput);
    EXPECT_EQ(screen->worldList->chosenIndex, -1);
    EXPECT_TRUE(game->selected.empty()) << "the touch list drops the dialog's entries";
    EXPECT_FALSE(screen->deleteButton.active);
    // There is one world, so index 0 is the last valid one.
    EXPECT_TRUE(screen->isIndexValid(0));
    EXPECT_FALSE(screen->isIndexValid(1)) << "the Create new entry is no world";
}

} // namespace
