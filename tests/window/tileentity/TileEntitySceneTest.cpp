/*
 * Draws a chest, a sign and a painting into one perspective scene, then judges the result by
 * counting pixels in parts of the window. SetUp builds the textures, font and dispatcher on the
 * base fixture's context and clears to a known sky colour; coverage later counts whatever is not
 * that colour. The thresholds are loose lower bounds, so they show that something textured was
 * drawn, not that the picture is exact.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/renderer/Font.h"
#include "client/renderer/GLBufferPool.h"
#include "client/renderer/entity/PaintingRenderer.h"
#include "client/renderer/texture/Textures.h"
#include "client/renderer/tileentity/TileEntityRenderDispatcher.h"
#include "math/Mth.h"
#include "platform/DesktopAppPlatform.h"
#include "window/support/GLContext.h"
#include "world/entity/decoration/Motive.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/SignTileEntity.h"

// A chest (lid half open), a sign with text and a painting, drawn through the tile-entity
// dispatcher with the generated assets in a perspective view; the picture
// is kept as window-shots/tile-entities.png.
namespace {

std::string buildDir() {
    const char* dir = std::getenv("CUBESHIRE_BUILD_DIR");
    return dir != nullptr ? dir : ".";
}

class TileEntitySceneTest : public GLContextTest {
protected:
    // The background as 0xRRGGBB, tied to the glClearColor call in SetUp: blue 0.8 of 255 is 204,
    // or 0xCC. If one changes without the other, the empty background counts as covered.
    static constexpr unsigned SKY = 0x4C7FCCu;

    void SetUp() override {
        GLContextTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the GL calls below would run with no context.
        if (HasFatalFailure()) return;
        Mth::init();
        platform = std::make_unique<DesktopAppPlatform>(buildDir() + "/assets");
        textures = std::make_unique<Textures>(nullptr, platform.get());
        font = std::make_unique<Font>(platform.get(), nullptr, "font/default8.png", textures.get());
        dispatcher = std::make_unique<TileEntityRenderDispatcher>();
        dispatcher->prepare(nullptr, textures.get(), font.get(), nullptr, 0.0f);

        glViewport(0, 0, gl.width, gl.height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        const float aspect = float(gl.width) / float(gl.height);
        // Half the height over the near distance is 0.1 / 0.2, a view about 53 degrees high: five
        // units away it reaches 2.5 units above and below the centre.
        glFrustum(-0.1 * aspect, 0.1 * aspect, -0.1, 0.1, 0.2, 100.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.1f);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glClearColor(0.3f, 0.5f, 0.8f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override {
        // What holds GL objects goes while the context is still current, users before what they
        // use: the font was given a pointer to the textures. The base TearDown closes the context,
        // so it comes last.
        dispatcher.reset();
        font.reset();
        textures.reset();
        glBufferPool.trim();
        GLContextTest::TearDown();
    }

    // What is not sky in a window rectangle given from the top left.
    struct Coverage {
        int covered = 0;
        int black = 0;
        size_t colours = 0;
    };
    Coverage coverage(int x0, int y0, int w, int h) const {
        // The rectangle's lower edge becomes the GL's starting row: for the top 120 rows of a
        // 480-high window, 480 - 0 - 120 = 360.
        const std::vector<unsigned char> px = gl.readPixels(x0, gl.height - y0 - h, w, h);
        Coverage c;
        std::set<unsigned> colours;
        for (size_t p = 0; p < px.size(); p += 4) {
            const unsigned rgb = unsigned(px[p]) << 16 | unsigned(px[p + 1]) << 8 | px[p + 2];
            if (rgb == SKY) continue;
            ++c.covered;
            // Only pure black counts; a dark grey pixel is merely covered.
            if (rgb == 0) ++c.black;
            colours.insert(rgb);
        }
        c.colours = colours.size();
        return c;
    }

    std::unique_ptr<DesktopAppPlatform> platform;
    std::unique_ptr<Textures> textures;
    std::unique_ptr<Font> font;
    std::unique_ptr<TileEntityRenderDispatcher> dispatcher;
};

TEST_F(TileEntitySceneTest, AChestASignAndAPaintingDrawTextured) {
    glRotatef(20.0f, 1, 0, 0); // looking down a little

    ChestTileEntity chest;
    // With both values equal, blending between them gives one half at any partial tick.
    chest.oOpenness = chest.openness = 0.5f;
    // The current colour tints textured drawing, so each object starts from white whatever the one
    // before it left set.
    glColor4f(1, 1, 1, 1);
    dispatcher->render(&chest, -2.0f, -1.5f, -5.0f, 1.0f);

    SignTileEntity sign;
    sign.lines[0] = "Welcome";
    sign.lines[1] = "to";
    sign.lines[2] = "Cubeshire";
    glColor4f(1, 1, 1, 1);
    dispatcher->render(&sign, 0.6f, -1.0f, -5.0f, 1.0f);

    // The widest picture, drawn from its cached mesh as the painting renderer does.
    PaintingRenderer paintings;
    const Motive* motive = nullptr;
    // Picks by area, and the first of equals stays: 4 × 3 beats 5 × 2, 12 against 10. An empty
    // list leaves motive null for the assertion below.
    for (const Motive* m : Motive::getAllMotivesAsList())
        if (motive == nullptr || m->width * m->height > motive->width * motive->height) motive = m;
    ASSERT_NE(motive, nullptr);
    MeshBuffer* mesh = paintings._getMesh(motive);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(paintings._getMesh(motive), mesh) << "one mesh per picture";
    glPushMatrix();
    // The GL applies these to the vertices in reverse: scaled first, then turned, then moved, so
    // the distances here are in world units, not mesh units.
    glTranslatef(0.0f, 0.2f, -10.0f);
    glRotatef(180.0f, 0, 1, 0); // the picture's face is its -z side
    textures->loadAndBindTexture("art/canvas.png");
    // One sixteenth: 16 mesh units span one world unit.
    glScalef(0.0625f, 0.0625f, 0.0625f);
    glColor4f(1, 1, 1, 1);
    mesh->render();
    glPopMatrix();

    // Saved ahead of the coverage checks, so the picture is there to look at when one of them
    // fails.
    ASSERT_TRUE(gl.keepScreenshot("tile-entities.png"));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The chest was placed at x = -2 and the sign at x = 0.6, so each half of the window answers
    // for one of them.
    const Coverage left = coverage(0, 0, gl.width / 2, gl.height);
    const Coverage right = coverage(gl.width / 2, 0, gl.width / 2, gl.height);
    EXPECT_GT(left.covered, 2000) << "the chest";
    EXPECT_GT(left.colours, 4u) << "the chest is textured";
    EXPECT_GT(right.covered, 2000) << "the sign";
    EXPECT_GT(right.black, 50) << "the sign's text is black";
    // The middle half of the top quarter. The 20 degree tilt lifts distant things: the painting's
    // origin, 10 units off, ends about 3.6 up and 9.3 away, roughly three quarters of the way from
    // the centre to the top edge.
    const Coverage top = coverage(gl.width / 4, 0, gl.width / 2, gl.height / 4);
    EXPECT_GT(top.covered, 2000) << "the painting";
    EXPECT_GT(top.colours, 8u) << "the painting shows its picture";
}

} // namespace
