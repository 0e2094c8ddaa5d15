#include <cstdlib>
#include <filesystem>
#include <utility>
#include <string>

#include "window/GameFlowTest.h"

// A player turns the touch controls on from the options screen of a game
// in play: back in the world, the direction pad stands in the bottom left
// corner and the chat button in the top right one, drawn over the world.
namespace {

constexpr GameFlowTest::Point PauseOptionsButton{210, 276};
constexpr GameFlowTest::Point PauseBackButton{210, 180};
constexpr GameFlowTest::Point OptionsBackButton{69, 39};
constexpr GameFlowTest::Point ControlsTab{57, 246};
// The controls pane's fourth row: "use touchscreen".
constexpr GameFlowTest::Point TouchToggle{765, 354};

// At 4 pixels a millimetre (the density the player chose in the options
// file) the touch hotbar has eight slots, and cells of 16 millimetres, 64
// pixels, would reach under it, whose band starts 177 pixels from the left:
// cells of 53 pixels, the pad from (8, 313) to (167, 472). So too at the
// display's own density, 3.78 pixels a millimetre here.
struct Box {
    int x0, y0, x1, y1;
};
constexpr Box ForwardCell{61, 313, 114, 366};
constexpr Box JumpCell{61, 366, 114, 419};
constexpr Box LeftCell{8, 366, 61, 419};
constexpr Box ForwardLeftCell{8, 313, 61, 366};
constexpr Box Pad{8, 313, 167, 472};
// The chat button, 40 pixels square 4 from the top right corner, with the
// touch controls and with the keyboard alike.
constexpr Box ChatButton{810, 4, 850, 44};

// A screenshot of the screen with the window's corner on it.
struct Shot {
    ImageData image;
    int x = 0, y = 0;
};

// The share of the box's pixels that differ clearly between two shots.
double changed(const Shot& a, const Shot& b, const Box& box) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const unsigned char* p = &a.image.pixels[(static_cast<size_t>(y + a.y) * a.image.width + x + a.x) * 4];
            const unsigned char* q = &b.image.pixels[(static_cast<size_t>(y + b.y) * b.image.width + x + b.x) * 4];
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 40) n++;
        }
    }
    return static_cast<double>(n) / ((box.x1 - box.x0) * (box.y1 - box.y0));
}

} // namespace

class TouchFlowTest : public GameFlowTest {
protected:
    TouchFlowTest() { startsAtOnce = false; }

    bool take(const std::string& name, Shot& out) {
        return ScreenLook::shoot(window, shots + "/" + name, out.image, out.x, out.y);
    }
    // Shots until the corner of the pad stands still (the world around the
    // new player has been built and nothing moves there): the last one.
    bool settled(const std::string& name, Shot& out) {
        Shot last;
        if (!take(name, last)) return false;
        for (int i = 0; i < 120; ++i) {
            pause(0.25);
            Shot next;
            if (!take(name, next)) return false;
            const bool still = changed(last, next, Pad) < 0.002;
            last = std::move(next);
            if (still) {
                out = std::move(last);
                return true;
            }
        }
        return false;
    }

    // Turns the touch controls on from the options of a world in play, as
    // a player does, and looks at the pad and the chat button drawn.
    void turnTouchOnInPlayAndLook(const std::string& prefix) {
        startGame();
        ASSERT_FALSE(HasFatalFailure());
        makeWorld("touch", false, "31337");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitForHotbar(prefix + "-world.png")) << game->output();
        Shot before;
        ASSERT_TRUE(settled(prefix + "-world.png", before)) << "the view comes to rest";

        ASSERT_TRUE(WindowTools::key(window, "Escape"));
        ASSERT_TRUE(waitFor(prefix + "-pause.png", 120, 262, 300, 290, buttonGrey)) << "the pause screen's Options";
        click(PauseOptionsButton);
        ASSERT_TRUE(waitFor(prefix + "-options.png", 0, 100, 30, 470, [](const Region& r) { return r.red > 100; }));
        click(ControlsTab);
        ASSERT_TRUE(waitFor(prefix + "-options-controls.png", 520, 130, 830, 165,
                            [](const Region& r) { return r.distinctColours > 2; }))
            << "the sensitivity slider";
        click(TouchToggle);
        // The switch turns green.
        ASSERT_TRUE(waitFor(prefix + "-options-on.png", 715, 335, 745, 370,
                            [](const Region& r) { return r.green > 120 && r.green > 2 * r.red; }))
            << "the touch screen switch on";
        EXPECT_NE(settingsFile("options.txt").find("ctrl_usetouchscreen:1\n"), std::string::npos);
        click(OptionsBackButton);
        ASSERT_TRUE(waitFor(prefix + "-pause-again.png", 120, 262, 300, 290, buttonGrey));
        click(PauseBackButton);
        ASSERT_TRUE(waitForHotbar(prefix + "-controls.png")) << game->output();
        Shot after;
        ASSERT_TRUE(settled(prefix + "-controls.png", after));

        // The arrows and the chat bubble lie light over the world; the corner
        // above the left arrow stays as it was.
        for (const auto& [name, box] :
             {std::pair{"forward", ForwardCell}, std::pair{"jump", JumpCell}, std::pair{"left", LeftCell}}) {
            EXPECT_GT(changed(before, after, box), 0.12) << name;
        }
        EXPECT_LT(changed(before, after, ForwardLeftCell), 0.02) << "nothing in the pad's corner";
        // The chat button stood in its corner with the keyboard too.
        EXPECT_LT(changed(before, after, ChatButton), 0.05);
        closeGame();
    }
};

TEST_F(TouchFlowTest, TurnedOnInTheOptionsTheTouchControlsAreDrawnOverTheWorld) {
    // The player chose a density that fits the pad into this small window.
    std::filesystem::create_directories(dataFolder() + "/cubeshirese");
    writeFile(dataFolder() + "/cubeshirese/options.txt", "gfx_pixeldensity:4\n");
    turnTouchOnInPlayAndLook("touch");
}

TEST_F(TouchFlowTest, AtTheDisplaysOwnDensityThePadFitsBesideTheHotbar) {
    // No density chosen: the screen's own, which a display that tells none
    // (this server's) gives as the desktop's usual 96 dots per inch, 3.78
    // pixels a millimetre: cells of 16 millimetres would be 60 pixels, a
    // little more than the corner beside the hotbar leaves.
    turnTouchOnInPlayAndLook("touch-own-density");
    EXPECT_NE(settingsFile("options.txt").find("gfx_pixeldensity:3.77953\n"), std::string::npos)
        << settingsFile("options.txt");
}
