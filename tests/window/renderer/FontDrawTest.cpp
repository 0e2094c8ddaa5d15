#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "client/renderer/Font.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "platform/DesktopAppPlatform.h"
#include "platform/ImageDecoder.h"
#include "window/support/GLContext.h"

namespace {

// Every unit of GUI space covers this many screen pixels, so one texel of
// the 8-bit sheet is a 4 x 4 block that can be read back whole.
constexpr int kScale = 4;

std::string assetRoot() {
    const char* dir = std::getenv("CUBESHIRE_BUILD_DIR");
    return std::string(dir ? dir : ".") + "/assets";
}

unsigned red(unsigned rgba) { return rgba >> 24; }
unsigned green(unsigned rgba) { return (rgba >> 16) & 0xff; }
unsigned blue(unsigned rgba) { return (rgba >> 8) & 0xff; }

// The application's font on the generated assets, drawn into a GUI-like
// projection (y down) scaled by kScale over a black screen.
class FontDrawTest : public GLContextTest {
protected:
    void SetUp() override {
        GLContextTest::SetUp();
        if (HasFatalFailure()) return;
        platform = std::make_unique<DesktopAppPlatform>(assetRoot());
        textures = std::make_unique<Textures>(nullptr, platform.get());
        font = std::make_unique<Font>(platform.get(), nullptr, "font/default8.png", textures.get());
        ASSERT_NE(ImageDecoder::decodeFile(assetRoot() + "/images/font/default8.png", 4, sheet), 0);

        glViewport(0, 0, gl.width, gl.height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0.0, gl.width, gl.height, 0.0, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glScalef(static_cast<float>(kScale), static_cast<float>(kScale), 1.0f);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnableClientState(GL_VERTEX_ARRAY);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        font.reset();
        textures.reset();  // its GL textures go while the context is there
        GLContextTest::TearDown();
    }

    bool inked(int glyph, int column, int row) const {
        if (column < 0 || row < 0 || column >= 8 || row >= 8) return false;
        const int x = glyph % 16 * 8 + column;
        const int y = glyph / 16 * 8 + row;
        return sheet.pixels[(y * sheet.width + x) * 4] != 0;
    }
    // The screen pixel in the middle of the texel block at GUI unit (x, y).
    unsigned at(int x, int y) const { return gl.pixelFromTop(x * kScale + kScale / 2, y * kScale + kScale / 2); }

    std::unique_ptr<DesktopAppPlatform> platform;
    std::unique_ptr<Textures> textures;
    std::unique_ptr<Font> font;
    ImageData sheet;
};

TEST_F(FontDrawTest, MeasuresTheShippedSheetAndSizeTable) {
    EXPECT_EQ(font->width(" "), 4);
    EXPECT_EQ(font->width("\x01"), 1);  // a blank cell
    EXPECT_EQ(font->width("+"), 6);
    EXPECT_EQ(font->width("+ +"), 16);
    // A unicode string counts every glyph from the size table.
    const std::string han = "\xe4\xb8\xad";  // U+4E2D
    EXPECT_GT(font->charWidth(0x4e2d, false), 4);
    EXPECT_EQ(font->width(han), font->charWidth(0x4e2d, false));
    EXPECT_EQ(font->width("+" + han), font->charWidth('+', true) + font->charWidth(0x4e2d, false));
}

TEST_F(FontDrawTest, DrawnStringShowsEveryGlyphOfTheSheetInItsColour) {
    // '+' at x 2, then the space's 4, then 'A' at x 12: every texel of both
    // cells is ink in the text colour or the black behind.
    font->draw("+ A", 2.0f, 3.0f, 0x0000ff00);
    const struct Glyph { int code; int x; } glyphs[] = {{'+', 2}, {'A', 2 + 6 + 4}};
    int inkedTexels = 0;
    for (const Glyph& g : glyphs) {
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                const unsigned pixel = at(g.x + column, 3 + row);
                const unsigned want = inked(g.code, column, row) ? 0x00ff00ffu : 0x000000ffu;
                inkedTexels += inked(g.code, column, row);
                EXPECT_EQ(pixel, want) << char(g.code) << " column " << column << " row " << row;
            }
        }
    }
    EXPECT_GT(inkedTexels, 10);
    // The space drew nothing.
    for (int column = 0; column < 4; ++column) EXPECT_EQ(at(2 + 6 + column, 6), 0x000000ffu) << column;
}

TEST_F(FontDrawTest, AlphaByteZeroDrawsOpaqueOthersBlend) {
    // The middle texel of the plus sign's bar.
    int column = -1, row = -1;
    for (int r = 0; r < 8 && column < 0; ++r)
        for (int c = 0; c < 8; ++c)
            if (inked('+', c, r) && inked('+', c - 1, r) && inked('+', c + 1, r)) { column = c; row = r; break; }
    ASSERT_GE(column, 0);
    const struct Case { const char* name; int colour; unsigned r, g, b; } cases[] = {
        {"alpha 0 is opaque", 0x00ffffff, 255, 255, 255},
        {"alpha 255", static_cast<int>(0xff2040ffu), 0x20, 0x40, 0xff},
        {"alpha 128 blends with the black", static_cast<int>(0x80ffffffu), 128, 128, 128},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        font->draw("+", x, 0.0f, c.colour);
        const unsigned pixel = at(static_cast<int>(x) + column, row);
        EXPECT_NEAR(red(pixel), c.r, 2) << c.name;
        EXPECT_NEAR(green(pixel), c.g, 2) << c.name;
        EXPECT_NEAR(blue(pixel), c.b, 2) << c.name;
        x += 10.0f;
    }
}

TEST_F(FontDrawTest, ShadowLiesOneUnitRightAndDownAtAQuarterBrightness) {
    font->drawShadow("A", 5.0f, 5.0f, 0x00ffffff);
    int shadowOnly = 0;
    for (int row = -1; row < 9; ++row) {
        for (int column = -1; column < 9; ++column) {
            unsigned want = 0;
            if (inked('A', column, row)) {
                want = 255;
            } else if (inked('A', column - 1, row - 1)) {
                want = 63;
                ++shadowOnly;
            }
            const unsigned pixel = at(5 + column, 5 + row);
            EXPECT_NEAR(red(pixel), want, 1) << "column " << column << " row " << row;
            EXPECT_EQ(red(pixel), blue(pixel)) << "column " << column << " row " << row;
        }
    }
    EXPECT_GT(shadowOnly, 3);
}

TEST_F(FontDrawTest, DrawingLeavesTheTesselatorAndArraysAsTheyWere) {
    font->setArrayEnabling(false);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    font->draw("ab\xc4\x80", 0.0f, 0.0f, 0x00ffffff);  // two pages
    EXPECT_TRUE(font->getArrayEnabling());
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);

    font->draw("ab\ncd", 7.0f, 9.0f, 0x00ffffff);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(Tesselator::instance.isTesselating());
    // The offset is back at 0: a plain vertex lands where it is put.
    Tesselator::instance.begin(0);
    Tesselator::instance.vertex(3.0f, 4.0f, 0.0f);
    const Tesselator::Batch batch = Tesselator::instance.finishBatch();
    ASSERT_EQ(batch.vertexCount, 1);
    const auto* position = reinterpret_cast<const float*>(batch.vertices);
    EXPECT_EQ(position[0], 3.0f);
    EXPECT_EQ(position[1], 4.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FontDrawTest, UnicodeStringDrawsFromThePageImagesAtHalfSize) {
    ImageData page;
    ASSERT_NE(ImageDecoder::decodeFile(assetRoot() + "/images/font/glyph_4E.png", 4, page), 0);
    const int c = 0x4e2d;
    const int first = font->getMeasure().glyphSizes().firstColumn(c);
    font->draw("\xe4\xb8\xad", 10.0f, 2.0f, 0x00ffffff);
    // Each unit of the 8 x 8 quad shows 2 x 2 texels of the 16-pixel cell,
    // so every texel is a 2 x 2 pixel block; the quad is moved left by the
    // glyph's first column.
    const int cellX = c % 16 * 16, cellY = (c / 16) % 16 * 16;
    const int left = (10 - first) * kScale;
    const int top = 2 * kScale;
    constexpr int kTexel = kScale / 2;
    int inkedTexels = 0;
    for (int ty = 0; ty < 16; ++ty) {
        for (int tx = 0; tx < 16; ++tx) {
            const bool ink = page.pixels[((cellY + ty) * page.width + cellX + tx) * 4] != 0;
            inkedTexels += ink;
            const unsigned pixel = gl.pixelFromTop(left + tx * kTexel + kTexel / 2, top + ty * kTexel + kTexel / 2);
            EXPECT_EQ(red(pixel), ink ? 255u : 0u) << "texel " << tx << "," << ty;
        }
    }
    EXPECT_GT(inkedTexels, 10);
}

TEST_F(FontDrawTest, WordWrapBreaksAtTheWidthAndStepsOneLineHeight) {
    // "+" is 6 wide and the space 4, so at width 8 each plus gets a line.
    const struct Case { const char* name; bool shadow; bool centred; int secondX; } cases[] = {
        {"plain", false, false, 30},
        {"shadowed", true, false, 30},
        {"centred lines sit in the middle of the box", false, true, 31},  // (8 - 6) / 2, the space not counted
    };
    int column = -1, row = -1;
    for (int r = 0; r < 8 && column < 0; ++r)
        for (int c = 1; c < 7; ++c)
            if (inked('+', c, r) && inked('+', c - 1, r) && inked('+', c + 1, r)) { column = c; row = r; break; }
    ASSERT_GE(column, 0);
    for (const Case& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        font->drawWordWrap("+ +", 30.0f, 4.0f, 8.0f, 0x00ffffff, c.shadow, c.centred);
        EXPECT_EQ(red(at(c.secondX + column, 14 + row)), 255u) << c.name;  // second line, 10 below
        EXPECT_EQ(red(at(c.secondX + column, 4 + row)), 255u) << c.name;  // first line likewise
        EXPECT_EQ(red(at(30 + 10 + column, 4 + row)), 0u) << c.name;  // nothing after the break
        // The shadow shows one unit right of the bar's end, and only with shadow.
        int end = column;
        while (inked('+', end + 1, row)) ++end;
        EXPECT_EQ(red(at(c.secondX + end + 1, 14 + row + 1)), c.shadow ? 63u : 0u) << c.name;
    }
}

TEST_F(FontDrawTest, TransformedTextIsScaledRotatedAndCentredAboutItsPoint) {
    const struct Case { const char* name; float angle; float scale; bool centred; } cases[] = {
        {"double size", 0.0f, 2.0f, false},
        {"quarter turn", 90.0f, 2.0f, false},
        {"centred", 0.0f, 2.0f, true},
        {"plain", 0.0f, 1.0f, false},
    };
    const float ox = 40.0f, oy = 30.0f;
    for (const Case& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        font->drawTransformed("F", ox, oy, 0x00ffffff, c.angle, c.scale, c.centred, 0.0f);
        const float shift = c.centred ? -0.5f * font->getPixelLength("F") : 0.0f;
        int checked = 0;
        for (int row = -1; row < 9; ++row) {
            for (int column = -1; column < 9; ++column) {
                unsigned want = 0;
                if (inked('F', column, row)) {
                    want = 255;
                } else if (inked('F', column - 1, row - 1)) {
                    want = 63;
                }
                // The texel's middle in the text's own space, then into GUI units.
                const float lx = (static_cast<float>(column) + 0.5f + shift) * c.scale;
                const float ly = (static_cast<float>(row) + 0.5f) * c.scale;
                const bool turned = c.angle != 0.0f;
                const float gx = ox + (turned ? -ly : lx);
                const float gy = oy + (turned ? lx : ly);
                const unsigned pixel = gl.pixelFromTop(static_cast<int>(gx * kScale), static_cast<int>(gy * kScale));
                EXPECT_NEAR(red(pixel), want, 1) << c.name << " column " << column << " row " << row;
                checked += want != 0;
            }
        }
        EXPECT_GT(checked, 10) << c.name;
    }
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);  // the matrix was popped again
}

TEST_F(FontDrawTest, MissingSheetLeavesEveryWidthZero) {
    Font missing(platform.get(), nullptr, "font/not-there.png", textures.get());
    EXPECT_EQ(missing.width("+ A"), 4);  // only the space counts
    EXPECT_EQ(missing.charWidth('A', false), 0);
    EXPECT_EQ(missing.charWidth(0x4e2d, false), 0);  // no size table read either
    missing.draw("AB", 0.0f, 0.0f, 0x00ffffff);  // draws without a crash
    EXPECT_FALSE(Tesselator::instance.isTesselating());
}

}  // namespace
