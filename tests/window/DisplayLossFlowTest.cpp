#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "window/GameFlowTest.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelData.h"

#include <X11/Xlib.h>

// The display under a game in play goes away: its X server dies, or its
// window is destroyed by another program. The game saves the open world
// and ends on its own with a status that says so and a line saying why.
namespace {

// The game's own exit status for a lost display.
constexpr int DISPLAY_LOST = 3;

// An X server of the test's own, which the test may end.
class OwnServer {
public:
    // A server that a client can connect to: one that ended at once (it may
    // lose its display to another server starting at the same moment) is
    // started again.
    bool start() {
        for (int attempt = 0; attempt < 5; attempt++) {
            if (launch() && accepts()) return true;
            end();
        }
        return false;
    }
    bool running() {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) != 0) pid = -1;
        return pid > 0;
    }
    void end() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~OwnServer() { end(); }

    pid_t pid = -1;
    std::string display;

private:
    bool launch() {
        int ready[2];
        if (pipe(ready) != 0) return false;
        pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // The server writes its display number once it takes connections.
        char number[16] = {};
        const ssize_t got = read(ready[0], number, sizeof number - 1);
        close(ready[0]);
        if (got <= 0) return false;
        display = ":" + std::string(number, static_cast<size_t>(got));
        while (!display.empty() && (display.back() == '\n' || display.back() == ' ')) display.pop_back();
        return true;
    }
    bool accepts() {
        if (!running()) return false;
        Display* connection = XOpenDisplay(display.c_str());
        if (connection == nullptr) return false;
        XCloseDisplay(connection);
        return running();
    }
};

} // namespace

class DisplayLossFlowTest : public GameFlowTest {
protected:
    DisplayLossFlowTest() { startsAtOnce = false; }
    void SetUp() override {
        GameFlowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const char* display = std::getenv("DISPLAY");
        outerDisplay = display != nullptr ? display : "";
        ASSERT_TRUE(server.start()) << "no X server of the test's own";
        // The game, xdotool and the screenshots all use the test's server.
        setenv("DISPLAY", server.display.c_str(), 1);
    }
    void TearDown() override {
        game.reset();
        server.end();
        if (!outerDisplay.empty()) setenv("DISPLAY", outerDisplay.c_str(), 1);
        GameFlowTest::TearDown();
    }

    // The open world's level file.
    std::string levelFile() const {
        for (const auto& world : std::filesystem::directory_iterator(dataFolder() + "/cubeshireWorlds"))
            if (std::filesystem::exists(world.path() / "level.dat")) return (world.path() / "level.dat").string();
        return "";
    }

    OwnServer server;
    std::string outerDisplay;
};

TEST_F(DisplayLossFlowTest, TheGameSavesItsWorldAndEndsWhenItsDisplayGoes) {
    struct Case {
        const char* name;
        bool serverDies; // else the window is destroyed from outside
        const char* why;
    };
    const Case cases[] = {
        {"the X server dies", true, "the connection to the X server was lost"},
        {"another program destroys the window", false, "the window was destroyed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!server.running()) {
            server.end();
            ASSERT_TRUE(server.start());
            setenv("DISPLAY", server.display.c_str(), 1);
        }
        std::filesystem::remove_all(root + "/data");
        startGame();
        ASSERT_FALSE(HasFatalFailure());
        makeWorld(c.serverDies ? "lost-server" : "lost-window", false);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitForHotbar(c.serverDies ? "lost-server-world.png" : "lost-window-world.png"))
            << game->output();
        const std::string level = levelFile();
        ASSERT_FALSE(level.empty());
        LevelData before;
        ASSERT_TRUE(ExternalFileLevelStorage::readLevelData(std::filesystem::path(level).parent_path().string(),
                                                            before));

        const auto gone = std::filesystem::file_time_type::clock::now();
        if (c.serverDies) server.end();
        else ASSERT_TRUE(WindowTools::destroy(window));

        // It ends by itself, however long a busy machine takes to save.
        EXPECT_EQ(game->waitForExit(60), DISPLAY_LOST) << game->output();
        const std::string output = game->output();
        EXPECT_NE(output.find(std::string("display lost (") + c.why + ")"), std::string::npos) << output;
        EXPECT_NE(output.find("the open world is saved"), std::string::npos) << output;
        // Written after the display went, with the player and the time
        // played since the last save.
        EXPECT_GE(std::filesystem::last_write_time(level), gone - std::chrono::milliseconds(20));
        LevelData after;
        ASSERT_TRUE(ExternalFileLevelStorage::readLevelData(std::filesystem::path(level).parent_path().string(),
                                                            after));
        EXPECT_GE(after.getTime(), before.getTime());
        EXPECT_NE(after.getLoadedPlayerTag(), nullptr) << "the player is saved with the world";
        game.reset();
        server.end();
    }
}
