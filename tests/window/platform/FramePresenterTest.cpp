/*
 * Paints an X11 window in one flat colour per frame and compares what the X server holds for it
 * with what was drawn. A test may start the presenter's thread, then draws and presents, waits or
 * stops, and finally counts wrong pixels. With the thread running, the wait or stop must come
 * before the count, because present() may return before the frame is in the window. Without it the
 * frame is swapped inside present(), so the count may follow directly.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "platform/FramePresenter.h"
#include "platform/GameGLAttributes.h"
#include "platform/SdlSharedGLContext.h"

// Frames put in a shown window from the presenter's thread, read back out of
// the window itself: each one reaches it whole once the wait returns, in the
// order drawn, and the thread's end or its absence loses none.
namespace {

constexpr int WIDTH = 160;
constexpr int HEIGHT = 120;

struct Colour {
    unsigned char r, g, b;
};

class FramePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Has to precede SDL_CreateWindow, since SDL applies GL attributes when the window is
        // made.
        GameGLAttributes::request();
        window = SDL_CreateWindow("presenter", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
        SDL_GL_SetSwapInterval(0);
        SDL_SysWMinfo info;
        // SDL_GetWindowWMInfo reads this version to learn the struct's layout and fails if it is
        // not filled in.
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
        // The x11 member is part of a union and means something only under this subsystem.
        ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
        display = info.info.x11.display;
        xwindow = info.info.x11.window;
        // The window's pixels are kept once the server shows it.
        for (int i = 0; i < 100000 && !viewable(); i++) {
            SDL_Event e;
            // The body is empty on purpose: polling alone lets SDL handle the window's events
            // while it waits to be shown.
            while (SDL_PollEvent(&e)) {
            }
            // At one millisecond a turn, the 100000 turns end a hopeless wait after somewhat more
            // than 100 seconds.
            SDL_Delay(1);
        }
        ASSERT_TRUE(viewable());
    }
    void TearDown() override {
        // Stopped first, as the thread must not be left using a window that is about to be
        // destroyed. GoogleTest calls TearDown even when SetUp fails an assertion, hence the null
        // checks that follow.
        presenter.stop();
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // XGetImage on a window that is not viewable is an X error, so being mapped under an unmapped
    // parent is not enough.
    bool viewable() {
        XWindowAttributes a;
        return XGetWindowAttributes(display, xwindow, &a) != 0 && a.map_state == IsViewable;
    }
    // The whole back buffer in one colour, handed over.
    void drawAndPresent(const Colour& c) {
        glViewport(0, 0, WIDTH, HEIGHT);
        glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        presenter.present();
    }
    // How many of the window's pixels (read out of the window, not the GL)
    // are not that colour.
    int pixelsNot(const Colour& c) {
        XImage* image = XGetImage(display, xwindow, 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap);
        // An unreadable window counts as all 19200 pixels wrong, so it can't pass a check for 0.
        if (image == nullptr) return WIDTH * HEIGHT;
        int off = 0;
        for (int y = 0; y < HEIGHT; y++) {
            for (int x = 0; x < WIDTH; x++) {
                // Read as 0xRRGGBB: 0xC81E1E gives 200, 30, 30, the first of FRAMES.
                const unsigned long p = XGetPixel(image, x, y);
                const int r = static_cast<int>((p >> 16) & 0xff), g = static_cast<int>((p >> 8) & 0xff),
                          b = static_cast<int>(p & 0xff);
                // One step of rounding per channel is allowed, so 200 matches 199 to 201.
                if (std::abs(r - c.r) > 1 || std::abs(g - c.g) > 1 || std::abs(b - c.b) > 1) off++;
            }
        }
        XDestroyImage(image);
        return off;
    }
    // The second context is created from the one current on this thread, so SetUp's context must
    // still be current here.
    bool startThread() { return presenter.start(window, SdlSharedGLContext::createForCurrent(), 0); }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Display* display = nullptr;
    Window xwindow = 0;
    FramePresenter presenter;
};

// Neighbours, the last and first included, differ by far more than the tolerance, so a frame left
// over from the step before is noticed.
const std::vector<Colour> FRAMES = {{200, 30, 30}, {30, 200, 30}, {30, 30, 200}, {250, 250, 250}, {10, 10, 10},
                                    {120, 60, 180}};

TEST_F(FramePresenterTest, EachFrameIsWholeInTheWindowOnceTheWaitReturns) {
    for (const bool threaded : {true, false}) {
        if (threaded) {
            ASSERT_TRUE(startThread());
            ASSERT_TRUE(presenter.isRunning());
        } else {
            // The second pass sends the same frames after the thread has ended, so both ways of
            // presenting must give the same result.
            presenter.stop();
            ASSERT_FALSE(presenter.isRunning());
        }
        for (int round = 0; round < 3; round++) {
            for (size_t i = 0; i < FRAMES.size(); i++) {
                drawAndPresent(FRAMES[i]);
                presenter.waitForPresent();
                EXPECT_EQ(pixelsNot(FRAMES[i]), 0) << (threaded ? "thread" : "here") << " frame " << i;
            }
        }
    }
}

TEST_F(FramePresenterTest, FramesHandedOverBackToBackAllReachTheWindowInOrder) {
    ASSERT_TRUE(startThread());
    // Each present waits for the frame before; the last one drawn shows.
    for (int n = 0; n < 50; n++) drawAndPresent(FRAMES[static_cast<size_t>(n) % FRAMES.size()]);
    presenter.waitForPresent();
    // 49 % 6 = 1, so the window must show FRAMES[1]. If the last two frames had changed places it
    // would hold FRAMES[0].
    EXPECT_EQ(pixelsNot(FRAMES[49 % FRAMES.size()]), 0);
}

TEST_F(FramePresenterTest, StoppingPutsTheFrameInHandInTheWindowAndLaterFramesAreSwappedHere) {
    ASSERT_TRUE(startThread());
    drawAndPresent(FRAMES[0]);
    // No waitForPresent() before this: stop() itself has to see the pending frame into the window.
    presenter.stop();
    EXPECT_FALSE(presenter.isRunning());
    EXPECT_EQ(pixelsNot(FRAMES[0]), 0);
    drawAndPresent(FRAMES[1]);
    presenter.waitForPresent(); // none out: returns at once
    EXPECT_EQ(pixelsNot(FRAMES[1]), 0);
}

TEST_F(FramePresenterTest, WithoutASecondContextFramesAreSwappedWhereTheyAreDrawn) {
    // Without a context start() reports false, yet the presenter stays usable and waiting on it
    // must not hang.
    EXPECT_FALSE(presenter.start(window, nullptr, 0));
    EXPECT_FALSE(presenter.isRunning());
    presenter.waitForPresent();
    for (size_t i = 0; i < 3; i++) {
        drawAndPresent(FRAMES[i]);
        // Checked with no wait after the present, since the swap must already have happened in
        // that call.
        EXPECT_EQ(pixelsNot(FRAMES[i]), 0) << i;
    }
}

} // namespace
