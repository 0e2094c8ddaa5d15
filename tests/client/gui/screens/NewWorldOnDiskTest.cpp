/*
 * Creates, lists and deletes worlds through the real screens, over a data folder on disk, with
 * just the network session replaced. The tests click the form's buttons, wait while the world is
 * prepared, leave the game so that it can be listed, and read the list back through a newly opened
 * selection screen. The GUI scale is global state, so it is saved in SetUp and put back in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TempFolderTest.h"
#include "client/Cubeshire.h"
#include "client/User.h"
#include "client/gamemode/SurvivalMode.h"
#include "client/gui/Gui.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/TextBox.h"
#include "client/gui/components/WorldSelectionList.h"
#include "client/gui/screens/CreateWorldScreen.h"
#include "client/gui/screens/DeleteWorldScreen.h"
#include "client/gui/screens/ProgressScreen.h"
#include "client/gui/screens/SelectWorldScreen.h"
#include "client/player/LocalPlayer.h"
#include "network/IRakNetInstance.h"
#include "platform/DesktopAppPlatform.h"
#include "world/entity/MobCategory.h"
#include "world/level/Level.h"
#include "world/level/biome/Biome.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/support/RealRegistry.h"
#include "client/support/DataFolderGame.h"

namespace {

// A session that hosts without a socket and says so.
class SocketlessHost : public IRakNetInstance {
public:
    // Reporting success lets the game go on as a host; the recorded port is what the test checks.
    bool host(const std::string&, int port, int) override {
        ports.push_back(port);
        return true;
    }
    std::vector<int> ports;
};

// The whole game object over a real data folder: the screens' world
// starts really prepare and save the world, hosted without a socket.
class PreparingGame : public DataFolderGame {
public:
    explicit PreparingGame(const std::string& root) : DataFolderGame(root) {
        auto session = std::make_unique<SocketlessHost>();
        // The pointer is taken before the move, which empties the local unique_ptr but leaves the
        // object at the same address. It stays good as long as raknetInstance keeps this session.
        host = session.get();
        raknetInstance = std::move(session);
    }

    SocketlessHost* host;
};

class NewWorldOnDiskTest : public DataFolderGameTest {
protected:
    void SetUp() override {
        // The base goes first because the game is built over the root folder that it provides.
        DataFolderGameTest::SetUp();
        game = std::make_unique<PreparingGame>(root);
        game->setPlatform(&platform);
        game->width = 854;
        game->height = 480;
        savedScale = Gui::GuiScale;
        Gui::GuiScale = 2.0f;
        Gui::InvGuiScale = 0.5f;
    }
    void TearDown() override {
        // The game goes before the base cleans up, while its folder and the platform it was given
        // a pointer to still exist.
        game.reset();
        Gui::GuiScale = savedScale;
        Gui::InvGuiScale = 1.0f / savedScale;
        DataFolderGameTest::TearDown();
    }
    // A press and release on the button, as one input pass.
    void click(Button& button) {
        Screen* screen = game->screen;
        // While the lock is set, a new screen is parked in pendingScreen. Without it the press or
        // release could replace the screen in the middle of the pass, and the local pointer would
        // be left dangling.
        game->screenChangeLocked = true;
        screen->mouseClicked(button.x + 1, button.y + 1, 1);
        screen->mouseReleased(button.x + 1, button.y + 1, 1);
        game->screenChangeLocked = false;
        if (!game->hasPendingScreen) return;
        game->hasPendingScreen = false;
        // The exchange leaves pendingScreen null, so the same screen cannot be set twice. After
        // this line the button may have gone with its old screen, so callers must not touch it
        // again.
        game->setScreen(std::exchange(game->pendingScreen, nullptr));
    }
    // Ticks until the world is ready, then lets the progress screen see it.
    void waitForTheWorld() {
        while (game->isGeneratingLevel) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // One tick and one render after the preparation ends are enough for the progress screen to
        // close, which the test sees as a null screen.
        game->tick(0, 0);
        game->screen->render(0, 0, 0.0f);
    }
    // Opens a new selection screen each time, so the list reflects the folder as it is now. The
    // summaries are returned by value because the list widget goes with its screen.
    std::vector<LevelSummary> listed() {
        auto* list = new SelectWorldScreen();
        game->setScreen(list);
        return list->worldList->summaries;
    }

    DesktopAppPlatform platform{"."};
    std::unique_ptr<PreparingGame> game;
    float savedScale = 1.0f;
};

TEST_F(NewWorldOnDiskTest, GenerateWorldCreatesHostsAndListsTheWorldWhichDeleteRemoves) {
    auto* form = new CreateWorldScreen(CREATE_LOCAL_WORLD, QVRServerListItem());
    game->setScreen(form);
    click(*form->survivalButton);
    // Text that starts with digits gives the number they form, here 12, and the rest is ignored.
    // The seed is checked in the running level and again in the saved world.
    form->seedBox->setText("12ab");
    click(*form->generateButton);

    EXPECT_NE(dynamic_cast<ProgressScreen*>(game->screen), nullptr);
    EXPECT_EQ(game->host->ports, std::vector<int>{19132});
    EXPECT_TRUE(game->isOnline()) << "every local game is hosted";
    ASSERT_NE(game->level, nullptr);
    waitForTheWorld();
    EXPECT_EQ(game->screen, nullptr) << "the progress screen closed itself";
    EXPECT_FALSE(game->isCreativeMode());
    EXPECT_EQ(game->level->getSeed(), 12);

    // The world is left before it is listed, so the values compared below come from what was
    // saved.
    game->leaveGame(false, false);
    std::vector<LevelSummary> worlds = listed();
    ASSERT_EQ(worlds.size(), 1u);
    EXPECT_EQ(worlds[0].levelId, "My World");
    EXPECT_EQ(worlds[0].levelName, "My World");
    EXPECT_EQ(worlds[0].gameType, 0);
    EXPECT_EQ(worlds[0].seed, 12);

    // A second world of the same name gets its own folder.
    form = new CreateWorldScreen(CREATE_LOCAL_WORLD, QVRServerListItem());
    game->setScreen(form);
    // The form is sent untouched this time, which gives the default name again and creative mode.
    click(*form->generateButton);
    waitForTheWorld();
    EXPECT_TRUE(game->isCreativeMode());
    game->leaveGame(false, false);
    worlds = listed();
    ASSERT_EQ(worlds.size(), 2u);
    std::vector<std::string> ids = {worlds[0].levelId, worlds[1].levelId};
    // Sorting makes the check independent of the order in which the screen lists worlds; "My
    // World" comes before "My World-" because it is a prefix of it.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"My World", "My World-"}));

    // Delete the first one after the question.
    LevelSummary first;
    // The world is picked by its folder id, since the name no longer tells the two apart.
    for (const LevelSummary& s : worlds)
        if (s.levelId == "My World") first = s;
    auto* question = new DeleteWorldScreen(first);
    game->setScreen(question);
    ::testing::internal::CaptureStdout();
    // The output is captured around this click and thrown away, to keep what deleting prints out
    // of the test log.
    click(*question->yesButton);
    ::testing::internal::GetCapturedStdout();
    worlds = listed();
    ASSERT_EQ(worlds.size(), 1u);
    // The remaining id begins with the deleted one, so this also shows that deletion matches the
    // whole id.
    EXPECT_EQ(worlds[0].levelId, "My World-");
    // The list alone could merely hide the world; this checks that the folder itself is gone.
    EXPECT_FALSE(std::filesystem::exists(game->getLevelSource()->getFullPath("My World")));
    // Drops the last selection screen while the game is still whole, before TearDown destroys it.
    game->setScreen(nullptr);
}

} // namespace
