#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "window/GameFlowTest.h"

// Two copies of the game on one machine, in one network of their own: the
// first makes a world (every local world is open to the LAN), the second
// finds it on its play screen and joins; the joining player sees the
// host's world.
namespace {

constexpr GameFlowTest::Point FirstRow{400, 140};

} // namespace

class MultiplayerFlowTest : public GameFlowTest {
protected:
    MultiplayerFlowTest() { startsAtOnce = false; }

    // A player name of its own for a copy, as its options file holds it.
    void namePlayer(const std::string& home, const std::string& name) {
        const std::string folder = at(home) + "/data/cubeshirese/games/com.tarvok/cubeshirese";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/options.txt") << "mp_username:" << name << "\n";
    }

    // The first copy makes a world, the second (named, or left with the
    // default options when the name is empty) finds it on its play screen
    // and joins; the joining player sees the host's world. Screenshots and
    // homes are named after `prefix`.
    void hostAndJoin(const std::string& prefix, const std::string& secondName) {
        SharedNetwork network;
        ASSERT_TRUE(network.open());

        startGame(&network, prefix + "-host");
        ASSERT_FALSE(HasFatalFailure());
        std::unique_ptr<GameProcess> host = std::move(game);
        const unsigned long hostWindow = window;
        WindowTools::move(hostWindow, 0, 0);
        makeWorld(prefix + "-host", false);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitForHotbar(prefix + "-host-world.png")) << host->output();

        if (!secondName.empty()) namePlayer(prefix + "-joiner", secondName);
        startGame(&network, prefix + "-joiner", hostWindow);
        ASSERT_FALSE(HasFatalFailure());
        WindowTools::move(window, 400, 300);
        click(TitlePlayButton);
        ASSERT_TRUE(waitFor(prefix + "-joiner-play.png", 40, 100, 800, 185, buttonGrey, 60)) << "the host's game listed";
        click(FirstRow);
        ASSERT_TRUE(waitForHotbar(prefix + "-joined.png")) << game->output();
        ASSERT_TRUE(waitFor(prefix + "-joined.png", 0, 240, 854, 480, [](const Region& r) { return r.distinctColours > 30; }))
            << "the host's terrain below";
        EXPECT_TRUE(host->running()) << host->output();

        closeGame();
        game = std::move(host);
        window = hostWindow;
        closeGame();
    }
};

TEST_F(MultiplayerFlowTest, ASecondCopyFindsTheHostsWorldOnTheLanAndJoinsIt) { hostAndJoin("mp", "Wren"); }

// Two fresh copies, neither renamed: both play under the default name, and
// the second still joins the first and sees its world.
TEST_F(MultiplayerFlowTest, TwoCopiesWithDefaultOptionsPlayTogether) { hostAndJoin("fresh", ""); }
