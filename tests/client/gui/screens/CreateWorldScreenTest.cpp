/*
 * Drives the form that creates or resets a world with clicks, keys and typed text, and checks its
 * layout, texts, seeds, level ids and what reaches the game. The form's type decides its texts,
 * where Back leads and whether Generate starts anything, while the list item passed in sets the
 * preselected game type. On the local form, Generate turns the name, seed and game type into one
 * selected level, hosts it through the session and shows the progress screen. The game keeps its
 * records across forms, so loops clear the ones they compare before each case.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/Label.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/TextBox.h"
#include "client/gui/screens/CreateWorldScreen.h"
#include "client/gui/screens/ManageQVRServerScreen.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/gui/screens/ProgressScreen.h"
#include "client/gui/screens/WorldScreensFixture.h"
#include "util/Clock.h"

namespace {

using worldscreens::WorldScreensTest;

class CreateWorldScreenTest : public WorldScreensTest {
protected:
    CreateWorldScreen* openForm(CreateWorldScreenType type = CREATE_LOCAL_WORLD,
                                const QVRServerListItem& item = QVRServerListItem()) {
        return open(new CreateWorldScreen(type, item));
    }
    // Types into a box the way the platform keyboard does.
    void type(TextBox& box, const std::string& text) {
        // The text is handed to the screen and not to the box, so the box needs the focus first
        // for the screen to know where it belongs.
        box.setFocus(game.get());
        game->screen->setTextboxText(text);
        // A box left in focus would swallow the clicks that follow, on Generate for example.
        box.loseFocus(game.get());
    }
};

TEST_F(CreateWorldScreenTest, TheLocalFormStartsWithTheEntrysNameAndCreative) {
    CreateWorldScreen* form = openForm();
    EXPECT_EQ(form->nameBox->getText(), "My World");
    EXPECT_EQ(form->seedBox->getText(), "");
    EXPECT_EQ(form->currentGameTypeButton, form->creativeButton.get());
    EXPECT_EQ(form->descriptionLabel->getText(), CreateWorldScreen::CREATIVE_TEXT);
    EXPECT_EQ(form->buttons, (std::vector<Button*>{form->header.get(), form->generateButton.get(),
                                                   form->backButton.get(), form->creativeButton.get(),
                                                   form->survivalButton.get()}));
    // The tab order leaves out the header and differs from the order of the buttons: game types
    // first, then Back and Generate.
    EXPECT_EQ(form->tabButtons, (std::vector<Button*>{form->creativeButton.get(), form->survivalButton.get(),
                                                      form->backButton.get(), form->generateButton.get()}));
    EXPECT_TRUE(form->guiElements.empty()) << "the form routes input to its boxes itself";

    QVRServerListItem survival;
    survival.gameMode = "survival";
    form = openForm(CREATE_LOCAL_WORLD, survival);
    EXPECT_EQ(form->currentGameTypeButton, form->survivalButton.get());
    EXPECT_EQ(form->descriptionLabel->getText(), CreateWorldScreen::SURVIVAL_TEXT);
}

TEST_F(CreateWorldScreenTest, EachFormTypeHasItsTexts) {
    struct Case {
        CreateWorldScreenType type;
        const char* header;
        const char* generate;
        const char* status;
    };
    const Case cases[] = {
        {CREATE_LOCAL_WORLD, "Create a Local Game", "Generate World", "Resetting your haven..."},
        {CREATE_ONLINE_SERVER, "Create a Havens Server", "Generate World", "Creating new world..."},
        {RESET_ONLINE_SERVER, "Create a Local Game", "Reset Haven", "Resetting your haven..."},
    };
    for (const Case& c : cases) {
        CreateWorldScreen* form = openForm(c.type);
        EXPECT_EQ(form->header->msg, c.header) << c.type;
        EXPECT_EQ(form->generateButton->msg, c.generate) << c.type;
        EXPECT_EQ(form->statusLabel->getText(), c.status) << c.type;
        EXPECT_EQ(form->backButton->msg, "Back") << c.type;
    }
}

TEST_F(CreateWorldScreenTest, LaysTheFormOutOnA427By240Screen) {
    CreateWorldScreen* form = openForm();
    // All numbers below hold only for this size, so another size stops the test here instead of
    // failing on each of them.
    ASSERT_EQ(form->width, 427);
    ASSERT_EQ(form->height, 240);
    struct Rect {
        const char* name;
        const GuiElement* element;
        int x, y, w, h;
    };
    const Rect rects[] = {
        {"back", form->backButton.get(), 4, 4, 38, 18},
        {"header", form->header.get(), 0, 0, 427, 26},
        // 427 / 2.3 = 185.6; the description is half the screen less 12,
        // centred on the right half; the tabs sit at its two ends.
        {"generate", form->generateButton.get(), 121, 166, 185, 26},
        {"creative", form->creativeButton.get(), 216, 130, 87, 26},
        {"survival", form->survivalButton.get(), 330, 130, 87, 26},
        {"name box", form->nameBox.get(), 10, 51, 100, 18},
        {"seed box", form->seedBox.get(), 10, 92, 100, 18},
    };
    // The rectangles fit together: (427 - 185) / 2 = 121 centres the generate button, and the
    // survival tab ends at 330 + 87 = 417, which is also where the description ends, 216 + 201.
    for (const Rect& r : rects) {
        EXPECT_EQ(r.element->x, r.x) << r.name;
        EXPECT_EQ(r.element->y, r.y) << r.name;
        EXPECT_EQ(r.element->width, r.w) << r.name;
        EXPECT_EQ(r.element->height, r.h) << r.name;
    }
    EXPECT_EQ(form->descriptionLabel->x, 216);
    EXPECT_EQ(form->descriptionLabel->y, 41);
    EXPECT_EQ(form->descriptionLabel->width, 201);
    EXPECT_EQ(form->nameLabel->x, 11);
    // Each label sits 10 units above its box: 41 over 51 for the name and 82 over 92 for the seed.
    EXPECT_EQ(form->nameLabel->y, 41);
    EXPECT_EQ(form->seedLabel->y, 82);
    EXPECT_EQ(form->statusLabel->y, 48);
    EXPECT_EQ(form->panelFrame->layerWidth, 417.0f);
    // The description starts at 41 and the generate button ends at 166 + 26 = 192, so the height
    // is 192 + 10 - 41 = 161.
    EXPECT_EQ(form->panelFrame->layerHeight, 161.0f) << "from the description's top to the generate button's bottom + 10";
    // The tab backgrounds have to match the 87 by 26 of the tab buttons.
    EXPECT_EQ(form->tabNormal->layerWidth, 87.0f);
    EXPECT_EQ(form->tabSelected->layerHeight, 26.0f);
}

TEST_F(CreateWorldScreenTest, ResizingKeepsTheTextsAndTheGameType) {
    CreateWorldScreen* form = openForm();
    // The typing helper gives up the focus after each text; otherwise the click on the survival
    // tab would go to the box.
    type(*form->nameBox, "Kept");
    type(*form->seedBox, "1234");
    click(*form->survivalButton);
    form->setSize(300, 200);
    EXPECT_EQ(form->generateButton->width, 130) << "300 / 2.3";
    // The tabs follow the middle of the screen: 200 / 2 + 10 = 110 here, as 240 / 2 + 10 = 130 at
    // the first size.
    EXPECT_EQ(form->creativeButton->y, 110);
    EXPECT_EQ(form->nameBox->getText(), "Kept");
    EXPECT_EQ(form->seedBox->getText(), "1234");
    EXPECT_EQ(form->currentGameTypeButton, form->survivalButton.get());
    EXPECT_EQ(form->descriptionLabel->getText(), CreateWorldScreen::SURVIVAL_TEXT);
}

TEST_F(CreateWorldScreenTest, SeedTextsGiveNumbersHashesOrTheClock) {
    struct Case {
        const char* name;
        const char* text;
        bool clock;
        int seed;
    };
    // Text that isn't a number is hashed with a factor of 31 per character: \"abc\" gives 97 * 961
    // + 98 * 31 + 99 = 96354. In \"- 5\" the blank parts the sign from the digit, so it is hashed
    // too: 45 * 961 + 32 * 31 + 53 = 44290. For clock cases the seed column isn't read.
    const Case cases[] = {
        {"spaces around a number", " 42 ", false, 42},
        {"leading digits suffice", "12ab", false, 12},
        {"a negative number", "-5", false, -5},
        {"a plus sign", "+7", false, 7},
        {"letters give their string hash", "abc", false, 96354},
        {"a sign alone is text", "- 5", false, 44290},
        {"a number beyond the int range is clamped", "99999999999999999999", false, INT_MAX},
        {"and below it", "-99999999999", false, INT_MIN},
        {"empty", "", true, 0},
        {"one character, even a digit", "7", true, 0},
        {"only blanks", "    ", true, 0},
    };
    CreateWorldScreen* form = openForm();
    for (const Case& c : cases) {
        form->seedBox->setText(c.text);
        // The second may turn while the seed is made, so the clock is read on both sides and the
        // seed may equal either reading or lie between them.
        const int before = getEpochTimeS();
        const int seed = form->getSeed();
        const int after = getEpochTimeS();
        if (c.clock) {
            EXPECT_GE(seed, before) << c.name;
            EXPECT_LE(seed, after) << c.name;
        } else {
            EXPECT_EQ(seed, c.seed) << c.name;
        }
    }
}

TEST_F(CreateWorldScreenTest, GenerateMakesAUniqueSafeIdThenHostsAndShowsProgress) {
    struct Case {
        const char* name;
        std::vector<std::string> existing;
        const char* typed;
        const char* id;
        const char* levelName;
    };
    // The cases fix an order of steps: refused characters and leading full stops are dropped, an
    // empty rest becomes Level, and hyphens are added until the id is free. So \"...\" becomes
    // empty, then Level, which is taken, then Level-. The two reserved names count as taken even
    // with no such world present. The level's name stays as typed, except that an empty one
    // becomes Level too.
    const Case cases[] = {
        {"a new name is the id", {}, "My World", "My World", "My World"},
        {"a taken id gets a hyphen", {"My World"}, "My World", "My World-", "My World"},
        {"and two when that is taken too", {"My World", "My World-"}, "My World", "My World--", "My World"},
        {"an empty name is Level", {}, "", "Level", "Level"},
        {"Level taken", {"Level"}, "", "Level-", "Level"},
        {"two full stops name no folder", {}, "..", "Level", ".."},
        {"nor do three", {"Level"}, "...", "Level-", "..."},
        {"a leading full stop would hide the folder", {}, ".hidden", "hidden", ".hidden"},
        {"separators typed through the platform keyboard", {}, "../a/b\\c", "abc", "../a/b\\c"},
        {"the refused characters are dropped", {}, "a?*<>|\":`b", "ab", "a?*<>|\":`b"},
        {"only refused characters", {}, "/\\:", "Level", "/\\:"},
        {"the joined world's id is kept for it", {}, "_LastJoinedServer", "_LastJoinedServer-",
         "_LastJoinedServer"},
        {"so is the cache's", {}, "_LevelCache", "_LevelCache-", "_LevelCache"},
    };
    for (const Case& c : cases) {
        // Worlds, selected levels and hosted sessions all start empty in each case; a world left
        // from an earlier case would add a hyphen to the next id.
        clearWorlds();
        for (const std::string& id : c.existing) makeWorld(id, "Other", 100);
        game->selected.clear();
        game->session->hosted.clear();
        CreateWorldScreen* form = openForm();
        type(*form->nameBox, c.typed);
        // A fixed seed, since an empty box would take the clock and couldn't be compared.
        form->seedBox->setText("42");
        click(*form->generateButton);
        ASSERT_EQ(game->selected.size(), 1u) << c.name;
        EXPECT_EQ(game->selected[0].id, c.id) << c.name;
        EXPECT_EQ(game->selected[0].name, c.levelName) << c.name;
        EXPECT_EQ(game->selected[0].seed, 42) << c.name;
        // Besides the expected text, the id has to pass the storage's own rule for level ids.
        EXPECT_TRUE(ExternalFileLevelStorageSource::isValidLevelId(game->selected[0].id)) << c.name;
        EXPECT_EQ(game->session->hosted, std::vector<std::string>{"Tester 19132 4"}) << c.name;
        EXPECT_NE(dynamic_cast<ProgressScreen*>(game->screen), nullptr) << c.name;
    }
}

TEST_F(CreateWorldScreenTest, TheChosenGameTypeGoesToTheNewWorld) {
    struct Case {
        const char* name;
        const char* preselected;
        bool chooseCreative;
        int gameType;
    };
    // The new world's game type is 1 for creative and 0 for survival, and the tab clicked last
    // decides it, not the preselected one.
    const Case cases[] = {
        {"creative preselected, survival chosen", "creative", false, 0},
        {"survival preselected, creative chosen", "survival", true, 1},
        {"creative kept", "creative", true, 1},
        {"any other mode preselects survival", "Creative", false, 0},
    };
    for (const Case& c : cases) {
        game->selected.clear();
        QVRServerListItem item;
        item.gameMode = c.preselected;
        CreateWorldScreen* form = openForm(CREATE_LOCAL_WORLD, item);
        click(c.chooseCreative ? *form->creativeButton : *form->survivalButton);
        // The description has to follow the click straight away, before anything is generated.
        EXPECT_EQ(form->descriptionLabel->getText(),
                  c.chooseCreative ? CreateWorldScreen::CREATIVE_TEXT : CreateWorldScreen::SURVIVAL_TEXT)
            << c.name;
        click(*form->generateButton);
        ASSERT_EQ(game->selected.size(), 1u) << c.name;
        EXPECT_EQ(game->selected[0].gameType, c.gameType) << c.name;
    }
}

TEST_F(CreateWorldScreenTest, AStatisticIsReportedWithEachPattern) {
    CreateWorldScreen* form = openForm();
    // The two runs differ in the seed box, 42 here and empty in the second form, and each is
    // expected to report its own pattern, in this order.
    form->seedBox->setText("42");
    ::testing::internal::CaptureStdout();
    click(*form->generateButton);
    form = openForm();
    click(*form->generateButton);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("stringifyNext - not implemented"), std::string::npos);
    EXPECT_EQ(platform.stats, (std::vector<std::string>{"create_world {\"\": \"\"}",
                                                        "create_world {\"\": \"\", \"\": \"\"}"}));
}

TEST_F(CreateWorldScreenTest, ASecondGenerateClickInTheSameInputPassStartsNothing) {
    CreateWorldScreen* form = openForm();
    // Both clicks run inside one input pass and go to the form directly, not to whatever
    // game->screen is by then. The form must still be alive for the second click and has to ignore
    // it.
    asInput([&] {
        for (int i = 0; i < 2; i++) {
            form->mouseClicked(form->generateButton->x + 1, form->generateButton->y + 1, 1);
            form->mouseReleased(form->generateButton->x + 1, form->generateButton->y + 1, 1);
        }
    });
    EXPECT_EQ(game->selected.size(), 1u);
    EXPECT_EQ(game->session->hosted.size(), 1u);
}

TEST_F(CreateWorldScreenTest, WhileABoxIsEditedItAloneTakesInputAndTheBackKey) {
    CreateWorldScreen* form = openForm();
    // A click focuses the box and leaves it focused, unlike the typing helper, which ends the edit
    // again.
    click(*form->nameBox);
    ASSERT_TRUE(form->nameBox->isFocused());
    click(*form->backButton);
    click(*form->survivalButton);
    EXPECT_EQ(game->screen, form) << "clicks never reach the buttons";
    EXPECT_EQ(form->currentGameTypeButton, form->creativeButton.get());
    key(game->options.keyMenuOk.key);
    EXPECT_EQ(game->screen, form) << "nor do the menu keys";
    // The character goes to the form, which passes it to the focused box only; it lands after the
    // existing text.
    asInput([&] { form->keyboardNewChar("!", 0); });
    EXPECT_EQ(form->nameBox->getText(), "My World!");
    EXPECT_EQ(form->seedBox->getText(), "") << "the other box gets nothing";

    // Both back keys are reported as handled, but the first only takes the focus from the box, so
    // leaving the form takes two.
    EXPECT_TRUE(back());
    EXPECT_EQ(game->screen, form) << "the first back key ends the edit";
    EXPECT_FALSE(form->nameBox->isFocused());
    EXPECT_TRUE(back());
    auto* play = dynamic_cast<PlayScreen*>(game->screen);
    ASSERT_NE(play, nullptr) << "the second leaves";
    EXPECT_TRUE((play->getState() == PlayScreenStateLocal));
}

TEST_F(CreateWorldScreenTest, BackLeadsWhereTheFormCameFrom) {
    QVRServerListItem item;
    item.name = "Haven";
    for (CreateWorldScreenType type : {CREATE_LOCAL_WORLD, CREATE_ONLINE_SERVER, RESET_ONLINE_SERVER}) {
        CreateWorldScreen* form = openForm(type, item);
        click(*form->backButton);
        if (type == RESET_ONLINE_SERVER) {
            auto* manage = dynamic_cast<ManageQVRServerScreen*>(game->screen);
            ASSERT_NE(manage, nullptr);
            // The reset form has to hand on the item it was opened with, so that Back returns to
            // the same server's page.
            EXPECT_EQ(manage->item.name, "Haven");
        } else {
            auto* play = dynamic_cast<PlayScreen*>(game->screen);
            ASSERT_NE(play, nullptr) << type;
            // Compares two truth values, which covers both directions: the local form must lead to
            // the local list, and the online form must not.
            EXPECT_EQ((play->getState() == PlayScreenStateLocal), type == CREATE_LOCAL_WORLD) << type;
        }
    }
}

TEST_F(CreateWorldScreenTest, TheOnlineFormsOnlyLogTheirGenerateButton) {
    for (CreateWorldScreenType type : {CREATE_ONLINE_SERVER, RESET_ONLINE_SERVER}) {
        CreateWorldScreen* form = openForm(type);
        ::testing::internal::CaptureStdout();
        // The click is expected to leave nothing but a line on standard output, so the output is
        // captured around it.
        click(*form->generateButton);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("CreateWorldScreen::generateQVRGame - not implemented"), std::string::npos) << type;
        EXPECT_EQ(game->screen, form) << type;
        EXPECT_TRUE(game->selected.empty()) << type;
        EXPECT_TRUE(game->session->hosted.empty()) << type;
        // Called directly, because the click above doesn't lead to it. It has to set the waiting
        // flag and hide the generate button and both game type tabs.
        form->waitForQVR();
        EXPECT_TRUE(form->waiting);
        EXPECT_FALSE(form->generateButton->visible);
        EXPECT_FALSE(form->creativeButton->visible);
        EXPECT_FALSE(form->survivalButton->visible);
    }
}

} // namespace
