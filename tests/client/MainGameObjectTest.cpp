/*
 * Drives the Cubeshire object as an application would, through init(), setSize(), update(),
 * tickInput() and tick(), and checks the state it leaves behind. The tests cover the client id
 * kept in the settings folder, GUI scaling, the choice of input holder, the profiler flag, screen
 * changes, progress texts and the interface used by the network client. ScriptedScreen logs its
 * own life, so the order of screen changes can be compared as a list. The GUI scale and the
 * profiler flag are static and shared between games.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TempFolderTest.h"
#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/gui/Screen.h"
#include "client/gui/screens/DisconnectionScreen.h"
#include "client/input/CustomInputHolder.h"
#include "client/input/TouchInputHolder.h"
#include "client/renderer/PerfRenderer.h"
#include "math/Random.h"
#include "network/ClientSideNetworkHandler.h"
#include "platform/DesktopAppPlatform.h"
#include "util/Clock.h"
#include "util/PerfTimer.h"

namespace {

// A screen that writes down what happens to it and may ask for another
// screen from inside its own event update or tick.
class ScriptedScreen : public Screen {
public:
    // The log is only borrowed and must outlive the screen, because the destructor writes to it
    // too.
    ScriptedScreen(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    ~ScriptedScreen() override { log->push_back(name + " deleted"); }

    void init() override { log->push_back(name + " init"); }
    void removed() override { log->push_back(name + " removed"); }
    void updateEvents() override {
        log->push_back(name + " events");
        // The pointer is cleared before setScreen runs, so each screen asks for its successor only
        // once, however often its events are updated.
        if (nextFromEvents != nullptr) cubeshire->setScreen(std::exchange(nextFromEvents, nullptr));
    }
    void tick() override {
        // Asks in the same way from the tick. Ticks themselves are not logged, so they never show
        // up in the expected lists.
        if (nextFromTick != nullptr) cubeshire->setScreen(std::exchange(nextFromTick, nullptr));
    }
    bool isInGameScreen() override { return false; }

    std::string name;
    std::vector<std::string>* log;
    Screen* nextFromEvents = nullptr;
    Screen* nextFromTick = nullptr;
};

// The id the first start makes for a time t, in unsigned arithmetic.
int expectedClientId(uint32_t t) {
    // The seed is the time in milliseconds, wrapped to 32 bits; unsigned arithmetic keeps that
    // overflow well defined.
    Random random(static_cast<int>(t * 1000u));
    // The random part has its low 8 bits cleared and the time part fills just those, so the sum
    // cannot carry between them. For t = 10 the low byte is (0 - 240) & 255 = 16.
    return static_cast<int>(((random.genrand_int32() << 7) & ~0xffu) + ((0u - 24u * t) & 0xffu));
}

} // namespace

class MainGameObjectTest : public TempFolderTest {
protected:
    // init() as the application runs it, over this test's settings folder.
    std::unique_ptr<Cubeshire> startedGame() {
        auto game = std::make_unique<Cubeshire>();
        // The platform and the settings folder have to be set before init(), which already reads
        // or creates the client id there.
        game->setPlatform(&platform);
        game->settingsPath = root;
        ::testing::internal::CaptureStdout();
        game->init();
        ::testing::internal::GetCapturedStdout();
        return game;
    }

    // Belongs to the fixture, so it outlives the games made inside a test body, which keep using
    // it. Its asset folder does not exist, so these tests run without assets.
    DesktopAppPlatform platform{"/nonexistent-assets"};
};

TEST_F(MainGameObjectTest, TheClientIdIsMadeOnceAndKept) {
    struct Case {
        const char* name;
        const char* stored; // null: no file
        bool keepsStored;
    };
    const Case cases[] = {
        {"first start, no file", nullptr, false},
        {"a stored 0 counts as missing", "0", false},
        {"text that is no number counts as missing", "abc", false},
        {"a number too large for an id counts as missing", "99999999999999999999", false},
        {"a stored id is used", "-123456", true},
    };
    for (const Case& c : cases) {
        const std::string path = at("clientId.txt");
        // Removes what the previous case left, so that "no file" really means none.
        std::remove(path.c_str());
        if (c.stored != nullptr) writeFile(path, c.stored);
        // A new id depends on the second in which init() runs. The clock may move on during the
        // start, so the time is taken on both sides of it.
        const uint32_t before = static_cast<uint32_t>(getRawTimeS());
        auto game = startedGame();
        const uint32_t after = static_cast<uint32_t>(getRawTimeS());
        if (c.keepsStored) {
            EXPECT_EQ(game->clientId, std::stoi(c.stored)) << c.name;
            // Using a stored id must leave the file as it was.
            EXPECT_EQ(readFile(path), c.stored) << c.name;
            continue;
        }
        bool matches = false;
        // Accepts the id of any second between the two readings; usually that is one or two
        // candidates.
        for (uint32_t t = before; t <= after; t++) matches = matches || game->clientId == expectedClientId(t);
        EXPECT_TRUE(matches) << c.name << ": " << game->clientId;
        EXPECT_EQ(readFile(path), std::to_string(game->clientId)) << c.name;
        // The next start reads the same id back.
        auto again = startedGame();
        EXPECT_EQ(again->clientId, game->clientId) << c.name;
    }
}

TEST_F(MainGameObjectTest, AnUnwritableSettingsFolderLeavesTheIdAtZero) {
    auto game = std::make_unique<Cubeshire>();
    // A folder that does not exist, so no id can be saved there. The game then keeps 0 and does
    // not invent an id that would differ at the next start.
    game->settingsPath = root + "/missing/folder";
    ::testing::internal::CaptureStdout();
    game->init();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(game->clientId, 0);
}

TEST_F(MainGameObjectTest, TheGuiScaleFollowsTheWindowWidth) {
    struct Case {
        const char* name;
        int width, height;
        bool withPlatform;
        float scale;
        int expectedWidth, expectedHeight;
    };
    // The width decides the scale here: 1024 and 1920 give 4, 854 gives 3, 640 gives 2 and 320
    // gives 1. A window of size zero is replaced by 240 by 140, and having no platform changes
    // nothing.
    const Case cases[] = {
        {"full HD", 1920, 1080, true, 4, 1920, 1080},
        {"1024 wide", 1024, 768, true, 4, 1024, 768},
        {"the default window", 854, 480, true, 3, 854, 480},
        {"640 wide", 640, 480, true, 2, 640, 480},
        {"320 wide", 320, 240, true, 1, 320, 240},
        {"no size at all", 0, 0, true, 1, 240, 140},
        {"wide, without a platform", 1920, 1080, false, 4, 1920, 1080},
    };
    for (const Case& c : cases) {
        Cubeshire game;
        if (c.withPlatform) game.setPlatform(&platform);
        ::testing::internal::CaptureStdout();
        game.setSize(c.width, c.height);
        ::testing::internal::GetCapturedStdout();
        EXPECT_FLOAT_EQ(Gui::GuiScale, c.scale) << c.name;
        EXPECT_FLOAT_EQ(Gui::InvGuiScale, 1.0f / c.scale) << c.name;
        EXPECT_EQ(game.width, c.expectedWidth) << c.name;
        EXPECT_EQ(game.height, c.expectedHeight) << c.name;
    }
}

TEST_F(MainGameObjectTest, TheTouchOptionChoosesTheInputHolder) {
    auto game = startedGame();
    // A machine with a mouse starts with the keyboard and mouse.
    EXPECT_TRUE(game->supportNonTouchscreen());
    EXPECT_NE(dynamic_cast<CustomInputHolder*>(game->inputHolder.get()), nullptr);
    // Toggling the option swaps the input holder at once, without a restart, and toggling it again
    // brings back the keyboard and mouse.
    game->options.toggle(&Options::Option::USE_TOUCHSCREEN, 0);
    EXPECT_NE(dynamic_cast<TouchInputHolder*>(game->inputHolder.get()), nullptr);
    game->options.toggle(&Options::Option::USE_TOUCHSCREEN, 0);
    EXPECT_NE(dynamic_cast<CustomInputHolder*>(game->inputHolder.get()), nullptr);
}

TEST_F(MainGameObjectTest, TheDebugFlagRunsTheProfilerAndItsOverlayEachFrame) {
    auto game = startedGame();
    game->perfRenderer = std::make_unique<PerfRenderer>(game.get(), nullptr);
    // On, off and on again, so the change is seen in both directions within one game.
    for (bool debug : {true, false, true}) {
        game->options.debug = debug;
        // Set to the opposite of what is expected, so the check passes only if update() itself
        // copies the debug option into the flag.
        PerfTimer::enabled = !debug;
        ::testing::internal::CaptureStdout();
        game->update();
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(PerfTimer::enabled, debug) << debug;
        // The overlay is recognised by the line it prints, which must appear when debug is on and
        // be absent when it is off.
        EXPECT_EQ(printed.find("PerfRenderer::renderFpsMeter - not implemented\n") != std::string::npos, debug)
            << printed;
    }
    // The flag is static, so the profiler is switched off again for later tests.
    PerfTimer::enabled = false;
}

TEST_F(MainGameObjectTest, AScreenChangeAskedForInsideAScreenWaitsUntilItReturns) {
    // Declared before the game, so it is destroyed after it and any screen the game still deletes
    // can write its last entry.
    std::vector<std::string> log;
    Cubeshire game;
    // Plain pointers, because setScreen hands the screens over to the game, which deletes them.
    auto* first = new ScriptedScreen("first", &log);
    auto* second = new ScriptedScreen("second", &log);
    auto* third = new ScriptedScreen("third", &log);
    first->nextFromEvents = second;
    second->nextFromTick = third;

    // No screen is running its own code at this point, so the change happens at once. An open
    // screen also releases the mouse.
    game.setScreen(first);
    EXPECT_FALSE(game.mouseGrabbed);
    game.tickInput();
    EXPECT_EQ(game.screen, second);
    // The old screen lives until its event update has returned.
    EXPECT_EQ(log, (std::vector<std::string>{"first init", "first events", "first removed", "second init",
                                             "first deleted"}));

    // Asked for during the tick: it waits for the next input pass.
    log.clear();
    // The tick starts with an input pass, which logs "second events", and then ticks the screen.
    // Only there is the third screen asked for, too late for this pass, so it stays pending.
    game.tick(0, 0);
    EXPECT_EQ(game.screen, second);
    EXPECT_TRUE(game.hasPendingScreen);
    // The input pass of this tick updates the second screen's events once more and then makes the
    // waiting change.
    game.tick(0, 0);
    EXPECT_EQ(game.screen, third);
    EXPECT_FALSE(game.hasPendingScreen);
    EXPECT_EQ(log, (std::vector<std::string>{"second events", "second events", "second removed", "third init",
                                             "second deleted"}));
    log.clear();
    // Called from outside any screen, so the old one is removed and deleted immediately, and
    // without a screen the mouse is grabbed again.
    game.setScreen(nullptr);
    EXPECT_TRUE(game.mouseGrabbed);
    EXPECT_EQ(log, (std::vector<std::string>{"third removed", "third deleted"}));
    // Closing with no screen open changes nothing.
    game.setScreen(nullptr);
    EXPECT_EQ(game.screen, nullptr);
}

TEST_F(MainGameObjectTest, TheProgressMessageFollowsTheStatus) {
    Cubeshire game;
    // Indexed by the progress status, 0 to 4.
    const char* const expected[] = {"Locating server", "Building terrain", "Preparing", "Saving chunks",
                                    "Waiting for Cubeshire Havens"};
    for (int id = 0; id < 5; id++) {
        game.progressStatusId = id;
        EXPECT_EQ(game.getProgressMessage(), expected[id]);
    }
    // This game was given no level and no connection, so both answers are no.
    EXPECT_FALSE(game.isLevelGenerated());
    EXPECT_FALSE(game.isOnline());
}

TEST_F(MainGameObjectTest, TheClientHandlerReachesTheGameThroughItsJoiningSide) {
    Cubeshire game;
    game.options.username = "Steady";
    game.clientId = 4242;
    // The calls below go through this reference, so they are limited to what the joining interface
    // offers, while the results are checked on the game itself.
    ClientSideGame& joining = game;
    EXPECT_EQ(joining.getLoginName(), "Steady");
    EXPECT_EQ(joining.getLoginClientId(), 4242);
    // There is no player yet, which callers must expect as null.
    EXPECT_EQ(joining.getLocalPlayer(), nullptr);

    joining.showDisconnection("You have been disconnected");
    auto* shown = dynamic_cast<DisconnectionScreen*>(game.screen);
    // Stops here if the screen is of another kind, since the next line reads through the pointer.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message, "You have been disconnected");
    // Leaving is only noted as a request here, in a flag on the game.
    joining.setLeaveGame();
    EXPECT_TRUE(game.leaveRequested);
    joining.setIsCreativeMode(true);
    EXPECT_TRUE(game.isCreativeMode());

    // Opening the list of games makes the client handler, over the game.
    game.locateMultiplayer();
    EXPECT_NE(dynamic_cast<ClientSideNetworkHandler*>(game.netCallback.get()), nullptr);
    // Cancelling the search drops the handler again, so none is left to receive network events.
    game.cancelLocateMultiplayer();
    EXPECT_EQ(game.netCallback, nullptr);
}
