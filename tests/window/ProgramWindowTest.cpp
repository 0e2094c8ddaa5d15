/*
 * Runs the built game as a separate process and judges it from outside: by its output, its exit
 * status, the files it writes and screenshots of its window. The fixture starts the game and finds
 * its window before the test body runs; one test then resizes and closes that window, another ends
 * the game with a signal. The last test starts the game itself, since without a usable display
 * there is no window for the fixture to wait for.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "TempFolderTest.h"
#include "platform/ImageData.h"
#include "platform/ImageDecoder.h"
#include "window/GameProcess.h"
#include "window/ScreenLook.h"
#include <unistd.h>

namespace {

const char* const TITLE = "Cubeshire SE 0.8.1";

std::string buildDir() {
    // The suite runs in the build folder.
    const char* dir = std::getenv("CUBESHIRE_BUILD_DIR");
    return dir != nullptr ? std::string(dir) : std::filesystem::current_path().string();
}

using ScreenLook::look;
using ScreenLook::waitForPicture;

size_t count(const std::string& text, const std::string& what) {
    // The search resumes one character after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

// The title's turning view: sky above, grassland below.
void expectSkyOverGrass(const ImageData& shot, int x, int y, int w, int h, const std::string& what) {
    // In a window 480 pixels high the sky is read from the top 96 rows and the ground from the
    // bottom 96, so the horizon may lie anywhere between them.
    const Region sky = look(shot, x, y, x + w, y + h / 5);
    const Region ground = look(shot, x, y + h * 4 / 5, x + w, y + h);
    EXPECT_GT(sky.blue, sky.red) << what << ": the top is sky";
    EXPECT_GT(ground.green, ground.red) << what << ": the bottom is grass";
    EXPECT_GT(ground.green, ground.blue) << what << ": the bottom is grass";
    EXPECT_GT(look(shot, x, y, x + w, y + h).distinctColours, 40) << what << ": not blank";
}

} // namespace

class ProgramWindowTest : public TempFolderTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test has a game of its own. A fatal
    // failure here keeps the test body from running, which can therefore rely on a window other
    // than 0.
    void SetUp() override {
        TempFolderTest::SetUp();
        shots = buildDir() + "/window-shots";
        std::filesystem::create_directories(shots);
        ASSERT_TRUE(game.start(buildDir() + "/cubeshire", root, at("game-output.txt")));
        ASSERT_TRUE(game.waitForOutput("asset dir: ")) << game.output();
        window = game.waitForWindow(TITLE);
        ASSERT_NE(window, 0u) << "no window titled " << TITLE << "\n" << game.output();
    }

    std::string settingsFolder() const { return root + "/data/cubeshirese/games/com.tarvok/cubeshirese"; }

    GameProcess game;
    unsigned long window = 0;
    std::string shots;
};

TEST_F(ProgramWindowTest, StartsShowsTheTitleResizesAndClosesCleanly) {
    const std::string said = game.output();
    EXPECT_NE(said.find("data dir: " + root + "/data/cubeshirese\n"), std::string::npos) << said;
    EXPECT_NE(said.find("asset dir: " + buildDir()), std::string::npos) << said;

    ImageData shot;
    ASSERT_TRUE(waitForPicture(window, shots + "/first-frame.png", shot)) << game.output();
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(WindowTools::geometry(window, x, y, w, h));
    EXPECT_EQ(w, 854);
    EXPECT_EQ(h, 480);
    expectSkyOverGrass(shot, x, y, w, h, "first frame");

    // The settings folder holds what the first start wrote.
    EXPECT_TRUE(std::filesystem::exists(settingsFolder() + "/clientId.txt"));
    EXPECT_TRUE(std::filesystem::exists(settingsFolder() + "/options.txt"));

    // A larger window is drawn all over: the view follows the new size.
    const size_t sizesBefore = count(game.output(), "isLowPowerTablet");
    ASSERT_TRUE(WindowTools::resize(window, 1000, 600));
    // Asks for the size every 0.1 seconds, for about 40 seconds at most, as the new size need not
    // be in force when the resize call returns.
    for (int i = 0; i < 400 && !(w == 1000 && h == 600); i++) {
        usleep(100000);
        WindowTools::geometry(window, x, y, w, h);
    }
    ASSERT_EQ(w, 1000);
    ASSERT_EQ(h, 600);
    // Two frames later the picture covers the new size.
    bool covered = false;
    for (int i = 0; i < 240 && !covered; i++) {
        usleep(250000);
        ASSERT_TRUE(WindowTools::screenshot(shots + "/resized.png"));
        shot = ImageData();
        ASSERT_NE(ImageDecoder::decodeFile(shots + "/resized.png", 4, shot), 0);
        // At 1000 by 600 this square starts at (940, 540), outside the old 854 by 480 area, so a
        // view still drawn at the old size does not reach it. The output must also hold more
        // matches than before the resize, which text from the start-up cannot provide.
        const Region corner = look(shot, x + w - 60, y + h - 60, x + w, y + h);
        covered = corner.green > corner.red && corner.green > corner.blue &&
                  count(game.output(), "isLowPowerTablet") > sizesBefore;
    }
    EXPECT_TRUE(covered) << "the bottom right corner of the larger window shows grass";
    expectSkyOverGrass(shot, x, y, w, h, "after the resize");
    EXPECT_TRUE(game.running()) << game.output();

    ASSERT_TRUE(WindowTools::requestClose(window));
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
}

TEST_F(ProgramWindowTest, EndsCleanlyOnTerminate) {
    ImageData shot;
    ASSERT_TRUE(waitForPicture(window, shots + "/before-terminate.png", shot)) << game.output();
    // The default action of SIGTERM kills a process on the spot, so the exit status 0 expected
    // here depends on the game handling the signal itself.
    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
    // The settings it wrote are still whole.
    EXPECT_TRUE(std::filesystem::exists(settingsFolder() + "/options.txt"));
}

// Started where no display can be opened, the game says so and ends as a
// failed start, rather than running on where nobody sees it.
class ProgramWithoutDisplayTest : public TempFolderTest {};

TEST_F(ProgramWithoutDisplayTest, SaysItHasNoDisplayAndEnds) {
    const char* display = std::getenv("DISPLAY");
    // Copied now, because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string outer = display != nullptr ? display : "";
    // No server listens on this display.
    setenv("DISPLAY", ":4093", 1);
    GameProcess game;
    const bool started = game.start(buildDir() + "/cubeshire", root, at("game-output.txt"));
    // Put back before the assertion, which would otherwise leave the test after a failed start
    // with the changed display still set for later tests in this process.
    if (!outer.empty()) setenv("DISPLAY", outer.c_str(), 1);
    ASSERT_TRUE(started);
    EXPECT_EQ(game.waitForExit(), 1) << game.output();
    EXPECT_NE(game.output().find("could not start the video system"), std::string::npos) << game.output();
}
