#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"

namespace {

constexpr int WIDTH = 854;
constexpr int HEIGHT = 480;
constexpr long long SEED = 20261227;

// A sealed room of rock below the spawn, 31 x 6 x 31 cells of air in a shell
// five blocks thick, set without telling the renderer (as a loaded world
// looks to its first frames).
void carveRoom(framework::FrameWorld& frames, int rx, int ry, int rz) {
    for (int dx = -20; dx <= 20; ++dx) {
        for (int dy = -4; dy <= 6; ++dy) {
            for (int dz = -20; dz <= 20; ++dz) {
                const bool inside = std::abs(dx) <= 15 && dy >= -2 && dy <= 3 && std::abs(dz) <= 15;
                frames.game.level->setTileNoUpdate(rx + dx, ry + dy, rz + dz, inside ? 0 : Tile::rock->id);
            }
        }
    }
}

// Loose facts of one picture: pixels of the sky's blue, the mean of r + g + b
// and its spread.
struct Picture {
    int skyBlue = 0;
    double mean = 0;
    double spread = 0;
};

Picture look(const std::vector<unsigned char>& px) {
    Picture p;
    double sum = 0, sumSq = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        const int r = px[i], g = px[i + 1], b = px[i + 2];
        if (b > r + 40 && b > g + 10) ++p.skyBlue;
        const double l = r + g + b;
        sum += l;
        sumSq += l * l;
    }
    const double n = static_cast<double>(px.size() / 4);
    p.mean = sum / n;
    p.spread = std::sqrt(std::max(0.0, sumSq / n - p.mean * p.mean));
    return p;
}

struct Mode {
    const char* name;
    bool fancyGraphics;
    bool fancySkies;
};

// Fast graphics and skies come first: the renderer after theirs once crashed
// inside the GL on its first frame, once the far pass of the one before had
// been stopped.
constexpr Mode MODES[] = {
    {"fast", false, false},
    {"fancy-graphics", true, false},
    {"fancy-skies", false, true},
    {"fancy", true, true},
};

// One level renderer after another in one window, each drawing the room from
// inside in a graphics mode of its own: every frame draws, shows rock all
// round (no sky, a textured, dim picture) and the same room in every mode.
TEST(SealedRoomSequenceTest, RoomDrawsInEveryModeOneRendererAfterAnother) {
    GLContext gl;
    ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
    std::vector<Picture> first;
    for (const Mode& mode : MODES) {
        auto frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        frames->game.options.fancyGraphics = mode.fancyGraphics;
        frames->game.options.fancySkies = mode.fancySkies;
        frames->game.options.hideGui = true;
        LocalPlayer* p = frames->player;
        const int rx = static_cast<int>(p->x), ry = 30, rz = static_cast<int>(p->z);
        carveRoom(*frames, rx, ry, rz);
        int view = 0;
        for (const float pitch : {0.0f, -30.0f}) {
            p->x = p->prevX = p->lastTickX = static_cast<float>(rx) + 0.5f;
            p->y = p->prevY = p->lastTickY = static_cast<float>(ry - 2) + 1.62f;
            p->z = p->prevZ = p->lastTickZ = static_cast<float>(rz) + 0.5f;
            p->yaw = p->prevYaw = 30.0f;
            p->pitch = p->prevPitch = pitch;
            frames->settle();
            frames->tickSecond();
            frames->frame(0.0f);
            ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << mode.name;
            char name[64];
            std::snprintf(name, sizeof name, "sealed-room-%s-p%d.png", mode.name, static_cast<int>(pitch));
            gl.keepScreenshot(name);
            const Picture seen = look(gl.readPixels(0, 0, WIDTH, HEIGHT));
            EXPECT_LT(seen.skyBlue, WIDTH * HEIGHT / 100) << name;
            EXPECT_GT(seen.spread, 2.0) << name;
            // Lit by no sky: far darker than a cleared frame of daylight.
            EXPECT_GT(seen.mean, 3.0) << name;
            EXPECT_LT(seen.mean, 150.0) << name;
            if (first.size() <= static_cast<size_t>(view)) first.push_back(seen);
            EXPECT_NEAR(seen.mean, first[view].mean, 6.0) << name;
            ++view;
        }
        frames.reset();
    }
    gl.close();
}

} // namespace
