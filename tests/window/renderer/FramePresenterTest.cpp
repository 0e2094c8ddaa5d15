#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "client/renderer/EntityPass.h"
#include "client/renderer/GameRenderer.h"
#include "client/renderer/LevelRenderer.h"
#include "platform/GameGLAttributes.h"
#include "platform/ImageData.h"
#include "window/GameProcess.h"
#include "window/support/FrameWorld.h"

// Frames of a world put in a shown window by the far pass's drawing thread,
// read back out of the window itself: once the wait returns the window holds
// the very frame drawn, whole, frame after frame of a moving view; where that
// thread does not run or the switch is off the frame is left to the caller.
namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr long long SEED = 20261227;
constexpr const char* TITLE = "presented frames";

class FramePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        GameGLAttributes::request();
        window = SDL_CreateWindow(TITLE, 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
        SDL_GL_SetSwapInterval(0);
        // The window's pixels are kept once the server shows it.
        xwindow = WindowTools::findWindow(TITLE, 60);
        ASSERT_NE(xwindow, 0u);
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        frames->game.options.hideGui = true;
        frames->settle();
        handOff = frames->platform.getFrameHandOff();
        ASSERT_NE(handOff, nullptr) << "the game renderer takes the platform's frames";
    }
    void TearDown() override {
        frames.reset();
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The back buffer as 0xRRGGBB, top row first.
    static std::vector<unsigned> backBuffer() {
        std::vector<unsigned char> rgba(static_cast<size_t>(WIDTH) * HEIGHT * 4);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        std::vector<unsigned> out(static_cast<size_t>(WIDTH) * HEIGHT);
        for (int y = 0; y < HEIGHT; y++) {
            for (int x = 0; x < WIDTH; x++) {
                const unsigned char* p = &rgba[(static_cast<size_t>(HEIGHT - 1 - y) * WIDTH + x) * 4];
                out[static_cast<size_t>(y) * WIDTH + x] = (p[0] << 16) | (p[1] << 8) | p[2];
            }
        }
        return out;
    }
    // The window's pixels as the X server holds them, top row first.
    std::vector<unsigned> shown() {
        std::vector<unsigned> out(static_cast<size_t>(WIDTH) * HEIGHT, 0xffffffffu);
        ImageData screen;
        int left = 0, top = 0;
        if (!WindowTools::grab(xwindow, screen, left, top)) return out;
        for (int y = 0; y < HEIGHT; y++) {
            for (int x = 0; x < WIDTH; x++) {
                if (left + x >= screen.width || top + y >= screen.height) continue;
                const unsigned char* p = &screen.pixels.get()[(static_cast<size_t>(top + y) * screen.width + left + x) * 4];
                out[static_cast<size_t>(y) * WIDTH + x] = (p[0] << 16) | (p[1] << 8) | p[2];
            }
        }
        return out;
    }
    static size_t differing(const std::vector<unsigned>& a, const std::vector<unsigned>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); i++) n += a[i] != b[i];
        return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
    }
    // One frame of the view turned by yaw; true when the hand-off took it.
    bool drawAndPresent(float yaw, std::vector<unsigned>& drawn) {
        LocalPlayer* p = frames->player;
        p->yaw = p->prevYaw = yaw;
        frames->frame(0.5f);
        drawn = backBuffer();
        return handOff->present();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    unsigned long xwindow = 0;
    std::unique_ptr<framework::FrameWorld> frames;
    AppPlatform::FrameHandOff* handOff = nullptr;
};

TEST_F(FramePresenterTest, EachFrameOfATurningViewIsWholeInTheWindowOnceTheWaitReturns) {
    std::vector<unsigned> drawn, before;
    int taken = 0;
    for (int i = 0; i < 24; i++) {
        const bool took = drawAndPresent(static_cast<float>(i * 15), drawn);
        taken += took;
        if (!took) SDL_GL_SwapWindow(window);
        handOff->waitForPresent();
        // The back buffer drawn over at once: a frame still being copied
        // out would show it.
        glViewport(0, 0, WIDTH, HEIGHT);
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
        EXPECT_EQ(differing(shown(), drawn), 0u) << "frame " << i << (took ? " put there by the thread" : "");
        // Frames differ as the view turns, so a stale picture would show.
        if (i > 0) {
            EXPECT_GT(differing(drawn, before), 0u) << "frame " << i;
        }
        before = drawn;
    }
    // The far pass's threads run from the first frames on.
    EXPECT_GE(taken, 20);
}

// With the early clear, a frame's clear and nearest chunks are queued while
// the frame before goes out to the window, and handed to the GL only once it
// is out: when a frame is drawn the window holds the frame before, whole,
// and the frame is the picture that frames of the same view with the clear
// waiting draw before and after it. A fixed share and thread count split the
// chunks the same way in each, and without the depth picture each draws the
// same faces. Each swap is slowed, so the early frame is drawn while the
// one before is still on its way.
TEST_F(FramePresenterTest, AFrameQueuedWhileTheOneBeforeGoesOutLeavesThatOneWholeAndIsTheSamePicture) {
    constexpr int VIEWS = 8;
    frames->platform.swapDelay = std::chrono::milliseconds(40);
    LevelRenderer& level = *frames->game.levelRenderer;
    level.culling.farShare = 0.5;
    level.culling.farThreads = 2;
    level.culling.depth = false;
    const float x = frames->player->x, y = frames->player->y, z = frames->player->z;
    const long deferredBefore = level.getDeferredPresentWaits();
    for (int i = 0; i < VIEWS; i++) {
        frames->placeAt(x, y, z, static_cast<float>(i * 45), 5.0f);
        std::vector<unsigned> previous, pictures[3];
        const bool early[] = {false, true, false};
        for (int f = 0; f < 3; f++) {
            SCOPED_TRACE(std::string(early[f] ? "early" : "waiting") + ", view " + std::to_string(i));
            level.culling.earlyClear = early[f];
            frames->frame(0.0f);
            if (!previous.empty()) {
                EXPECT_EQ(differing(shown(), previous), 0u) << "the frame before, whole";
            }
            previous = pictures[f] = backBuffer();
            if (!handOff->present()) SDL_GL_SwapWindow(window);
        }
        handOff->waitForPresent();
        EXPECT_EQ(differing(pictures[0], pictures[2]), 0u) << "view " << i << ", the waiting frames";
        EXPECT_EQ(differing(pictures[1], pictures[2]), 0u) << "view " << i << ", the early frame";
    }
    // Each early frame follows a waiting one the drawing thread put out.
    EXPECT_EQ(level.getDeferredPresentWaits() - deferredBefore, VIEWS) << "clears that went on meanwhile";
    frames->platform.swapDelay = std::chrono::milliseconds(0);
}

// A crowd of mobs in view goes to the GL in parts, and the clear of the
// frame after it waits for the frame before to be out: queued early it cost
// such frames a few per cent. With a few mobs the clears are queued early.
// Either way the window holds the frame before, whole, while a frame is
// drawn.
TEST_F(FramePresenterTest, AfterACrowdHandedOverInPartsTheNextClearWaitsForTheFrameBefore) {
    LevelRenderer& level = *frames->game.levelRenderer;
    LocalPlayer* p = frames->player;
    p->pitch = p->prevPitch = 10.0f;
    struct Step {
        const char* name;
        int mobs; // in view ahead of the player, all told, more at each step
        bool parts, early;
    };
    std::vector<unsigned> drawn;
    int added = 0;
    for (const Step& step : {Step{"no mob", 0, false, true}, Step{"a few mobs", 3, false, true},
                             Step{"a crowd", 100, true, false}}) {
        ASSERT_TRUE(frames->addMobsAhead(added, step.mobs)) << step.name;
        added = step.mobs;
        // The first frame follows one of the step before.
        ASSERT_TRUE(drawAndPresent(270.0f, drawn)) << step.name;
        const long partsBefore = EntityPass::partsHandedOver;
        const long deferredBefore = level.getDeferredPresentWaits();
        for (int i = 0; i < 4; i++) {
            frames->frame(0.5f);
            // Each frame's hand-over came after the frame before was out.
            EXPECT_EQ(differing(shown(), drawn), 0u) << step.name << ", frame " << i << ", the frame before";
            drawn = backBuffer();
            ASSERT_TRUE(handOff->present()) << step.name << ", frame " << i;
        }
        handOff->waitForPresent();
        EXPECT_EQ(differing(shown(), drawn), 0u) << step.name << ", the last frame";
        EXPECT_EQ(EntityPass::partsHandedOver > partsBefore, step.parts) << step.name;
        EXPECT_EQ(level.getDeferredPresentWaits() - deferredBefore, step.early ? 4 : 0) << step.name;
    }
}

TEST_F(FramePresenterTest, TheCallerSwapsWhereNoDrawingThreadRunsOrTheSwitchIsOff) {
    struct Case {
        const char* name;
        bool far, present;
    };
    for (const Case& c : {Case{"present switch off", true, false}, Case{"far pass off", false, true}}) {
        // The world before goes first: it tears down the tile and item
        // tables the next one registers.
        frames.reset();
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        frames->game.options.hideGui = true;
        frames->game.levelRenderer->culling.far = c.far;
        frames->game.levelRenderer->culling.present = c.present;
        frames->settle();
        handOff = frames->platform.getFrameHandOff();
        ASSERT_NE(handOff, nullptr) << c.name;
        std::vector<unsigned> drawn;
        for (int i = 0; i < 4; i++) {
            EXPECT_FALSE(drawAndPresent(static_cast<float>(i * 30), drawn)) << c.name;
            handOff->waitForPresent(); // none out: returns at once
            SDL_GL_SwapWindow(window);
            EXPECT_EQ(differing(shown(), drawn), 0u) << c.name << ", frame " << i;
        }
    }
}

// On a machine whose cores other work holds, the far pass's threads rest and
// the frame is left to the caller too; once cores are free again that thread
// takes the frames again.
TEST_F(FramePresenterTest, OnAMachineWithNoCoreFreeTheCallerSwapsUntilCoresAreFreeAgain) {
    struct Step {
        const char* name;
        double waited;
        bool taken;
    };
    std::vector<unsigned> drawn;
    float yaw = 0.0f;
    for (const Step& step : {Step{"cores free", 0.0, true}, Step{"no core free", 0.9, false},
                             Step{"still waiting between the bounds", 0.3, false}, Step{"cores free again", 0.1, true},
                             Step{"not known", -1.0, true}}) {
        frames->platform.coreWait = step.waited;
        for (int i = 0; i < 3; i++) {
            yaw += 20.0f;
            const bool took = drawAndPresent(yaw, drawn);
            // The first frame after the change is told it before its hand-over.
            EXPECT_EQ(took, step.taken) << step.name << ", frame " << i;
            if (!took) SDL_GL_SwapWindow(window);
            handOff->waitForPresent();
            EXPECT_EQ(differing(shown(), drawn), 0u) << step.name << ", frame " << i;
        }
    }
}

} // namespace
