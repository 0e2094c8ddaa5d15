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

// The eye inside the room carved round (rx, ry, rz), on its floor.
void standInRoom(LocalPlayer* p, int rx, int ry, int rz, float pitch) {
    p->x = p->prevX = p->lastTickX = static_cast<float>(rx) + 0.5f;
    p->y = p->prevY = p->lastTickY = static_cast<float>(ry - 2) + 1.62f;
    p->z = p->prevZ = p->lastTickZ = static_cast<float>(rz) + 0.5f;
    p->yaw = p->prevYaw = 30.0f;
    p->pitch = p->prevPitch = pitch;
}

// The frame drawn without a GL error shows rock all round: no sky, a
// textured picture, lit by no sky (far darker than a cleared frame of
// daylight); kept under the name.
Picture checkRoomFrame(const GLContext& gl, const char* name) {
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << name;
    gl.keepScreenshot(name);
    const Picture seen = look(gl.readPixels(0, 0, WIDTH, HEIGHT));
    EXPECT_LT(seen.skyBlue, WIDTH * HEIGHT / 100) << name;
    EXPECT_GT(seen.spread, 2.0) << name;
    EXPECT_GT(seen.mean, 3.0) << name;
    EXPECT_LT(seen.mean, 150.0) << name;
    return seen;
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

// The world of the seed in a graphics mode, with the room carved below the
// spawn round (x, y, z).
struct RoomWorld {
    explicit RoomWorld(const Mode& mode) : frames(std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2)) {
        frames->game.options.fancyGraphics = mode.fancyGraphics;
        frames->game.options.fancySkies = mode.fancySkies;
        frames->game.options.hideGui = true;
        x = static_cast<int>(frames->player->x);
        z = static_cast<int>(frames->player->z);
        carveRoom(*frames, x, y, z);
    }
    std::unique_ptr<framework::FrameWorld> frames;
    int x = 0, y = 30, z = 0;
};

// One level renderer after another in one window, each drawing the room from
// inside in a graphics mode of its own: every frame draws, shows rock all
// round and the same room in every mode.
TEST(SealedRoomSequenceTest, RoomDrawsInEveryModeOneRendererAfterAnother) {
    GLContext gl;
    ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
    std::vector<Picture> first;
    for (const Mode& mode : MODES) {
        RoomWorld room(mode);
        auto& frames = room.frames;
        LocalPlayer* p = frames->player;
        const int rx = room.x, ry = room.y, rz = room.z;
        int view = 0;
        for (const float pitch : {0.0f, -30.0f}) {
            standInRoom(p, rx, ry, rz, pitch);
            frames->settle();
            frames->tickSecond();
            frames->frame(0.0f);
            char name[64];
            std::snprintf(name, sizeof name, "sealed-room-%s-p%d.png", mode.name, static_cast<int>(pitch));
            const Picture seen = checkRoomFrame(gl, name);
            if (first.size() <= static_cast<size_t>(view)) first.push_back(seen);
            EXPECT_NEAR(seen.mean, first[view].mean, 6.0) << name;
            ++view;
        }
        frames.reset();
    }
    gl.close();
}

// One level renderer suspended and resumed again and again (its far pass
// stopped, its chunks dropped, then all made anew), in each graphics mode:
// the room draws after every resumption as it did before the first.
TEST(SealedRoomSequenceTest, RoomDrawsAfterEachSuspensionOfTheRenderer) {
    GLContext gl;
    ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
    for (const Mode& mode : MODES) {
        RoomWorld room(mode);
        auto& frames = room.frames;
        LocalPlayer* p = frames->player;
        const int rx = room.x, ry = room.y, rz = room.z;
        standInRoom(p, rx, ry, rz, 0.0f);
        double before = 0;
        for (int round = 0; round < 3; ++round) {
            if (round > 0) {
                frames->game.levelRenderer->onAppSuspended();
                frames->game.levelRenderer->onAppResumed();
            }
            frames->settle();
            frames->tickSecond();
            frames->frame(0.0f);
            char name[64];
            std::snprintf(name, sizeof name, "sealed-room-resumed-%s-%d.png", mode.name, round);
            const Picture seen = checkRoomFrame(gl, name);
            if (round == 0) before = seen.mean;
            EXPECT_NEAR(seen.mean, before, 6.0) << name;
        }
        frames.reset();
    }
    gl.close();
}

} // namespace
