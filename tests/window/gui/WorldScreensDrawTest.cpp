/*
 * Draws the world creation form and both world carousels, desktop and touch, from worlds saved on
 * disk, and checks the picture by colours. Each test starts with a fresh temporary folder with two
 * worlds; a screen is created, handed to the game with setScreen, ticked where it has to move, and
 * then drawn. Since the texts and textures are the generated ones, most checks compare two places
 * or search an area for a colour rather than expect one exact pixel.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "client/Cubeshire.h"
#include "client/I18n.h"
#include "client/gui/Gui.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/Label.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/TextBox.h"
#include "client/gui/components/WorldSelectionList.h"
#include "client/gui/components/touch/TouchWorldSelectionList.h"
#include "client/gui/screens/CreateWorldScreen.h"
#include "client/gui/screens/SelectWorldScreen.h"
#include "client/gui/screens/touch/SelectWorldScreen.h"
#include "window/support/GuiDrawTest.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"

namespace {

// The world creation form and the desktop world list of a game with the
// generated assets' textures, font and texts, over a data folder holding
// two worlds.
class WorldScreensDrawTest : public GuiDrawTest {
protected:
    void SetUp() override {
        GuiDrawTest::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // asked for here before its window and textures are used.
        if (HasFatalFailure()) return;
        // mkdtemp writes the folder's final name over the X's, so this must be a writable array
        // and not a string literal.
        char folder[] = "/tmp/cubeshire-worlds-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        data = folder;
        I18n::loadLanguage(platform.get(), "en_US");
        game.setPlatform(platform.get());
        game.supportsNonTouchscreen = true;
        game.options.init(&game, data);
        game.width = gl.width;
        game.height = gl.height;
        // The fixture's textures and font move into the game, which is the only owner from here
        // on; TearDown releases them there.
        game.textures = std::move(textures);
        game.font = std::move(font);
        game.levelStorageSource = std::make_unique<ExternalFileLevelStorageSource>(data, "");
        Gui::GuiScale = Scale;
        // The two scales are separate variables and must stay each other's inverse.
        Gui::InvGuiScale = 1.0f / Scale;
        // Needs the level source set above, which says where a world's folder lies.
        saveWorld("meadow", "Meadow", 1);
        saveWorld("caves", "Deep Caves", 0);
    }
    void TearDown() override {
        // The screen goes first, then the font and textures it draws with. The game is a member
        // and outlives TearDown, so without these resets its textures would still exist after the
        // base has torn down.
        game.setScreen(nullptr);
        game.font.reset();
        game.textures.reset();
        std::error_code ignored;
        // The error_code overload reports a failed delete without throwing, so the base's TearDown
        // still runs.
        std::filesystem::remove_all(data, ignored);
        GuiDrawTest::TearDown();
    }
    void saveWorld(const std::string& id, const std::string& name, int gameType) {
        const std::string folder = game.getLevelSource()->getFullPath(id);
        std::filesystem::create_directories(folder);
        LevelData level(LevelSettings(7, gameType), name, 1);
        // A failed assertion leaves only this helper; SetUp goes on, and the test is marked as
        // failed.
        ASSERT_TRUE(ExternalFileLevelStorage::saveLevelData(folder, level, nullptr));
    }
    void draw(Screen& screen) {
        // Clears first, so that nothing of the previous state passes for part of this one. The
        // pointer is at (0, 0).
        glClear(GL_COLOR_BUFFER_BIT);
        screen.render(0, 0, 0.0f);
    }

    Cubeshire game;
    std::string data;
};

TEST_F(WorldScreensDrawTest, DrawsTheCreationFormOverThePanorama) {
    auto* form = new CreateWorldScreen(CREATE_LOCAL_WORLD, QVRServerListItem());
    game.setScreen(form);
    draw(*form);
    gl.keepScreenshot("create-world.png");
    // The name box's dark fill right of "My World".
    const TextBox& box = *form->nameBox;
    // Three units in from the right end, past the text and inside the border.
    EXPECT_EQ(rgb(at(box.x + box.width - 3, box.y + box.height / 2)), 0x373535u);
    // The chosen tab (Creative) is drawn on the pressed frame, the other on
    // the normal one: their middles differ.
    const CategoryButton& creative = *form->creativeButton;
    const CategoryButton& survival = *form->survivalButton;
    EXPECT_NE(rgb(at(creative.x + 4, creative.y + 4)), rgb(at(survival.x + 4, survival.y + 4)));
    // The description's white text lies inside its label.
    const Label& description = *form->descriptionLabel;
    bool white = false;
    // Stops at the first white unit: one is proof enough, and the text's exact place depends on
    // the font.
    for (int y = description.y; y < description.y + description.height && !white; y++)
        for (int x = description.x; x < description.x + description.width && !white; x++)
            white = rgb(at(x, y)) == 0xFFFFFFu;
    EXPECT_TRUE(white);

    // Calls the handler directly, with no mouse events, as if the tab had been clicked.
    form->buttonClicked(form->survivalButton.get());
    draw(*form);
    gl.keepScreenshot("create-world-survival.png");
    EXPECT_NE(rgb(at(creative.x + 4, creative.y + 4)), rgb(at(survival.x + 4, survival.y + 4)));
    // The reference taken above still names the same label, whose text the click has replaced.
    EXPECT_EQ(description.getText(), CreateWorldScreen::SURVIVAL_TEXT);
}

TEST_F(WorldScreensDrawTest, DrawsTheWorldCarouselWithItsButtonRow) {
    auto* list = new SelectWorldScreen();
    game.setScreen(list);
    ASSERT_EQ(list->worldList->getNumberOfItems(), 2);
    // Lets the carousel come to rest before the picture is taken.
    for (int i = 0; i < 20; i++) list->tick();
    draw(*list);
    gl.keepScreenshot("select-world.png");
    // The title in white at the top centre.
    bool title = false;
    // Columns 180 to 246 lie evenly about the middle of a screen 427 units wide.
    for (int y = 6; y < 18 && !title; y++)
        for (int x = 180; x < 247 && !title; x++) title = rgb(at(x, y)) == 0xFFFFFFu;
    EXPECT_TRUE(title);
    // The centred world's picture differs from the background beside it.
    EXPECT_NE(rgb(at(GuiWidth / 2, GuiHeight / 2)), rgb(at(2, GuiHeight / 2)));
    // The buttons' row near the bottom.
    const Button& create = list->createButton;
    EXPECT_NE(rgb(at(create.x + 3, create.y + 3)), rgb(at(create.x - 6, create.y + 3)));
}

TEST_F(WorldScreensDrawTest, BothCarouselsShowADamagedWorldAsDamaged) {
    // Level files of which none can be read: listed last, as played longest ago.
    const std::string broken = game.getLevelSource()->getFullPath("broken");
    std::filesystem::create_directories(broken);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // list reads it.
    std::ofstream(broken + "/level.dat") << "not a level";
    struct Form {
        const char* name;
        Screen* screen;
        WorldSelectionList* list;
    };
    auto* desktop = new SelectWorldScreen();
    game.setScreen(desktop);
    Form form{"select-world-damaged.png", desktop, desktop->worldList.get()};
    for (int round = 0; round < 2; round++) {
        if (round == 1) {
            auto* touch = new Touch::SelectWorldScreen();
            game.setScreen(touch);
            // Both pointers are replaced together, as the desktop screen is no longer the game's
            // screen.
            form = {"touch-select-world-damaged.png", touch, touch->worldList.get()};
        }
        WorldSelectionList& list = *form.list;
        // Ends the test early if the damaged world is not listed, as index 2 is read next.
        ASSERT_EQ(list.summaries.size(), 3u) << form.name;
        ASSERT_TRUE(list.summaries[2].damaged) << form.name;
        // To the damaged world, one step at a time.
        for (int step = 0; step < 2; step++) {
            // currentIndex is negative while the carousel slides, so each step waits for it to
            // settle. The limit of 30 ticks makes a list that never settles fail at the check
            // below instead of looping for ever.
            for (int i = 0; i < 30 && list.currentIndex < 0; i++) form.screen->tick();
            list.stepRight();
            // Starts the slide, so the next wait does not take the old index for the arrival.
            form.screen->tick();
        }
        for (int i = 0; i < 30 && list.currentIndex < 0; i++) form.screen->tick();
        ASSERT_EQ(list.currentIndex, 2) << form.name;
        draw(*form.screen);
        gl.keepScreenshot(form.name);
        // The warning's own colour in the centred entry, and nowhere else.
        int warning = 0;
        int elsewhere = 0;
        for (int y = 0; y < GuiHeight; y++) {
            for (int x = 0; x < GuiWidth; x++) {
                const unsigned c = rgb(at(x, y));
                // rgb carries no alpha, so the constant's alpha is masked off before comparing.
                if (c != (static_cast<unsigned>(WorldSelectionList::DamagedColour) & 0xFFFFFFu)) continue;
                // On a screen 427 units wide this is columns 154 to 272, around the centred entry.
                const bool centred = x > GuiWidth / 2 - 60 && x < GuiWidth / 2 + 60;
                (centred ? warning : elsewhere)++;
            }
        }
        EXPECT_GT(warning, 20) << form.name;
        // The two sound worlds beside it must not carry the warning.
        EXPECT_EQ(elsewhere, 0) << form.name;
    }
}

} // namespace
