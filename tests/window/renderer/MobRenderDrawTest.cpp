/*
 * Draws mobs into a GL window and checks the pixels read back: their height and footing, their
 * hurt, fire and swelling tints, and that each kind leaves something on screen. A test builds a
 * mob with no level, draws it through the shared dispatcher, then samples one pixel or scans the
 * rows. Drawing adds to whatever the window and depth buffer already hold, so a second picture
 * needs another view() call first. The dispatcher and the menu mode flag are global, which is why
 * the fixture undoes both after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/MobRenderer.h"
#include "client/renderer/texture/Textures.h"
#include "math/Mth.h"
#include "platform/DesktopAppPlatform.h"
#include "window/support/PixelDrawTest.h"
#include "world/entity/animal/Chicken.h"
#include "world/entity/animal/Cow.h"
#include "world/entity/animal/Pig.h"
#include "world/entity/animal/Sheep.h"
#include "world/entity/monster/Creeper.h"
#include "world/entity/monster/Skeleton.h"
#include "world/entity/monster/Spider.h"
#include "world/entity/monster/Zombie.h"

// Mobs drawn through the dispatcher in a side-on orthographic view, 100
// pixels to a block, ground at 40 pixels above the bottom edge, lit at
// brightness 1 (the menu preview's mode) over a blue clear colour.
namespace {

// Without the environment variable this gives "./assets", so the test then depends on the working
// directory.
std::string assetRoot() {
    const char* dir = std::getenv("CUBESHIRE_BUILD_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/assets";
}

class MobRenderDrawTest : public PixelDrawTest {
protected:
    // 480 - 40: the first row below the ground line, so feet on the ground end at row 439. The
    // value holds at both scales used here, as view() keeps the 40 pixels fixed.
    static constexpr int GROUND_ROW = 440; // from the top, in a 480-row window

    void SetUp() override {
        PixelDrawTest::SetUp();
        Mth::init();
        textures = std::make_unique<Textures>(nullptr, &platform);
        dispatcher = EntityRenderDispatcher::getInstance();
        dispatcher->textures = textures.get();
        dispatcher->options = nullptr; // plain graphics: no lights to set up
        MobRenderer::menuMode = true;
        view(100.0f);
    }
    void TearDown() override {
        // The flag is static and would otherwise carry over into later tests of the same process.
        MobRenderer::menuMode = false;
        // The dispatcher holds a plain pointer to the textures, so it goes before they are freed.
        EntityRenderDispatcher::destroy();
        textures.reset();
        PixelDrawTest::TearDown();
    }
    // Blocks to the pixel; x centred, ground 40 pixels up.
    void view(float pixelsPerBlock) {
        const float halfW = static_cast<float>(gl.width) / 2.0f / pixelsPerBlock;
        // At 100 pixels to a block the view runs from y -0.4 to 4.4; at 50, from -0.8 to 8.8.
        const float below = 40.0f / pixelsPerBlock;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-halfW, halfW, -below, static_cast<float>(gl.height) / pixelsPerBlock - below, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_ALPHA_TEST); // as the entity pass draws
        glAlphaFunc(GL_GREATER, 0.1f);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glColor4f(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    template <typename T>
    std::unique_ptr<T> make(float yaw) {
        auto mob = std::make_unique<T>(nullptr);
        // Current and previous values are set alike, so blending between ticks cannot shift the
        // pose.
        mob->yBodyRot = mob->yBodyRotO = mob->yHeadRot = mob->yHeadRotO = yaw;
        mob->yaw = mob->prevYaw = yaw;
        mob->pitch = mob->prevPitch = 0.0f;
        mob->walkAnimSpeed = mob->walkAnimSpeedO = mob->walkAnimPos = 0.0f;
        mob->positionHeight = 0.0f;
        return mob;
    }
    void draw(Mob* mob, float x) { dispatcher->render(mob, x, 0.0f, 0.0f, 0.0f, 1.0f); }
    // Rows (top, bottom) holding any pixel that is not the clear colour.
    std::pair<int, int> rowsDrawn() const {
        // Both stay -1 when nothing was drawn.
        int top = -1, bottom = -1;
        const std::vector<unsigned char> rgba = gl.readPixels(0, 0, gl.width, gl.height);
        for (int row = 0; row < gl.height; ++row) {
            // GL rows count from the bottom: in a 480-row window, row 0 from the top is GL row
            // 479.
            const int glRow = gl.height - 1 - row;
            for (int x = 0; x < gl.width; ++x) {
                const unsigned char* p = &rgba[static_cast<size_t>((glRow * gl.width + x) * 4)];
                // The clear colour is pure blue; alpha is not compared.
                if (p[0] != 0 || p[1] != 0 || p[2] != 255) {
                    if (top < 0) top = row;
                    bottom = row;
                    break;
                }
            }
        }
        return {top, bottom};
    }
    unsigned pixel(int x, int yFromTop) const { return gl.pixelFromTop(x, yFromTop); }
    // The pixel is packed with red in the top byte and alpha in the lowest: 0x0000FFFF gives red
    // 0, green 0, blue 255.
    static int red(unsigned p) { return static_cast<int>(p >> 24); }
    static int green(unsigned p) { return static_cast<int>((p >> 16) & 255u); }
    static int blue(unsigned p) { return static_cast<int>((p >> 8) & 255u); }

    // Declared before the textures, which keep its address, so that it is destroyed after them.
    DesktopAppPlatform platform{assetRoot()};
    std::unique_ptr<Textures> textures;
    EntityRenderDispatcher* dispatcher = nullptr;
};

TEST_F(MobRenderDrawTest, AZombieStandsTwoBlocksTallOnItsFeet) {
    auto zombie = make<Zombie>(0.0f);
    draw(zombie.get(), 0.0f);
    const auto [top, bottom] = rowsDrawn();
    EXPECT_NEAR(bottom, GROUND_ROW - 1, 2) << "feet on the ground";
    // 32 / 16 is 2 blocks, or 200 pixels: about rows 240 to 439.
    EXPECT_NEAR(bottom - top + 1, 200, 3) << "32 model units at 1/16 of a block";
}

TEST_F(MobRenderDrawTest, HurtRedAndFireOrangeTintTheMobsOwnPixels) {
    const int probeX = gl.width / 2, probeY = GROUND_ROW - 130; // the zombie's body
    auto zombie = make<Zombie>(0.0f);
    draw(zombie.get(), 0.0f);
    const unsigned plain = pixel(probeX, probeY);
    ASSERT_NE(plain, CLEAR);

    view(100.0f);
    zombie->hurtTime = 10;
    draw(zombie.get(), 0.0f);
    const unsigned hurt = pixel(probeX, probeY);
    // Red laid over at 0.6: a plain red of 100 becomes 40 + 153 = 193, while green or blue of 100
    // falls to 40.
    EXPECT_NEAR(red(hurt), red(plain) * 0.4 + 255 * 0.6, 3);
    EXPECT_NEAR(green(hurt), green(plain) * 0.4, 3);
    EXPECT_NEAR(blue(hurt), blue(plain) * 0.4, 3);

    view(100.0f);
    zombie->fireTicks = 100; // burning and hurt: only the fire tint
    draw(zombie.get(), 0.0f);
    const unsigned fire = pixel(probeX, probeY);
    // About (0.812 + 0.35) * 0.6 = 0.697. A plain red of 100 becomes roughly 30 + 142 = 172; the
    // tint has no blue, so blue only fades.
    const double alpha = (std::pow(0.5, 0.3) + 0.35) * 0.6;
    EXPECT_NEAR(red(fire), red(plain) * (1 - alpha) + 0.8 * 255 * alpha, 3);
    EXPECT_NEAR(green(fire), green(plain) * (1 - alpha) + 0.256 * 255 * alpha, 3);
    EXPECT_NEAR(blue(fire), blue(plain) * (1 - alpha), 3);
    // Nothing outside the mob is tinted.
    EXPECT_EQ(pixel(10, 10), CLEAR);
}

TEST_F(MobRenderDrawTest, ASwellingCreeperFlashesWhiteOnOddTenths) {
    const int probeX = gl.width / 2, probeY = GROUND_ROW - 100;
    struct Case {
        const char* name;
        int swell;
        int alpha; // of the white flash
    };
    // 10/28 is 0.357, whose tenths digit 3 is odd; 12/28 is 0.428, digit 4, even. With alpha 18 a
    // plain green of 100 rises to about 111.
    const Case cases[] = {{"still", 0, 0}, {"10/28 is an odd tenth", 10, 18}, {"12/28 is an even tenth", 12, 0}};
    auto creeper = make<Creeper>(0.0f);
    draw(creeper.get(), 0.0f);
    const unsigned plain = pixel(probeX, probeY);
    ASSERT_NE(plain, CLEAR);
    for (const Case& c : cases) {
        view(100.0f);
        creeper->swell = creeper->oldSwell = c.swell;
        // Compare against the same swelling drawn without the flash:
        // the body widens but the probe stays inside it.
        draw(creeper.get(), 0.0f);
        const unsigned shown = pixel(probeX, probeY);
        const double a = c.alpha / 255.0;
        EXPECT_NEAR(green(shown), green(plain) * (1 - a) + 255 * a, 3) << c.name;
    }
}

TEST_F(MobRenderDrawTest, OneOfEachMobKindThroughTheDispatcher) {
    // Ten mobs 1.65 blocks apart span 14.85 blocks, about 742 pixels at this scale.
    view(50.0f);
    auto chicken = make<Chicken>(90.0f);
    auto cow = make<Cow>(90.0f);
    auto pig = make<Pig>(90.0f);
    pig->setSaddle(1);
    auto sheep = make<Sheep>(90.0f);
    auto shorn = make<Sheep>(90.0f);
    shorn->setSheared(1);
    auto zombie = make<Zombie>(0.0f);
    auto skeleton = make<Skeleton>(0.0f);
    auto creeper = make<Creeper>(0.0f);
    auto spider = make<Spider>(20.0f);
    auto hurtCow = make<Cow>(-90.0f);
    hurtCow->hurtTime = 10;
    Mob* row[] = {chicken.get(), cow.get(),      pig.get(),     sheep.get(),  shorn.get(),
                  zombie.get(),  skeleton.get(), creeper.get(), spider.get(), hurtCow.get()};
    float x = -7.5f;
    // No view() call between draws: all ten share one picture.
    for (Mob* mob : row) {
        draw(mob, x);
        x += 1.65f;
    }
    gl.keepScreenshot("mobs.png");
    // Every kind left pixels in its own column.
    x = -7.5f;
    for (Mob* mob : row) {
        // The factor must match the scale given to view() above: the first mob, at -7.5, lies 375
        // pixels left of the centre.
        const int column = gl.width / 2 + static_cast<int>(x * 50.0f);
        bool drawn = false;
        for (int y = 0; y < gl.height && !drawn; ++y) drawn = pixel(column, y) != CLEAR;
        EXPECT_TRUE(drawn) << mob->getTexture();
        x += 1.65f;
    }
}

} // namespace
