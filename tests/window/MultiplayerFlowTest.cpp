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

    // A player name of its own for the second copy, as its options file
    // holds it: the host refuses a second player of the same name.
    void nameSecondPlayer(const std::string& home, const std::string& name) {
        const std::string folder = at(home) + "/data/cubeshirese/games/com.tarvok/cubeshirese";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/options.txt") << "mp_username:" << name << "\n";
    }
};

TEST_F(MultiplayerFlowTest, ASecondCopyFindsTheHostsWorldOnTheLanAndJoinsIt) {
    SharedNetwork network;
    ASSERT_TRUE(network.open());

    startGame(&network, "host");
    ASSERT_FALSE(HasFatalFailure());
    std::unique_ptr<GameProcess> host = std::move(game);
    const unsigned long hostWindow = window;
    WindowTools::move(hostWindow, 0, 0);
    makeWorld("mp-host", false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForHotbar("mp-host-world.png")) << host->output();

    nameSecondPlayer("joiner", "Wren");
    startGame(&network, "joiner", hostWindow);
    ASSERT_FALSE(HasFatalFailure());
    WindowTools::move(window, 400, 300);
    click(TitlePlayButton);
    ASSERT_TRUE(waitFor("mp-joiner-play.png", 40, 100, 800, 185, buttonGrey, 60)) << "the host's game listed";
    click(FirstRow);
    ASSERT_TRUE(waitForHotbar("mp-joined.png")) << game->output();
    ASSERT_TRUE(waitFor("mp-joined.png", 0, 240, 854, 480, [](const Region& r) { return r.distinctColours > 30; }))
        << "the host's terrain below";
    EXPECT_TRUE(host->running()) << host->output();

    closeGame();
    game = std::move(host);
    window = hostWindow;
    closeGame();
}
