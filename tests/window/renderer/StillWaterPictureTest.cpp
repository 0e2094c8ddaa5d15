#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "window/support/PixelDifference.h"
#include "world/tile/Tile.h"

namespace {

constexpr int WIDTH = AppPlatform::DEFAULT_SCREEN_WIDTH;
constexpr int HEIGHT = AppPlatform::DEFAULT_SCREEN_HEIGHT;
// An ocean beside the spawn, to the horizon.
constexpr long long SEED = 12345;

// Still water's tops joined into larger faces (drawn through the blended
// layer's program, or as their cells where the GL would cut them) give the
// pixels of the cells drawn one by one, but for a few pixels along edges
// that round the other way: over the sea, across it, skimming it, from under
// it in the water's own fog, and at the shore.
class StillWaterPictureTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, GetParam());
        frames->game.options.hideGui = true;
        // One thread draws all: the far pass's seams are compared elsewhere.
        frames->game.levelRenderer->culling.far = false;
        // The quads of frames drawn one after the other at a view held still
        // are compared: a depth picture taken between them would leave out more.
        frames->game.levelRenderer->culling.depth = false;
        level = frames->game.level;
    }
    void TearDown() override {
        frames.reset();
        gl.close();
    }

    // Single pixels where a larger face rounds an edge or a texel boundary
    // the other way; a wrong texel, fog or a missing face would differ over
    // thousands.
    static constexpr size_t ROUNDING = static_cast<size_t>(WIDTH + HEIGHT) / 20;

    struct View {
        std::string name;
        float x, y, z, yaw, pitch;
        size_t allowed = ROUNDING;
    };

    void place(const View& v) {
        frames->placeAt(v.x, v.y, v.z, v.yaw, v.pitch);
    }

    std::vector<unsigned char> draw(bool merge) {
        frames->game.levelRenderer->culling.merge = merge;
        frames->frame(0.0f);
        return gl.readPixels(0, 0, WIDTH, HEIGHT);
    }

    bool water(int x, int y, int z) {
        const int id = level->getTile(x, y, z);
        return id == Tile::water->id || id == Tile::calmWater->id;
    }

    // The nearest column of the spawn with water at its top at least depth
    // deep and open water all round within reach cells; its surface cell.
    bool sea(int depth, int reach, int& sx, int& sy, int& sz) {
        const int bx = static_cast<int>(frames->player->x), bz = static_cast<int>(frames->player->z);
        for (int r = 0; r < 120; ++r) {
            for (int x = bx - r; x <= bx + r; ++x) {
                for (int z = bz - r; z <= bz + r; ++z) {
                    if (std::abs(x - bx) != r && std::abs(z - bz) != r) continue;
                    const int y = level->getHeightmap(x, z) - 1;
                    bool open = true;
                    for (int d = 0; d < depth && open; ++d) open = water(x, y - d, z);
                    for (int i = -reach; i <= reach && open; ++i)
                        for (int j = -reach; j <= reach && open; ++j) open = water(x + i, y, z + j);
                    if (!open) continue;
                    sx = x, sy = y, sz = z;
                    return true;
                }
            }
        }
        return false;
    }

    // The lowest height of the player, in steps of a sixteenth, whose eye
    // is still out of the water at the column.
    float surfaceHeight(float x, float y, float z) {
        LocalPlayer* p = frames->player;
        float h = y + 3.0f;
        for (; h > y - 3.0f; h -= 0.0625f) {
            p->x = x, p->y = h - 0.0625f, p->z = z;
            if (p->isUnderLiquid(Material::water)) break;
        }
        return h;
    }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
    Level* level = nullptr;
};

TEST_P(StillWaterPictureTest, JoinedTopsGiveThePixelsOfTheCellsDrawnOneByOne) {
    int x = 0, y = 0, z = 0;
    ASSERT_TRUE(sea(4, 6, x, y, z)) << "this seed has open sea near the spawn";
    const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y), fz = static_cast<float>(z) + 0.5f;
    // The shore: the spawn itself, looking each way.
    const float px = frames->player->x, py = frames->player->y, pz = frames->player->z;
    // Out to sea: on from the spawn through the open water found.
    const float seaward = std::atan2(-(fx - px), fz - pz) * 57.2958f;
    const std::vector<View> views = {
        {"shore-0", px, py, pz, 0.0f, 10.0f},
        {"shore-90", px, py, pz, 90.0f, 10.0f},
        {"shore-180", px, py, pz, 180.0f, 10.0f},
        {"shore-270", px, py, pz, 270.0f, 10.0f},
        {"above", fx, fy + 14.0f, fz, 30.0f, 60.0f},
        {"across", fx, fy + 3.0f, fz, 200.0f, 8.0f},
        // The eye just above the surface: the joined faces around it cross
        // the near plane, so their cells are drawn. Where the sea meets the
        // far shore at a grazing angle, its depth and the shore's nearly tie
        // along one row of pixels, and each cell's own rounding lets the
        // shore's stone show through at its edge: the joined faces, one
        // plane, show the water there.
        {"skimming", fx, surfaceHeight(fx, fy, fz), fz, seaward, 2.0f, static_cast<size_t>(WIDTH * HEIGHT) / 1000},
        // Under the surface, in the water's fog, looking up at it.
        {"under", fx, surfaceHeight(fx, fy, fz) - 1.0f, fz, 300.0f, -50.0f},
    };
    int fewerViews = 0;
    LevelRenderer& levels = *frames->game.levelRenderer;
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        place(v);
        if (v.name == "under" || v.name == "skimming") {
            EXPECT_EQ(frames->player->isUnderLiquid(Material::water), v.name == "under");
        }
        const std::vector<unsigned char> joined = draw(true);
        const long joinedQuads = levels.getQuadsDrawn();
        const std::string shot = "still-water-" + std::to_string(GetParam()) + "-" + v.name;
        gl.keepScreenshot(shot + ".png");
        const std::vector<unsigned char> cells = draw(false);
        const long cellQuads = levels.getQuadsDrawn();
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const PixelDifference diff = PixelDifference::between(joined, cells);
        std::printf("%s: %ld quads joined, %ld as cells; %zu pixels differ, by at most %d\n", v.name.c_str(),
                    joinedQuads, cellQuads, diff.pixels, diff.largest);
        EXPECT_LE(diff.pixels, v.allowed);
        if (diff.pixels != 0) gl.keepScreenshot(shot + "-cells.png");
        EXPECT_LE(joinedQuads, cellQuads);
        fewerViews += joinedQuads < cellQuads ? 1 : 0;
    }
    levels.culling.merge = true;
    // The comparison means something only where joined faces were drawn.
    EXPECT_GE(fewerViews, 4);
}

// At 128 and 64 blocks: the fog starts nearer at the shorter distance.
INSTANTIATE_TEST_SUITE_P(Distances, StillWaterPictureTest, ::testing::Values(1, 2));

} // namespace
