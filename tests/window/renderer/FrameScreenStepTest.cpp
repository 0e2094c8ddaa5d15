#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/gui/Gui.h"
#include "client/gui/Screen.h"
#include "client/input/Mouse.h"
#include "client/input/Multitouch.h"
#include "client/renderer/FrameCursor.h"
#include "client/renderer/Font.h"
#include "util/IntRectangle.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"

// What the frame does with the open screen: the world clipped to the
// rectangle it asks for, and the cursor it is drawn with.
namespace {

constexpr int WIDTH = 854;
constexpr int HEIGHT = 480;
constexpr long long SEED = 20261227;

// A screen that draws nothing itself and notes the cursor it was given.
class ProbeScreen : public Screen {
public:
    ProbeScreen(bool gameBehind, bool clips, IntRectangle area) : gameBehind(gameBehind), clips(clips), area(area) {}
    bool renderGameBehind() override { return gameBehind; }
    bool hasClippingArea(IntRectangle& out) override {
        out = area;
        return clips;
    }
    void render(int mouseX, int mouseY, float) override {
        seenX = mouseX;
        seenY = mouseY;
    }
    bool gameBehind, clips;
    IntRectangle area;
    int seenX = 0, seenY = 0;
};

class FrameScreenStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        // Towards the open side of this seed's hill, a little down: sky
        // above, terrain below the middle.
        frames->player->yaw = frames->player->prevYaw = 270.0f;
        frames->player->pitch = frames->player->prevPitch = 10.0f;
        clearTouches();
    }
    void TearDown() override {
        closeScreen();
        clearTouches();
        if (frames) frames->game.font.reset();
        frames.reset();
        Gui::GuiScale = 1.0f;
        Gui::InvGuiScale = 1.0f;
        gl.close();
    }
    static void clearTouches() {
        Multitouch::reset();
        Multitouch::resetThisUpdate();
        for (MouseDevice& p : Multitouch::_pointers) p = MouseDevice();
        Multitouch::commit();
    }

    ProbeScreen* open(bool gameBehind, bool clips, IntRectangle area = IntRectangle{}) {
        auto screen = std::make_shared<ProbeScreen>(gameBehind, clips, area);
        frames->game.screenHolder = screen;
        frames->game.screen = screen.get();
        return screen.get();
    }
    void closeScreen() {
        if (!frames) return;
        frames->game.screen = nullptr;
        frames->game.screenHolder.reset();
    }
    // A frame over a window cleared to black.
    void frame() {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        frames->frame(0.0f);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    // The colours of a band of rows, counted from the bottom as the GL does.
    std::set<unsigned> colours(int y, int h) const {
        const std::vector<unsigned char> px = gl.readPixels(0, y, WIDTH, h);
        std::set<unsigned> out;
        for (size_t i = 0; i + 3 < px.size(); i += 4) out.insert(unsigned(px[i]) << 16 | unsigned(px[i + 1]) << 8 | px[i + 2]);
        return out;
    }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
};

TEST_F(FrameScreenStepTest, AScreensClippingRectangleBoundsTheWorld) {
    frames->game.options.hideGui = true;
    frames->settle();
    // Rows 170..280 from the bottom: terrain and horizon in the open view.
    frame();
    ASSERT_GT(colours(170, 110).size(), 50u) << "the unclipped view shows terrain there";

    // The screen keeps the bottom 160 rows: above them only the clear
    // colour of the frame is left.
    open(true, true, IntRectangle{0, 0, WIDTH, 160});
    frame();
    gl.keepScreenshot("frame-clipped-world.png");
    const std::set<unsigned> above = colours(170, 110);
    EXPECT_EQ(above.size(), 1u) << "one colour above the rectangle";
    EXPECT_EQ(above.count(0u), 0u) << "the frame's clear colour, not the window's";
    EXPECT_GT(colours(0, 150).size(), 50u) << "the world inside the rectangle";

    // A screen that asks for nothing leaves the world whole.
    open(true, false, IntRectangle{0, 0, WIDTH, 160});
    frame();
    EXPECT_GT(colours(170, 110).size(), 50u);
}

TEST_F(FrameScreenStepTest, AScreenThatHidesTheGameGetsABlankWindowWithoutWorldOrHud) {
    framework::FrameGame& game = frames->game;
    game.font = std::make_unique<Font>(&frames->platform, &game.options, "font/default8.png", game.textures.get());
    game.setSize(WIDTH, HEIGHT);
    frames->settle();
    // Under a screen the HUD shows the hearts in the top left corner: its
    // share there is the difference between frames with and without it.
    const auto hearts = [&] { return gl.readPixels(0, HEIGHT - 30, 260, 30); };
    game.options.hideGui = true;
    frame();
    const std::vector<unsigned char> worldOnly = hearts();
    game.options.hideGui = false;

    struct Case {
        const char* name;
        bool gameBehind, hideGui;
        bool world, hud;
    };
    const Case cases[] = {
        {"a screen over the game", true, false, true, true},
        {"a screen over the game, HUD hidden", true, true, true, false},
        {"a screen that hides the game", false, false, false, false},
        {"a screen that hides the game, HUD hidden", false, true, false, false},
    };
    for (const Case& c : cases) {
        game.options.hideGui = c.hideGui;
        open(c.gameBehind, false);
        frame();
        gl.keepScreenshot(std::string("frame-screen-") + (c.gameBehind ? "over" : "hiding") +
                          (c.hideGui ? "-no-hud" : "") + ".png");
        const std::set<unsigned> whole = colours(0, HEIGHT);
        if (c.world) {
            EXPECT_GT(whole.size(), 50u) << c.name << ": the world is drawn";
            EXPECT_EQ(hearts() != worldOnly, c.hud) << c.name << ": the hearts over the world";
        } else {
            // The window as it was cleared: the screen draws it all itself.
            EXPECT_EQ(whole, std::set<unsigned>{0u}) << c.name;
        }
    }
    game.options.hideGui = false;
}

TEST_F(FrameScreenStepTest, TheScreenGetsTheMouseOrTheTouchInGuiUnits) {
    frames->settle();
    Gui::InvGuiScale = 0.5f;
    Mouse::feed(0, 0, 200, 120);
    Multitouch::feed(1, 1, 300, 80, 4);
    struct Case {
        const char* name;
        bool touch;
        bool pointerDown;
        int x, y;
    };
    const Case cases[] = {
        {"the mouse", false, true, 100, 60},
        {"the finger on a touch screen", true, true, 150, 40},
        {"no finger", true, false, FrameCursor::NONE, FrameCursor::NONE},
    };
    for (const Case& c : cases) {
        if (!c.pointerDown) clearTouches();
        frames->game.options.useTouchscreen = c.touch;
        ProbeScreen* screen = open(true, false);
        frame();
        EXPECT_EQ(screen->seenX, c.x) << c.name;
        EXPECT_EQ(screen->seenY, c.y) << c.name;
    }
    frames->game.options.useTouchscreen = false;
    Gui::InvGuiScale = 1.0f;
}

} // namespace
