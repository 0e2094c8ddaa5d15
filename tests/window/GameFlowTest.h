#pragma once

#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "TempFolderTest.h"
#include "platform/ImageData.h"
#include "window/GameProcess.h"
#include "window/ScreenLook.h"

// The built game driven through its window as a person would, in a
// network namespace of its own (a world is hosted on the LAN and the play
// screen looks for other games). Places are window pixels of the 854 × 480
// window, where a GUI unit is three pixels.
class GameFlowTest : public TempFolderTest {
public:
    struct Point {
        int x, y;
    };
    // The front door's buttons.
    static constexpr Point TitlePlayButton{427, 315};
    static constexpr Point PlayNewButton{657, 38};
    static constexpr Point PlayEditButton{785, 38};
    static constexpr Point CreateSurvivalTab{742, 308};
    static constexpr Point CreateGenerateButton{428, 415};
    static constexpr Point CreateSeedBox{180, 303};
    static constexpr Point PauseQuitButton{210, 374};

protected:
    using Seen = std::function<bool(const Region& r)>;

    static constexpr const char* Title = "Cubeshire SE 0.8.1";

    static std::string buildDir() {
        const char* dir = std::getenv("CUBESHIRE_BUILD_DIR");
        return dir != nullptr ? std::string(dir) : std::filesystem::current_path().string();
    }

    void SetUp() override {
        TempFolderTest::SetUp();
        // Hosting and LAN pings must not reach the machine's network: without
        // a namespace of its own (root is needed) the game is not started.
        if (std::system("unshare -n true 2>/dev/null") != 0) GTEST_SKIP() << "no network namespaces here (run as root)";
        shots = buildDir() + "/window-shots";
        std::filesystem::create_directories(shots);
        if (startsAtOnce) startGame();
    }

    // Starts the game (again) and waits for its first picture: in a network
    // of its own, or in the shared one with its own home below this test's
    // folder (the window of `other`, when given, is not taken for it).
    void startGame(const SharedNetwork* network = nullptr, const std::string& home = "",
                   unsigned long other = 0) {
        game = std::make_unique<GameProcess>();
        const std::string folder = home.empty() ? root : at(home);
        std::filesystem::create_directories(folder);
        const std::string output = folder + "/game-output.txt";
        if (network != nullptr) ASSERT_TRUE(game->start(buildDir() + "/cubeshire", folder, output, *network));
        else ASSERT_TRUE(game->start(buildDir() + "/cubeshire", folder, output, true));
        window = game->waitForWindow(Title, other);
        ASSERT_NE(window, 0u) << "no window titled " << Title << (game->running() ? "" : " (the game ended)") << "\n"
                              << game->output();
        ImageData shot;
        ASSERT_TRUE(ScreenLook::waitForPicture(window, shots + "/flow-start.png", shot)) << game->output();
    }
    void closeGame() {
        ASSERT_TRUE(WindowTools::requestClose(window));
        EXPECT_EQ(game->waitForExit(), 0) << game->output();
    }

    // Waits until the window's rectangle (x0, y0)–(x1, y1) looks as asked;
    // the screenshot is kept under the name.
    bool waitFor(const std::string& name, int x0, int y0, int x1, int y1, const Seen& seen, int limitSeconds = 60) {
        ImageData shot;
        return ScreenLook::waitUntil(
            window, shots + "/" + name, shot,
            [&](const ImageData& s, int wx, int wy) {
                return seen(ScreenLook::look(s, wx + x0, wy + y0, wx + x1, wy + y1));
            },
            limitSeconds);
    }
    void click(Point p) { ASSERT_TRUE(WindowTools::click(window, p.x, p.y)); }
    static void pause(double seconds) {
        const auto whole = static_cast<time_t>(seconds);
        struct timespec t = {whole, static_cast<long>((seconds - static_cast<double>(whole)) * 1e9)};
        nanosleep(&t, nullptr);
    }
    // Presses at one point and moves to another, holds there until the
    // window looks as `held` asks (a slider's knob drawn under the pointer:
    // the game has read the pointer with the press taken), then lets go.
    // A slider reads the pointer itself while held and snaps where it last
    // read it on the release, so a release the game takes in the same pass
    // as the move would drop the move. False when the hold never showed.
    bool drag(Point from, Point to, const std::function<bool()>& held) {
        const std::string id = std::to_string(window);
        auto at = [&](Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
        if (std::system(("xdotool mousemove --window " + id + " " + at(from) + " mousedown 1 mousemove --window " +
                         id + " " + at(to))
                            .c_str()) != 0)
            return false;
        const bool shown = held();
        return std::system("xdotool mouseup 1") == 0 && shown;
    }

    std::string dataFolder() const { return root + "/data/cubeshirese/games/com.tarvok"; }
    std::string settingsFile(const std::string& name) const {
        std::ifstream in(dataFolder() + "/cubeshirese/" + name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // From the title: Play, New, the game type, the seed when one is given
    // (typed into the seed box's editing overlay), Generate World; the world
    // is being made when it returns. Screenshots are kept under the prefix.
    void makeWorld(const std::string& prefix, bool survival, const std::string& seed = "") {
        click(TitlePlayButton);
        ASSERT_TRUE(waitFor(prefix + "-play.png", 40, 110, 800, 440, darkGrey)) << "the play screen's list";
        click(PlayNewButton);
        ASSERT_TRUE(waitFor(prefix + "-create.png", 260, 390, 600, 440, buttonGrey))
            << "the world creation form's Generate button";
        if (survival) click(CreateSurvivalTab);
        if (!seed.empty()) {
            click(CreateSeedBox);
            // The overlay's Done button in the top right corner.
            ASSERT_TRUE(waitFor(prefix + "-seed.png", 670, 15, 840, 100, buttonGrey)) << "the seed box's overlay";
            ASSERT_EQ(std::system(("xdotool type --window " + std::to_string(window) + " --delay 60 '" + seed + "'")
                                      .c_str()),
                      0);
            // Return at once, as a quick typist presses it: keys and text
            // are taken in the order they came, so the last digit is in.
            ASSERT_TRUE(WindowTools::key(window, "Return"));
            ASSERT_TRUE(waitFor(prefix + "-seeded.png", 260, 390, 600, 440, buttonGrey)) << "back on the form";
        }
        click(CreateGenerateButton);
    }

    // A world is on the screen: the HUD's hotbar of nine slots along the
    // bottom shows the icons of a creative player's stacks (whatever the
    // view of the world, which the seed decides).
    bool waitForHotbar(const std::string& name, int limitSeconds = 120) {
        // The last slot's three white dots, then the icons before it.
        return waitFor(name, 640, 430, 692, 460, [](const Region& r) { return r.nearWhite > 20; }, limitSeconds) &&
               waitFor(name, 160, 414, 630, 474, [](const Region& r) { return r.distinctColours > 60; }, 10);
    }

    // The HUD's hearts: a red row at the top left.
    static bool hearts(const Region& r) { return r.red > 120 && r.red > 2 * r.green && r.red > 2 * r.blue; }
    bool waitForHearts(const std::string& name, int limitSeconds = 120) {
        return waitFor(name, 8, 8, 240, 26, hearts, limitSeconds);
    }

    // Looks of the menus.
    static bool darkGrey(const Region& r) {
        return r.red < 110 && std::abs(r.red - r.blue) < 12 && std::abs(r.red - r.green) < 12;
    }
    static bool buttonGrey(const Region& r) { return r.red > 100 && r.red < 160 && std::abs(r.red - r.blue) < 12; }

    // The test starts its game(s) itself when false.
    bool startsAtOnce = true;
    std::unique_ptr<GameProcess> game;
    unsigned long window = 0;
    std::string shots;
};
