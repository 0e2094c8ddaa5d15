#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/GLDrawOrder.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "window/support/PixelDifference.h"
#include "world/tile/Tile.h"

namespace {

constexpr int WIDTH = AppPlatform::DEFAULT_SCREEN_WIDTH;
constexpr int HEIGHT = AppPlatform::DEFAULT_SCREEN_HEIGHT;
constexpr long long SEED = 20261227;

// Whole frames of a generated world drawn with the occlusion test on and off
// must give the same pixels: the test only leaves out sections, and planes
// of faces of the sections drawn (outside the view or behind the
// occluders), that cannot be seen. The views cover the spawn, a hillside, a cave, looking down and
// an eye on a section's corner.
class OcclusionPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        frames->game.options.hideGui = true;
        // Where the far pass's second thread meets the rest, near ties of
        // depth may fall the other way; that is compared on its own.
        frames->game.levelRenderer->culling.far = false;
        // Frames drawn one after the other at a view held still would leave
        // out more once the depth picture is taken; that is compared on its own.
        frames->game.levelRenderer->culling.depth = false;
        level = frames->game.level;
    }
    void TearDown() override {
        frames.reset();
        gl.close();
    }

    struct View {
        std::string name;
        float x, y, z, yaw, pitch;
    };

    // Puts the camera at the view, every chunk in view rebuilt.
    void place(const View& v) {
        frames->placeAt(v.x, v.y, v.z, v.yaw, v.pitch);
    }

    std::vector<unsigned char> draw(bool occlusion) {
        frames->game.levelRenderer->culling.occlusion = occlusion;
        frames->game.levelRenderer->culling.slices = occlusion;
        frames->frame(0.0f);
        return gl.readPixels(0, 0, WIDTH, HEIGHT);
    }

    int top(int x, int z) { return level->getHeightmap(x, z); }

    // A new world drawn at the render distance option, as SetUp makes it.
    void openAtRange(int option) {
        frames.reset();
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, option);
        frames->game.options.hideGui = true;
        frames->game.levelRenderer->culling.far = false;
        frames->game.levelRenderer->culling.depth = false;
        level = frames->game.level;
    }

    // Views for the longer ranges: the spawn both ways, a hillside, from
    // high over the spawn, and every walkStep-th of six points of the frame
    // benchmark's walk round it.
    std::vector<View> longRangeSights(int walkStep) {
        const float sx = frames->player->x, sy = frames->player->y, sz = frames->player->z;
        std::vector<View> sights = {
            {"spawn", sx, sy, sz, 270.0f, 10.0f},
            {"spawn-back", sx, sy, sz, 90.0f, 10.0f},
            hillside(sx, sz),
            {"high-over-spawn", sx, sy + 30.0f, sz, 300.0f, 20.0f},
        };
        for (int step = 0; step < 6; step += walkStep) {
            const float a = static_cast<float>(step) / 6.0f * 6.2832f;
            sights.push_back({"walk-" + std::to_string(step), sx + 24.0f * std::cos(a), sy + 6.0f,
                              sz + 24.0f * std::sin(a), a * 57.296f + 180.0f, 10.0f});
        }
        return sights;
    }

    // Whether found(x, z) holds for a column within reach of the spawn,
    // trying them ring by ring outwards (the nearest first).
    template <class Found>
    static bool nearest(float sx, float sz, int reach, Found found) {
        const int bx = static_cast<int>(sx), bz = static_cast<int>(sz);
        for (int r = 0; r < reach; ++r)
            for (int x = bx - r; x <= bx + r; ++x)
                for (int z = bz - r; z <= bz + r; ++z)
                    if ((std::abs(x - bx) == r || std::abs(z - bz) == r) && found(x, z)) return true;
        return false;
    }

    // The highest column within reach of the spawn, and a spot on its slope
    // a few blocks down.
    View hillside(float sx, float sz) {
        int bx = static_cast<int>(sx), bz = static_cast<int>(sz), best = -1;
        for (int x = bx - 40; x <= bx + 40; x += 2)
            for (int z = bz - 40; z <= bz + 40; z += 2)
                if (top(x, z) > best) best = top(x, z), bx = x, bz = z;
        const int x = bx + 6;
        return {"hillside", static_cast<float>(x) + 0.5f, static_cast<float>(top(x, bz)) + 2.0f,
                static_cast<float>(bz) + 0.5f, 90.0f, 5.0f};
    }

    // An open cell under a roof of ten filled cells with room for the eye
    // and a run of open cells ahead, looking along it.
    bool cave(float sx, float sz, View& out) {
        // The ground directions of the yaws 0, 90, 180 and 270.
        const int dx[4] = {0, -1, 0, 1}, dz[4] = {1, 0, -1, 0};
        auto open = [&](int x, int y, int z) { return level->getTile(x, y, z) == 0 && level->getTile(x, y + 1, z) == 0; };
        const int bx = static_cast<int>(sx), bz = static_cast<int>(sz);
        for (int r = 0; r < 90; r += 2) {
            for (int x = bx - r; x <= bx + r; x += 2) {
                for (int z = bz - r; z <= bz + r; z += 2) {
                    for (int y = 12; y < top(x, z) - 12; ++y) {
                        if (!open(x, y, z) || !Tile::solid[level->getTile(x, y - 1, z) & 255]) continue;
                        // Under a roof of stone.
                        bool roofed = true;
                        for (int up = y + 2; up < y + 12 && roofed; ++up) roofed = level->getTile(x, up, z) != 0;
                        if (!roofed) continue;
                        for (int d = 0; d < 4; ++d) {
                            int run = 1;
                            while (run < 8 && open(x + dx[d] * run, y, z + dz[d] * run)) ++run;
                            if (run < 8) continue;
                            out = {"cave", static_cast<float>(x) + 0.5f, static_cast<float>(y) + 1.6f,
                                   static_cast<float>(z) + 0.5f, 90.0f * static_cast<float>(d), 0.0f};
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }

    // The water surface nearest the spawn, seen from a little above it and
    // across it: blended water, whose quads keep their order.
    bool lake(float sx, float sz, View& out) {
        return nearest(sx, sz, 100, [&](int x, int z) {
            const int y = top(x, z) - 1;
            const int id = level->getTile(x, y, z);
            if (id != Tile::water->id && id != Tile::calmWater->id) return false;
            out = {"lake", static_cast<float>(x) + 0.5f, static_cast<float>(y) + 4.0f, static_cast<float>(z) + 0.5f,
                   30.0f, 25.0f};
            return true;
        });
    }

    // An eye a block and a half under the water surface nearest the spawn
    // where the water is at least three deep, looking out level.
    bool underwater(float sx, float sz, View& out) {
        auto wet = [&](int x, int y, int z) {
            const int id = level->getTile(x, y, z);
            return id == Tile::water->id || id == Tile::calmWater->id;
        };
        return nearest(sx, sz, 120, [&](int x, int z) {
            const int y = top(x, z) - 1;
            if (!wet(x, y, z) || !wet(x, y - 1, z) || !wet(x, y - 2, z)) return false;
            out = {"underwater", static_cast<float>(x) + 0.5f, static_cast<float>(y) - 0.5f,
                   static_cast<float>(z) + 0.5f, 30.0f, 10.0f};
            return true;
        });
    }

    // An open cell under leaves near the spawn, looking up into them.
    bool underLeaves(float sx, float sz, View& out) {
        return nearest(sx, sz, 100, [&](int x, int z) {
            const int y = top(x, z) - 1;
            if (level->getTile(x, y, z) != Tile::leaves->id) return false;
            for (int below = y - 1; below > y - 8; --below) {
                if (level->getTile(x, below, z) != 0 || level->getTile(x, below - 1, z) != 0) continue;
                out = {"under-leaves", static_cast<float>(x) + 0.5f, static_cast<float>(below) - 0.5f,
                       static_cast<float>(z) + 0.5f, 45.0f, -60.0f};
                return true;
            }
            return false;
        });
    }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
    Level* level = nullptr;
};

TEST_F(OcclusionPictureTest, FramesAreTheSameWithAndWithoutTheOcclusionTest) {
    const float sx = frames->player->x, sy = frames->player->y, sz = frames->player->z;
    std::vector<View> views = {
        {"spawn", sx, sy, sz, 270.0f, 10.0f},
        {"spawn-back", sx, sy, sz, 90.0f, 10.0f},
        hillside(sx, sz),
        {"looking-down", sx, sy + 20.0f, sz, 200.0f, 80.0f},
        // The eye on the corner of four sections, level with their border.
        {"section-corner", std::floor(sx / 16.0f) * 16.0f, std::ceil(sy / 16.0f) * 16.0f,
         std::floor(sz / 16.0f) * 16.0f, 225.0f, 0.0f},
    };
    View underground;
    ASSERT_TRUE(cave(sx, sz, underground)) << "this seed has an open cell under the spawn's ground";
    views.push_back(underground);
    views.push_back({"cave-turned", underground.x, underground.y, underground.z, underground.yaw + 40.0f, -20.0f});
    View water;
    ASSERT_TRUE(lake(sx, sz, water)) << "this seed has water near the spawn";
    views.push_back(water);
    views.push_back({"lake-above", water.x, water.y + 10.0f, water.z, water.yaw - 20.0f, 50.0f});

    int occludedViews = 0, planeViews = 0;
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        place(v);
        const std::vector<unsigned char> with = draw(true);
        const int occluded = frames->game.levelRenderer->getOccludedCount();
        const long planeHidden = frames->game.levelRenderer->getQuadsHiddenByPlanes();
        std::printf("%s: %d sections and %ld quads of planes out of sight left out\n", v.name.c_str(), occluded,
                    planeHidden);
        gl.keepScreenshot("occlusion-" + v.name + ".png");
        const std::vector<unsigned char> without = draw(false);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(frames->game.levelRenderer->getOccludedCount(), 0);
        EXPECT_EQ(frames->game.levelRenderer->getQuadsHiddenByPlanes(), 0);
        size_t differing = 0;
        for (size_t i = 0; i < with.size(); ++i) differing += with[i] != without[i] ? 1 : 0;
        EXPECT_EQ(differing, 0u) << occluded << " sections and " << planeHidden << " quads left out";
        if (differing != 0) gl.keepScreenshot("occlusion-" + v.name + "-off.png");
        occludedViews += occluded > 0 ? 1 : 0;
        planeViews += planeHidden > 0 ? 1 : 0;
    }
    // The comparison means something only where sections or planes of
    // faces were left out.
    EXPECT_GE(occludedViews, 3);
    EXPECT_GE(planeViews, 4);
}

// At the longer ranges (128 and 192 blocks) the far sections' boxes hide
// the sections and planes of faces behind far hills too: frames with them
// must give the pixels of frames without any occlusion test, and they must
// leave out more than the near sections' boxes alone in views where far
// hills stand before farther land. The
// views: the spawn both ways, a hillside, from high over the spawn, and
// points of the frame benchmark's walk round it.
TEST_F(OcclusionPictureTest, FarSectionsBoxesKeepEveryPixelAtTheLongerRanges) {
    int fartherViews = 0, views = 0;
    for (const int option : {1, 0}) {
        SCOPED_TRACE(option);
        openAtRange(option);
        LevelRenderer& levels = *frames->game.levelRenderer;
        const std::vector<View> sights = longRangeSights(1);
        for (const View& v : sights) {
            SCOPED_TRACE(v.name);
            place(v);
            levels.culling.farBoxes = false;
            draw(true);
            const long nearOnly = levels.getQuadsDrawn();
            levels.culling.farBoxes = true;
            const std::vector<unsigned char> with = draw(true);
            const long withFar = levels.getQuadsDrawn();
            gl.keepScreenshot("far-boxes-" + std::to_string(option) + "-" + v.name + ".png");
            // The planes of faces still tested against the view alone, so
            // that the same faces reach the GL uncut.
            levels.culling.occlusion = false;
            frames->frame(0.0f);
            const std::vector<unsigned char> without = gl.readPixels(0, 0, WIDTH, HEIGHT);
            ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            const PixelDifference diff = PixelDifference::between(with, without);
            std::printf("range option %d, %s: %ld quads drawn with the far boxes, %ld with the near ones alone, %ld "
                        "with no occlusion test; %zu pixels differ\n",
                        option, v.name.c_str(), withFar, nearOnly, levels.getQuadsDrawn(), diff.pixels);
            EXPECT_EQ(diff.pixels, 0u);
            if (diff.pixels != 0) gl.keepScreenshot("far-boxes-" + std::to_string(option) + "-" + v.name + "-off.png");
            EXPECT_LE(withFar, nearOnly);
            fartherViews += withFar < nearOnly ? 1 : 0;
            ++views;
        }
    }
    // The generated world ends within 192 blocks of the spawn: at that
    // range most of it is near, and the far boxes tell mostly at 128.
    EXPECT_GE(fartherViews, 6) << "of " << views;
}

// Frames at the view until one has taken the GL's depths of its terrain,
// then one drawn with that picture, which finds the planes of faces to draw,
// and one more drawing those it kept; its pixels.
std::vector<unsigned char> drawStill(GLContext& gl, framework::FrameWorld& frames) {
    LevelRenderer& levels = *frames.game.levelRenderer;
    levels.culling.depth = true;
    for (int i = 0; i < 8 && !levels.hasDepthPicture(); ++i) frames.frame(0.0f);
    EXPECT_TRUE(levels.hasDepthPicture()) << "a still view takes its depth picture within a few frames";
    frames.frame(0.0f);
    const std::vector<unsigned char> found = gl.readPixels(0, 0, WIDTH, HEIGHT);
    const long foundQuads = levels.getQuadsDrawn();
    frames.frame(0.0f);
    EXPECT_TRUE(levels.hasDepthPicture()) << "the view stayed still";
    EXPECT_EQ(levels.getQuadsDrawn(), foundQuads) << "the kept planes of faces are those found";
    std::vector<unsigned char> kept = gl.readPixels(0, 0, WIDTH, HEIGHT);
    // With other threads, faces tying at their seams may fall either way.
    const size_t seams = levels.culling.far ? static_cast<size_t>(WIDTH * HEIGHT) / 1000 : 0u;
    EXPECT_LE(PixelDifference::between(kept, found).pixels, seams);
    return kept;
}

// The frame of the view as it is, without any depth picture.
std::vector<unsigned char> drawWithoutDepth(GLContext& gl, framework::FrameWorld& frames) {
    frames.game.levelRenderer->culling.depth = false;
    frames.frame(0.0f);
    frames.game.levelRenderer->culling.depth = true;
    return gl.readPixels(0, 0, WIDTH, HEIGHT);
}

// A view held still at 128 and 192 blocks reads the GL's own depths after
// its terrain once and leaves out the sections and planes of faces behind
// them: its frames must keep every pixel of frames without that picture,
// and draw fewer quads in most views. Alone and with the far chunks shared
// with other threads (whose faces may tie with this thread's at seams, the
// order of drawing deciding), whose chunks the picture must hold too.
TEST_F(OcclusionPictureTest, AStillViewsDepthPictureKeepsEveryPixelAndDrawsFewerQuads) {
    int fewerViews = 0, views = 0, sharedFewer = 0;
    for (const int option : {1, 0}) {
        SCOPED_TRACE(option);
        openAtRange(option);
        LevelRenderer& levels = *frames->game.levelRenderer;
        const std::vector<View> sights = longRangeSights(2);
        for (const View& v : sights) {
            SCOPED_TRACE(v.name);
            for (const bool shared : {false, true}) {
                SCOPED_TRACE(shared ? "far chunks shared" : "drawn on one thread");
                levels.culling.far = shared;
                levels.culling.farShare = shared ? 1.0 : -1.0;
                place(v);
                const std::vector<unsigned char> without = drawWithoutDepth(gl, *frames);
                const long quadsWithout = levels.getQuadsDrawn();
                const std::vector<unsigned char> with = drawStill(gl, *frames);
                const long quadsWith = levels.getQuadsDrawn();
                ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
                const std::string shot = "depth-" + std::to_string(option) + "-" + v.name + (shared ? "-shared" : "");
                gl.keepScreenshot(shot + ".png");
                const PixelDifference diff = PixelDifference::between(with, without);
                std::printf("range option %d, %s%s: %ld quads drawn with the depth picture, %ld without (%ld with "
                            "their sections); %zu pixels differ\n",
                            option, v.name.c_str(), shared ? " (shared)" : "", quadsWith, quadsWithout,
                            levels.getQuadsHiddenByDepth(), diff.pixels);
                if (shared) {
                    EXPECT_LE(diff.pixels, static_cast<size_t>(WIDTH * HEIGHT) / 1000);
                    sharedFewer += quadsWith < quadsWithout ? 1 : 0;
                } else {
                    EXPECT_EQ(diff.pixels, 0u);
                    fewerViews += quadsWith < quadsWithout ? 1 : 0;
                    ++views;
                }
                if (diff.pixels != 0) gl.keepScreenshot(shot + "-without.png");
                EXPECT_LE(quadsWith, quadsWithout);
            }
        }
        levels.culling.far = false;
        levels.culling.farShare = -1.0;
    }
    EXPECT_GE(fewerViews, views - 2) << "of " << views;
    EXPECT_GE(sharedFewer, views - 2) << "of " << views;
}

// Right after a still period the frame that follows a change draws what the
// change shows: the view turned or moved, or a block of a wall before the
// eye taken out, whose faces behind were hidden by the wall's depths.
TEST_F(OcclusionPictureTest, AChangeAfterAStillViewShowsItsFacesInTheVeryNextFrame) {
    LevelRenderer& levels = *frames->game.levelRenderer;
    const float sx = frames->player->x, sy = frames->player->y, sz = frames->player->z;
    const View spawn{"spawn", sx, sy, sz, 270.0f, 10.0f};
    struct Change {
        std::string name;
        View next;
    };
    for (const Change& c : std::vector<Change>{{"turned", {"turned", sx, sy, sz, 300.0f, 10.0f}},
                                               {"looked down", {"down", sx, sy, sz, 270.0f, 40.0f}},
                                               {"moved", {"moved", sx + 0.5f, sy, sz, 270.0f, 10.0f}}}) {
        SCOPED_TRACE(c.name);
        place(spawn);
        const std::vector<unsigned char> still = drawStill(gl, *frames);
        LocalPlayer& p = *frames->player;
        p.x = p.prevX = p.lastTickX = c.next.x;
        p.yaw = p.prevYaw = c.next.yaw;
        p.pitch = p.prevPitch = c.next.pitch;
        frames->frame(0.0f);
        EXPECT_FALSE(levels.hasDepthPicture()) << "a changed view drops the picture";
        const std::vector<unsigned char> next = gl.readPixels(0, 0, WIDTH, HEIGHT);
        const std::vector<unsigned char> fresh = drawWithoutDepth(gl, *frames);
        EXPECT_GT(PixelDifference::between(next, still).pixels, 0u) << "the change shows";
        const PixelDifference diff = PixelDifference::between(next, fresh);
        EXPECT_EQ(diff.pixels, 0u);
        if (diff.pixels != 0) gl.keepScreenshot("depth-change-" + c.name + ".png");
    }

    // A wall of stone four blocks ahead of the eye, across the view.
    const int wx = static_cast<int>(std::floor(sx)) + 4, ey = static_cast<int>(std::floor(sy)),
              ez = static_cast<int>(std::floor(sz));
    for (int y = ey - 3; y <= ey + 4; ++y)
        for (int z = ez - 5; z <= ez + 5; ++z) level->setTile(wx, y, z, Tile::rock->id, 3);
    place(spawn);
    const std::vector<unsigned char> walled = drawWithoutDepth(gl, *frames);
    const long quadsWithout = levels.getQuadsDrawn();
    const std::vector<unsigned char> still = drawStill(gl, *frames);
    EXPECT_LT(levels.getQuadsDrawn(), quadsWithout) << "the wall's depths hide faces behind it";
    EXPECT_EQ(PixelDifference::between(still, walled).pixels, 0u);
    gl.keepScreenshot("depth-change-walled.png");
    // A hole in the wall straight ahead, at the eye's height, the picture
    // dropped by rebuilds in view (kept, the next test).
    levels.culling.keepDepth = false;
    level->setTile(wx, ey, ez, 0, 3);
    level->setTile(wx, ey + 1, ez, 0, 3);
    frames->frame(0.0f);
    levels.culling.keepDepth = true;
    EXPECT_FALSE(levels.hasDepthPicture()) << "a rebuilt section in view drops the picture";
    const std::vector<unsigned char> holed = gl.readPixels(0, 0, WIDTH, HEIGHT);
    gl.keepScreenshot("depth-change-holed.png");
    const std::vector<unsigned char> fresh = drawWithoutDepth(gl, *frames);
    EXPECT_GT(PixelDifference::between(holed, still).pixels, 100u) << "the land behind the hole shows";
    const PixelDifference diff = PixelDifference::between(holed, fresh);
    EXPECT_EQ(diff.pixels, 0u);
    if (diff.pixels != 0) gl.keepScreenshot("depth-change-holed-fresh.png");
}

// A still view keeps its depth picture through blocks changed in view: the
// very next frame draws the pixels of a frame without it, the faces a
// change uncovers (a hole dug, a block taken away) with them. A section
// wholly behind the picture leaves it as it was; one that may show opens
// its outline in it, or has it read again once too much of it is open; the
// frames after still draw fewer quads than without it. Where too much of it
// would be open, it is taken again once the chunks in view stay as they
// are, as is one opened, which lets every face behind the open pixels through.
TEST_F(OcclusionPictureTest, AStillViewKeepsItsDepthPictureThroughBlocksChangedInView) {
    LevelRenderer& levels = *frames->game.levelRenderer;
    const float sx = frames->player->x, sy = frames->player->y, sz = frames->player->z;
    using Cell = std::array<int, 3>;
    // The cell the view's sight line through the middle of the window
    // reaches at a distance, and the first solid one along it (how far it
    // lies in distance).
    const auto along = [](const View& v, float distance) {
        const float yaw = v.yaw * 3.14159265f / 180.0f, pitch = v.pitch * 3.14159265f / 180.0f;
        return Cell{static_cast<int>(std::floor(v.x - std::sin(yaw) * std::cos(pitch) * distance)),
                    static_cast<int>(std::floor(v.y - std::sin(pitch) * distance)),
                    static_cast<int>(std::floor(v.z + std::cos(yaw) * std::cos(pitch) * distance))};
    };
    const auto inSight = [&](const View& v, float& distance) {
        for (distance = 0.0f; distance < 200.0f; distance += 0.05f) {
            const Cell c = along(v, distance);
            if (Tile::solid[level->getTile(c[0], c[1], c[2]) & 255]) return c;
        }
        return along(v, 0.0f);
    };
    // A view from the spawn, looking ahead, down onto solid ground within
    // [least, most] blocks, steepest first.
    const auto lookingAt = [&](float least, float most) {
        for (float pitch = 60.0f; pitch > 0.0f; pitch -= 1.0f) {
            const View v{"ground", sx, sy, sz, 270.0f, pitch};
            float distance = 0.0f;
            inSight(v, distance);
            if (distance >= least && distance <= most) return v;
        }
        ADD_FAILURE() << "no ground in sight from " << least << " to " << most << " blocks";
        return View{"ground", sx, sy, sz, 270.0f, 10.0f};
    };
    // A wall of stone 13 cells a side across the view's sight line, its
    // middle cell where the sight line meets it.
    const auto wall = [&](const Cell& middle, int tile) {
        for (int y = middle[1] - 6; y <= middle[1] + 6; ++y)
            for (int z = middle[2] - 6; z <= middle[2] + 6; ++z) level->setTile(middle[0], y, z, tile, 3);
    };
    const View near = lookingAt(8.0f, 16.0f), far = lookingAt(40.0f, 56.0f), beyond = lookingAt(52.0f, 60.0f);
    const View ahead{"ahead", sx, sy, sz, 270.0f, 10.0f};
    float distance = 0.0f;
    const Cell close = inSight(near, distance), farther = inSight(far, distance);
    inSight(beyond, distance);
    const Cell nearWall = along(ahead, 4.0f), farWall = along(beyond, 36.0f);
    // A pillar behind the far wall, where the sight line through a hole in
    // it passes: its faces lie behind the wall's depths, a section of
    // their own, until the hole is dug.
    const Cell pillar = along(beyond, distance - 2.0f);
    for (int y = pillar[1] - 2; y <= pillar[1] + 2; ++y) level->setTile(pillar[0], y, pillar[2], Tile::rock->id, 3);
    struct Change {
        std::string name;
        View view;
        std::optional<Cell> wallMiddle;
        Cell at;
        int tile;
        bool shows;
    };
    const Cell above = {0, 1, 0}, below = {0, -1, 0}, none = {0, 0, 0};
    const auto plus = [](const Cell& a, const Cell& b) { return Cell{a[0] + b[0], a[1] + b[1], a[2] + b[2]}; };
    const std::vector<Change> changes = {
        {"the ground in sight close by taken away", near, std::nullopt, close, 0, true},
        {"a block set on the ground in sight close by", near, std::nullopt, plus(close, above), Tile::rock->id, true},
        {"the ground in sight far ahead taken away", far, std::nullopt, farther, 0, true},
        {"a block set on the ground far ahead", far, std::nullopt, plus(farther, above), Tile::rock->id, true},
        {"a hole dug in a wall close by, ground behind it", ahead, nearWall, plus(nearWall, below), 0, true},
        {"a hole dug in a wall far ahead, a pillar behind it", beyond, farWall, plus(farWall, none), 0, true},
        {"a block set far behind a wall close by", ahead, nearWall, plus(along(ahead, 40.0f), {0, 8, 0}),
         Tile::rock->id, false},
    };
    unsigned outcomes[RebuildCauses::OUTCOMES] = {};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        if (c.wallMiddle) wall(*c.wallMiddle, Tile::rock->id);
        place(c.view);
        const std::vector<unsigned char> before = drawStill(gl, *frames);
        const int taken = levels.getDepthPicturesTaken();
        const unsigned retaken = levels.getRebuildCauses().count(RebuildCauses::RETAKEN);
        const unsigned opened = levels.getRebuildCauses().count(RebuildCauses::OPENED);
        for (int o = 0; o < RebuildCauses::OUTCOMES; ++o)
            outcomes[o] -= levels.getRebuildCauses().count(static_cast<RebuildCauses::Outcome>(o));
        const int was = level->getTile(c.at[0], c.at[1], c.at[2]);
        level->setTile(c.at[0], c.at[1], c.at[2], c.tile, 3);
        frames->frame(0.0f);
        EXPECT_EQ(levels.getRebuildCauses().count(RebuildCauses::DROPPED), 0u);
        for (int o = 0; o < RebuildCauses::OUTCOMES; ++o)
            outcomes[o] += levels.getRebuildCauses().count(static_cast<RebuildCauses::Outcome>(o));
        // Taken again only where too much of it would be open.
        const int readAgain = levels.getRebuildCauses().count(RebuildCauses::RETAKEN) > retaken ? 1 : 0;
        EXPECT_EQ(levels.hasDepthPicture(), readAgain == 0) << "the picture is kept";
        EXPECT_EQ(levels.getDepthPicturesTaken(), taken);
        const std::vector<unsigned char> next = gl.readPixels(0, 0, WIDTH, HEIGHT);
        const std::string shot = "depth-kept-" + std::to_string(&c - changes.data());
        gl.keepScreenshot(shot + ".png");
        // The frames after draw what the picture's tests found anew; one
        // opened is taken again once the chunks in view stay as they are,
        // a few culls on.
        for (int i = 0; i < 4; ++i) frames->frame(0.0f);
        const std::vector<unsigned char> after = drawStill(gl, *frames);
        const long quadsKept = levels.getQuadsDrawn();
        const bool wasOpened = levels.getRebuildCauses().count(RebuildCauses::OPENED) > opened;
        EXPECT_EQ(levels.getDepthPicturesTaken(), taken + (readAgain != 0 || wasOpened ? 1 : 0));
        const std::vector<unsigned char> fresh = drawWithoutDepth(gl, *frames);
        EXPECT_LT(quadsKept, levels.getQuadsDrawn()) << "the kept picture still hides faces";
        EXPECT_EQ(PixelDifference::between(next, before).pixels > 0u, c.shows) << "the change shows, or not";
        const PixelDifference diff = PixelDifference::between(next, fresh);
        EXPECT_EQ(diff.pixels, 0u);
        EXPECT_EQ(PixelDifference::between(after, fresh).pixels, 0u);
        if (diff.pixels != 0) gl.keepScreenshot(shot + "-fresh.png");
        level->setTile(c.at[0], c.at[1], c.at[2], was, 3);
        if (c.wallMiddle) wall(*c.wallMiddle, 0);
    }
    for (int y = pillar[1] - 2; y <= pillar[1] + 2; ++y) level->setTile(pillar[0], y, pillar[2], 0, 3);
    std::printf("rebuilds in view: %u behind the picture, %u opened in it, %u had it read again\n",
                outcomes[RebuildCauses::BEHIND], outcomes[RebuildCauses::OPENED], outcomes[RebuildCauses::RETAKEN]);
    // Each way of keeping it was taken.
    EXPECT_GT(outcomes[RebuildCauses::BEHIND], 0u);
    EXPECT_GT(outcomes[RebuildCauses::OPENED], 0u);
    EXPECT_GT(outcomes[RebuildCauses::RETAKEN], 0u);
}

// A window shown or uncovered again may have been read while another window
// lay over part of it: its picture is dropped, the frame after draws every
// face the view holds, and the still view takes its picture again.
TEST_F(OcclusionPictureTest, AnExposedWindowTakesItsDepthPictureAgain) {
    LevelRenderer& levels = *frames->game.levelRenderer;
    place(View{"spawn", frames->player->x, frames->player->y, frames->player->z, 270.0f, 10.0f});
    const std::vector<unsigned char> still = drawStill(gl, *frames);
    const long quadsWithPicture = levels.getQuadsDrawn();
    ASSERT_GT(levels.getQuadsHiddenByDepth() + quadsWithPicture, 0);
    frames->game.windowExposed();
    EXPECT_FALSE(levels.hasDepthPicture());
    frames->frame(0.0f);
    EXPECT_FALSE(levels.hasDepthPicture()) << "the frame right after the exposure reads no depths";
    EXPECT_GT(levels.getQuadsDrawn(), quadsWithPicture) << "the faces the picture hid are drawn again";
    EXPECT_EQ(PixelDifference::between(gl.readPixels(0, 0, WIDTH, HEIGHT), still).pixels, 0u);
    const std::vector<unsigned char> again = drawStill(gl, *frames);
    EXPECT_EQ(levels.getQuadsDrawn(), quadsWithPicture) << "the picture taken again hides what it hid";
    EXPECT_EQ(PixelDifference::between(again, still).pixels, 0u);
}

// Faces drawn through the guard band reach the rasteriser whole where the
// GL would have cut them at the window's edges, and the slices the GL must
// cut are drawn apart: the pixels stay those of the window's own clipping,
// but for rounding where a face crosses an edge of the window.
TEST_F(OcclusionPictureTest, FramesThroughTheGuardBandAreThoseOfTheWindowsOwnClipping) {
    const float sx = frames->player->x, sy = frames->player->y, sz = frames->player->z;
    const std::vector<View> views = {
        {"spawn", sx, sy, sz, 270.0f, 10.0f},
        hillside(sx, sz),
        {"looking-down", sx, sy + 20.0f, sz, 200.0f, 80.0f},
        {"section-corner", std::floor(sx / 16.0f) * 16.0f, std::ceil(sy / 16.0f) * 16.0f,
         std::floor(sz / 16.0f) * 16.0f, 225.0f, 0.0f},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        place(v);
        LevelRenderer& levels = *frames->game.levelRenderer;
        levels.culling.clip = true;
        const std::vector<unsigned char> banded = draw(true);
        // Faces cross the near plane or the widened view in every view here.
        EXPECT_GT(levels.getQuadsDrawnApart(), 0);
        EXPECT_LT(levels.getQuadsDrawnApart(), levels.getQuadsDrawn());
        levels.culling.clip = false;
        const std::vector<unsigned char> own = draw(true);
        EXPECT_EQ(levels.getQuadsDrawnApart(), 0);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const PixelDifference diff = PixelDifference::between(banded, own);
        std::printf("%s: %zu pixels differ, by at most %d\n", v.name.c_str(), diff.pixels, diff.largest);
        // A face crossing an edge may round a colour or an edge pixel the
        // other way; a moved picture would differ along all its edges.
        EXPECT_LE(diff.pixels, static_cast<size_t>(WIDTH + HEIGHT) / 20);
        if (diff.pixels != 0) gl.keepScreenshot("guard-band-" + v.name + "-own.png");
    }
    frames->game.levelRenderer->culling.clip = true;
}

} // namespace

namespace {

// The quads of the blended water of every chunk the last cull kept, which
// this thread draws whatever is handed over.
long waterQuads(LevelRenderer& levels) {
    long quads = 0;
    for (const LevelRenderer::ChunkMap* list : {&levels.getNearChunks(), &levels.getFarChunks()}) {
        for (const LevelRenderer::SortedChunk& entry : *list) {
            quads += static_cast<long>(entry.chunk->getRenderChunk(2).getIndexCount() / 6);
        }
    }
    return quads;
}

// The chunks in view shared with a second drawing thread, drawing straight
// into the window or into a picture laid in by depth, give the pixels of the
// chunks all drawn on this one, with a fixed part of their faces handed over
// (some far, all far, all with the near chunks too) and with the part that
// follows which thread waits; but where the two threads' faces nearly tie in
// depth at a seam, which the order of drawing decides.
TEST_F(OcclusionPictureTest, FramesWithTheFarChunksSharedWithASecondThreadAreThoseDrawnOnOne) {
    const float sx = frames->player->x, sy = frames->player->y, sz = frames->player->z;
    const std::vector<View> views = {
        {"spawn", sx, sy, sz, 270.0f, 10.0f},
        {"spawn-back", sx, sy, sz, 90.0f, 10.0f},
        hillside(sx, sz),
        {"looking-down", sx, sy + 20.0f, sz, 200.0f, 80.0f},
    };
    LevelRenderer& levels = *frames->game.levelRenderer;
    // The rows in the GL's own order mean something only on a GL that keeps it.
    EXPECT_TRUE(GLDrawOrder::keepsFlushOrder(reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                                             reinterpret_cast<const char*>(glGetString(GL_VERSION))));
    int sharedViews = 0, nearSharedViews = 0;
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        place(v);
        levels.culling.far = false;
        const std::vector<unsigned char> alone = draw(true);
        const long quadsAlone = levels.getQuadsDrawn();
        EXPECT_EQ(levels.getQuadsDrawnElsewhere(), 0);
        levels.culling.far = true;
        struct Way {
            bool intoWindow;
            int threads;
            double share;
            bool ordered = true; // into the window, in the GL's own order rather than by fences
            bool nearFirst = true; // in that order, the others' chunks handed over after this thread's nearest
        };
        for (const Way& way : std::vector<Way>{{true, 3, 0.3},
                                               {true, 3, 1.0},
                                               {true, 3, 2.0},
                                               {true, 3, -1.0},
                                               {true, 2, 1.0},
                                               {true, 4, 2.0},
                                               {true, 2, 1.0, false},
                                               {true, 3, 2.0, false},
                                               {true, 3, 1.0, true, false},
                                               {true, 3, -1.0, true, false},
                                               {false, 2, 0.3},
                                               {false, 2, 2.0},
                                               {false, 2, -1.0}}) {
            const bool intoWindow = way.intoWindow;
            const double share = way.share;
            SCOPED_TRACE(intoWindow ? "into the window" : "into a picture");
            SCOPED_TRACE(way.ordered ? "in the GL's order" : "by fences");
            SCOPED_TRACE(way.nearFirst ? "nearest first" : "the clear on its own");
            SCOPED_TRACE(way.threads);
            SCOPED_TRACE(share);
            levels.culling.window = intoWindow;
            levels.culling.order = way.ordered;
            levels.culling.nearFirst = way.nearFirst;
            levels.culling.farThreads = way.threads;
            levels.culling.farShare = share;
            const std::vector<unsigned char> shared = draw(true);
            ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            // The same faces are handed to the GL, some of them elsewhere.
            EXPECT_EQ(levels.getQuadsDrawn(), quadsAlone);
            if (share == 1.0 && levels.getQuadsDrawnElsewhere() > 0) ++sharedViews;
            // Into the window the part handed over is cut between the
            // threads; into a picture one thread draws it.
            if (levels.getQuadsDrawnElsewhere() > 0) {
                EXPECT_LE(levels.getFarThreadsUsed(), intoWindow ? way.threads - 1 : 1);
                if (share == 2.0 && (!intoWindow || way.threads > 2)) {
                    EXPECT_EQ(levels.getFarThreadsUsed(), intoWindow ? way.threads - 1 : 1);
                }
            }
            // All of it handed over (a share of 2) takes the near chunks
            // too: this thread draws no more than the water.
            const long here = levels.getQuadsDrawn() - levels.getQuadsDrawnElsewhere();
            if (share == 2.0 && here <= waterQuads(levels)) ++nearSharedViews;
            const PixelDifference diff = PixelDifference::between(shared, alone);
            std::printf("%s, %s%s%s, %d threads, share %.1f: %ld quads drawn elsewhere by %d, %zu pixels differ, by at "
                        "most %d\n",
                        v.name.c_str(), intoWindow ? "window" : "picture", way.ordered ? "" : " (fences)",
                        way.nearFirst ? "" : " (clear alone)", way.threads, share,
                        levels.getQuadsDrawnElsewhere(), levels.getFarThreadsUsed(), diff.pixels, diff.largest);
            // Seams of faces lying flat in one plane, seen from above, tie
            // most; a missing part, fog or texture would differ over
            // thousands of pixels.
            EXPECT_LE(diff.pixels, static_cast<size_t>(WIDTH * HEIGHT) / 1000);
            if (diff.pixels != 0) {
                gl.keepScreenshot("far-shared-" + v.name + (intoWindow ? "-window" : "-picture") + ".png");
            }
        }
    }
    levels.culling.farShare = -1.0;
    levels.culling.window = true;
    levels.culling.order = true;
    levels.culling.nearFirst = true;
    levels.culling.farThreads = CullingSwitches().farThreads;
    // The comparison means something only where far chunks were drawn.
    EXPECT_GE(sharedViews, 3);
    EXPECT_GE(nearSharedViews, 3);
}

// The clear handed to the GL with this thread's nearest chunks, and the
// drawing threads' chunks after them, give the pixels of the clear handed
// over on its own and each thread's chunks once drawn: the same faces in
// another order, which the depths decide. Seen at the horizon, into the sky
// and its clouds, at night with the stars out, at sunrise, up into leaves
// (cut-out faces), underwater and down a hillside.
TEST_F(OcclusionPictureTest, TheNearestChunksHandedOverFirstKeepEveryPixel) {
    const float sx = frames->player->x, sy = frames->player->y, sz = frames->player->z;
    struct Sight {
        View view;
        int time;
    };
    std::vector<Sight> sights = {
        {{"horizon", sx, sy, sz, 270.0f, 10.0f}, 6000},
        {{"sky", sx, sy, sz, 200.0f, -45.0f}, 6000},
        {{"night-stars", sx, sy, sz, 270.0f, -30.0f}, 14400},
        {{"sunrise", sx, sy, sz, 90.0f, 5.0f}, 19200},
        {{"sunrise-back", sx, sy, sz, 270.0f, 5.0f}, 19200},
        {hillside(sx, sz), 6000},
    };
    View leaves, water;
    ASSERT_TRUE(underLeaves(sx, sz, leaves)) << "no leaves near the spawn";
    sights.push_back({leaves, 6000});
    ASSERT_TRUE(underwater(sx, sz, water)) << "no deep water near the spawn";
    sights.push_back({water, 6000});
    LevelRenderer& levels = *frames->game.levelRenderer;
    levels.culling.far = true;
    int handedViews = 0;
    for (const Sight& sight : sights) {
        SCOPED_TRACE(sight.view.name);
        level->setTime(sight.time);
        place(sight.view);
        // A part of the far chunks and all of them with the near ones too.
        for (double share : {0.5, 2.0}) {
            SCOPED_TRACE(share);
            levels.culling.farShare = share;
            levels.culling.nearFirst = false;
            const std::vector<unsigned char> before = draw(true);
            const long elsewhereBefore = levels.getQuadsDrawnElsewhere();
            levels.culling.nearFirst = true;
            const std::vector<unsigned char> after = draw(true);
            ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            EXPECT_EQ(levels.getQuadsDrawnElsewhere(), elsewhereBefore);
            if (elsewhereBefore > 0) ++handedViews;
            const PixelDifference diff = PixelDifference::between(after, before);
            std::printf("%s, share %.1f: %ld quads drawn elsewhere, %zu pixels differ, by at most %d\n",
                        sight.view.name.c_str(), share, elsewhereBefore, diff.pixels, diff.largest);
            EXPECT_EQ(diff.pixels, 0u);
            if (diff.pixels != 0) gl.keepScreenshot("near-first-" + sight.view.name + ".png");
        }
        gl.keepScreenshot("near-first-view-" + sight.view.name + ".png");
    }
    levels.culling.farShare = -1.0;
    level->setTime(6000);
    // Underwater the far chunks are hidden by the fog and none is handed
    // over; the rest must have been.
    EXPECT_GE(handedViews, 12);
}

} // namespace
