#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/renderer/culling/DepthPicture.h"
#include "client/renderer/culling/Frustum.h"
#include "client/renderer/support/ViewMatrices.h"

namespace levelrender {
namespace {

constexpr int WIDTH = 854;
constexpr int HEIGHT = 480;
constexpr float NEAR = 0.05f;
constexpr float FAR = 256.0f;

struct Box {
    float x0, y0, z0, x1, y1, z1;
};

// A wall facing the eye (looking along -z) at distance d, over [x0, x1] ×
// [y0, y1].
struct Wall {
    float x0, y0, x1, y1, d;
};

// The window depths a GL would leave of walls facing the eye: at each pixel
// centre the nearest wall's depth, 1 where none is.
class WallScene {
public:
    explicit WallScene(std::vector<Wall> walls, double nearDepth = 0.0, double farDepth = 1.0)
        : depths(static_cast<size_t>(WIDTH * HEIGHT), static_cast<float>(farDepth)) {
        const ViewMatrices m = ViewMatrices::perspective(70.0f, static_cast<float>(WIDTH) / HEIGHT, NEAR, FAR);
        frustum.calculateFrom(m.projection, m.modelView);
        const float* p = m.projection;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const double nx = (x + 0.5) / WIDTH * 2.0 - 1.0, ny = (y + 0.5) / HEIGHT * 2.0 - 1.0;
                float& pixel = depths[static_cast<size_t>(y * WIDTH + x)];
                for (const Wall& w : walls) {
                    const double ex = nx * w.d / p[0], ey = ny * w.d / p[5];
                    if (ex < w.x0 || ex > w.x1 || ey < w.y0 || ey > w.y1) continue;
                    const double ndcZ = (p[10] * -w.d + p[14]) / w.d;
                    const auto d = static_cast<float>(nearDepth + (farDepth - nearDepth) * (ndcZ + 1.0) * 0.5);
                    pixel = std::min(pixel, d);
                }
            }
        }
    }

    DepthPicture picture(double nearDepth = 0.0, double farDepth = 1.0) const {
        DepthPicture picture;
        picture.take(depths.data(), {0, 0, WIDTH, HEIGHT}, nearDepth, farDepth, 24, frustum.clip);
        return picture;
    }

    std::vector<float> depths;
    Frustum frustum;
};

bool hidden(const DepthPicture& picture, const Box& b) { return picture.isHidden(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1); }

const Wall WIDE{-1000, -1000, 1000, 1000, 10};
// Two walls with a gap of a block between them, straight ahead.
const Wall LEFT{-1000, -1000, -0.5f, 1000, 10};
const Wall RIGHT{0.5f, -1000, 1000, 1000, 10};
const Box BEHIND{-1, -1, -31, 1, 1, -29};

TEST(DepthPictureTest, BoxesWhollyBehindTheTerrainsDepthsAreHiddenAndNothingElse) {
    struct Case {
        std::string name;
        std::vector<Wall> walls;
        Box tested;
        bool hidden;
    };
    const std::vector<Case> cases = {
        {"nothing drawn hides nothing", {}, BEHIND, false},
        {"behind a wall", {WIDE}, BEHIND, true},
        {"in front of the wall", {WIDE}, {-1, -1, -8, 1, 1, -6}, false},
        {"reaching into the wall", {WIDE}, {-1, -1, -12, 1, 1, -9}, false},
        // The faces that left the depths are never hidden by them.
        {"a flat slice in the wall's own plane", {WIDE}, {-1, -1, -10, 1, 1, -10}, false},
        {"a flat slice a tenth of a block behind the wall", {WIDE}, {-1, -1, -10.1f, 1, 1, -10.1f}, true},
        {"a level slice behind the wall, below the eye", {WIDE}, {-1, -1, -40, 1, -1, -20}, true},
        {"a level slice at the eye's height, seen edge on", {WIDE}, {-1, 0, -40, 1, 0, -20}, false},
        {"behind the gap between two walls", {LEFT, RIGHT}, {-0.2f, -0.2f, -31, 0.2f, 0.2f, -29}, false},
        {"behind one of the two walls", {LEFT, RIGHT}, {-10, -1, -31, -5, 1, -29}, true},
        {"behind one wall, reaching behind the gap", {LEFT, RIGHT}, {-10, -1, -31, 0, 1, -29}, false},
        {"behind a nearer wall, in front of a farther one", {{-1, -1, 1, 1, 5}, {-1000, -1000, 1000, 1000, 50}},
         BEHIND, true},
        {"beside a small wall, in front of a far one", {{-1, -1, 1, 1, 5}, {-1000, -1000, 1000, 1000, 50}},
         {20, -1, -31, 22, 1, -29}, false},
        {"crossing the near plane behind a wall", {WIDE}, {-1, -1, -40, 1, 1, 0.01f}, false},
        {"wholly behind the eye", {WIDE}, {-1, -1, 5, 1, 1, 6}, false},
        {"beside the window", {WIDE}, {200, -1, -31, 202, 1, -29}, false},
        {"behind a wall, reaching past the window's edge", {WIDE}, {-60, -1, -41, -20, 1, -39}, true},
    };
    for (const Case& c : cases) {
        const WallScene scene(c.walls);
        EXPECT_EQ(hidden(scene.picture(), c.tested), c.hidden) << c.name;
    }
}

TEST(DepthPictureTest, OnePixelLeftOpenKeepsTheBoxesReachingItInSight) {
    WallScene scene({WIDE});
    // The pixel at the window's centre, where a box straight ahead reaches.
    scene.depths[static_cast<size_t>((HEIGHT / 2) * WIDTH + WIDTH / 2)] = 1.0f;
    const DepthPicture picture = scene.picture();
    EXPECT_FALSE(hidden(picture, BEHIND));
    EXPECT_TRUE(hidden(picture, {-10, -1, -31, -8, 1, -29}));
}

TEST(DepthPictureTest, TheDepthRangeItWasDrawnInIsTheOneTested) {
    // Depths drawn into 0 to 0.7, as the world is once clouds need the rest.
    const WallScene scene({WIDE}, 0.0, 0.7);
    const DepthPicture picture = scene.picture(0.0, 0.7);
    EXPECT_TRUE(hidden(picture, BEHIND));
    EXPECT_FALSE(hidden(picture, {-1, -1, -10, 1, 1, -10}));
    EXPECT_FALSE(hidden(picture, {-1, -1, -8, 1, 1, -6}));
    EXPECT_TRUE(picture.matches({0, 0, WIDTH, HEIGHT}, 0.0, 0.7));
    EXPECT_FALSE(picture.matches({0, 0, WIDTH, HEIGHT}, 0.0, 1.0));
    EXPECT_FALSE(picture.matches({0, 0, WIDTH * 2, HEIGHT * 2}, 0.0, 0.7));
}

TEST(DepthPictureTest, OpenedBoxesHideNothingWhereTheyMayReach) {
    const WallScene scene({WIDE});
    struct Case {
        std::string name;
        Box opened;
        Box tested;
        bool hidden;
    };
    const std::vector<Case> cases = {
        {"behind the opened box", {-2, -2, -11, 2, 2, -10}, BEHIND, false},
        {"behind the wall beside it", {-2, -2, -11, 2, 2, -10}, {-10, -1, -31, -8, 1, -29}, true},
        {"a box opened behind the wall still opens its cells", {-2, -2, -101, 2, 2, -100}, BEHIND, false},
        {"a box crossing the near plane opens every cell", {20, -2, -9, 21, 2, 1}, {-10, -1, -31, -8, 1, -29},
         false},
    };
    for (const Case& c : cases) {
        DepthPicture picture = scene.picture();
        const Box& o = c.opened;
        picture.open(o.x0, o.y0, o.z0, o.x1, o.y1, o.z1);
        EXPECT_EQ(hidden(picture, c.tested), c.hidden) << c.name;
    }
}

// A section rebuilt where the picture may have its faces' depths is
// reopened: nothing behind its outline stays hidden, the rest still is, and
// what was found with the picture before holds no more.
TEST(DepthPictureTest, AReopenedBoxHidesNothingBehindItAndCountsThePixelsItOpened) {
    const WallScene scene({WIDE});
    const Box beside{-10, -1, -31, -8, 1, -29};
    struct Case {
        std::string name;
        Box reopened;
        Box tested;
        bool hidden;
        double leastShare, mostShare; // of the viewport's pixels opened
    };
    const std::vector<Case> cases = {
        {"behind the section taken out of the wall", {-2, -2, -11, 2, 2, -9}, BEHIND, false, 0.01, 0.1},
        {"behind the wall beside it", {-2, -2, -11, 2, 2, -9}, beside, true, 0.01, 0.1},
        {"a section across the near plane opens every pixel", {20, -2, -9, 21, 2, 1}, beside, false, 1.0, 1.0},
        {"a section beside the window opens none", {200, -1, -31, 202, 1, -29}, BEHIND, true, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        DepthPicture picture = scene.picture();
        const unsigned before = picture.serial();
        const Box& o = c.reopened;
        const double share = picture.reopen(o.x0, o.y0, o.z0, o.x1, o.y1, o.z1);
        EXPECT_NE(picture.serial(), before) << c.name;
        EXPECT_EQ(hidden(picture, c.tested), c.hidden) << c.name;
        EXPECT_GE(share, c.leastShare) << c.name;
        EXPECT_LE(share, c.mostShare) << c.name;
        EXPECT_DOUBLE_EQ(picture.reopenedShare(), share) << c.name;
        // Pixels open already count once.
        EXPECT_DOUBLE_EQ(picture.reopen(o.x0, o.y0, o.z0, o.x1, o.y1, o.z1), share) << c.name;
    }
    // A picture taken again starts with none reopened.
    DepthPicture picture = scene.picture();
    picture.reopen(-2, -2, -11, 2, 2, -9);
    picture.take(scene.depths.data(), {0, 0, WIDTH, HEIGHT}, 0.0, 1.0, 24, scene.frustum.clip);
    EXPECT_DOUBLE_EQ(picture.reopenedShare(), 0.0);
    EXPECT_TRUE(hidden(picture, BEHIND));
}

// A level plane of faces below the eye, behind a wall, projects to a
// trapezoid narrowing away from the eye: a pixel open inside its bounds but
// beside that outline keeps nothing of it in sight, one inside does.
TEST(DepthPictureTest, OnlyPixelsTheOutlineReachesKeepABoxInSight) {
    const Box slice{-1, -1, -40, 1, -1, -10.5f};
    struct Case {
        std::string name;
        float ex, ey, d; // the open pixel's point, at distance d
        bool hidden;
    };
    const std::vector<Case> cases = {
        {"none open", 0, 0, 0, true},
        {"beside the far end, in its bounds", 0.9f * 40 / 10.5f, -1.05f, 40, true},
        {"inside it", 0, -1, 15, false},
        {"just inside its near edge", 0.95f, -1, 10.6f, false},
    };
    for (const Case& c : cases) {
        WallScene scene({WIDE});
        const ViewMatrices m = ViewMatrices::perspective(70.0f, static_cast<float>(WIDTH) / HEIGHT, NEAR, FAR);
        if (c.d > 0) {
            const int x = static_cast<int>((c.ex / c.d * m.projection[0] + 1.0f) * 0.5f * WIDTH);
            const int y = static_cast<int>((c.ey / c.d * m.projection[5] + 1.0f) * 0.5f * HEIGHT);
            ASSERT_TRUE(x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT) << c.name;
            scene.depths[static_cast<size_t>(y * WIDTH + x)] = 1.0f;
        }
        EXPECT_EQ(hidden(scene.picture(), slice), c.hidden) << c.name;
    }
}

// Ground behind a crest: a level plane of faces ten below the eye, from 30
// to 34 ahead, the terrain before it at 29 below the row where the plane is
// 33 ahead and at 32 above it. Each pixel lies nearer than the plane there,
// though not nearer than the plane's nearest corner: the plane is hidden, a
// box as deep holding faces of any slant is not.
TEST(DepthPictureTest, APlaneOfFacesIsHiddenWhereEachPixelLiesBeforeThePlaneThere) {
    const WallScene scene({{-1000, -320.0f / 33.0f, 1000, 1000, 32}, {-1000, -1000, 1000, -290.0f / 33.0f, 29}});
    const DepthPicture picture = scene.picture();
    EXPECT_TRUE(hidden(picture, {-1, -10, -34, 1, -10, -30}));
    EXPECT_FALSE(hidden(picture, {-1, -10.5f, -34, 1, -10, -30}));
    // Reaching nearer than the terrain below that row, it shows.
    EXPECT_FALSE(hidden(picture, {-1, -10, -34, 1, -10, -28}));
    // Wholly beyond 32, it is hidden whatever its faces' slant.
    EXPECT_TRUE(hidden(picture, {-1, -10, -40, 1, -9.5f, -36}));
}

TEST(DepthPictureTest, DepthsReadIntoItsOwnRoomMakeTheSamePicture) {
    const WallScene scene({LEFT, RIGHT});
    DepthPicture picture;
    float* room = picture.room(WIDTH, HEIGHT);
    std::copy(scene.depths.begin(), scene.depths.end(), room);
    picture.take(room, {0, 0, WIDTH, HEIGHT}, 0.0, 1.0, 24, scene.frustum.clip);
    EXPECT_FLOAT_EQ(picture.depthAt(WIDTH / 2, HEIGHT / 2), 1.0f);
    EXPECT_FLOAT_EQ(picture.depthAt(0, 0), scene.depths[0]);
    EXPECT_FALSE(hidden(picture, {-0.2f, -0.2f, -31, 0.2f, 0.2f, -29}));
    EXPECT_TRUE(hidden(picture, {-10, -1, -31, -5, 1, -29}));
}

TEST(DepthPictureTest, APictureNotTakenHidesNothing) {
    const DepthPicture picture;
    EXPECT_FALSE(hidden(picture, BEHIND));
}

} // namespace
} // namespace levelrender
