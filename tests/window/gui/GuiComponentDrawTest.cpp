/*
 * Draws with the basic GUI primitives (fills, gradients, outlines, textured blits and centred
 * text) and compares single units of the window with the colours worked out for them. Shapes are
 * probed at their edges as well as inside, so an error of one unit in size or position shows. For
 * blits the fixture uploads a sheet whose colours encode texel coordinates, which turns a colour
 * read back into the texel it was sampled from.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "client/gui/GuiComponent.h"
#include "window/support/GuiDrawTest.h"

namespace {

// The shifts fit pixels read back as RGBA. The colours handed to the drawing calls are ARGB, so
// the same component sits in a different byte there.
int channel(unsigned rgba, int shift) { return static_cast<int>((rgba >> shift) & 0xff); }
int red(unsigned rgba) { return channel(rgba, 24); }
int green(unsigned rgba) { return channel(rgba, 16); }
int blue(unsigned rgba) { return channel(rgba, 8); }

class GuiComponentDrawTest : public GuiDrawTest {
protected:
    // A 256 × 256 sheet whose texel row r is grey level r, bound with
    // nearest sampling, so a pixel's grey tells which row it came from.
    void bindRowSheet() {
        std::vector<uint8_t> texels(256 * 256 * 4);
        for (int row = 0; row < 256; ++row) {
            for (int column = 0; column < 256; ++column) {
                uint8_t* p = &texels[(row * 256 + column) * 4];
                // Red and green both carry the row and blue carries the column, so one pixel
                // identifies both coordinates; 255 is the largest of either and just fits a byte.
                p[0] = p[1] = static_cast<uint8_t>(row);
                p[2] = static_cast<uint8_t>(column);
                p[3] = 255;
            }
        }
        glGenTextures(1, &sheet);
        glBindTexture(GL_TEXTURE_2D, sheet);
        // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without
        // this the texture would be incomplete. Nearest sampling also keeps neighbouring rows from
        // mixing into a value that names neither.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }
    void TearDown() override {
        // The texture has to be deleted while the GL context still exists, hence before the base
        // class tears down. A zero id means the test never made a sheet.
        if (sheet != 0) glDeleteTextures(1, &sheet);
        GuiDrawTest::TearDown();
    }
    unsigned sheet = 0;
    GuiComponent gui;
};

TEST_F(GuiComponentDrawTest, FillTakesArgbWhateverTheTesselatorsByteOrder) {
    // The mixed case has three different channel values, so a swap cannot go unnoticed: with red
    // and blue exchanged, 0x204060 would read back as 0x604020.
    struct Case {
        const char* name;
        int colour;
        int r, g, b;
    } cases[] = {
        {"red", static_cast<int>(0xFFFF0000u), 255, 0, 0},
        {"green", static_cast<int>(0xFF00FF00u), 0, 255, 0},
        {"blue", static_cast<int>(0xFF0000FFu), 0, 0, 255},
        {"mixed", static_cast<int>(0xFF204060u), 0x20, 0x40, 0x60},
    };
    int x = 0;
    for (const Case& c : cases) {
        GuiComponent::fill(x, 10, x + 20, 30, c.colour);
        const unsigned p = at(x + 10, 20);
        EXPECT_EQ(red(p), c.r) << c.name;
        EXPECT_EQ(green(p), c.g) << c.name;
        EXPECT_EQ(blue(p), c.b) << c.name;
        // The rectangle ends at its corner: the unit beyond stays black.
        EXPECT_EQ(rgb(at(x + 20, 20)), 0u) << c.name;
        // A step of 40 leaves a 20-unit gap after each rectangle. The first covers 0 to 19, its
        // outside probe is at 20, and the next begins at 40.
        x += 40;
    }
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << "texturing comes back on after a fill";
}

TEST_F(GuiComponentDrawTest, TranslucentFillsBlendWithWhatIsBehind) {
    GuiComponent::fill(0, 0, 100, 100, static_cast<int>(0xFFFFFFFFu));
    // Alpha 0x7f is 127, so white keeps 255 × (1 - 127 / 255) = 128.
    GuiComponent::fill(0, 0, 50, 100, 0x7f000000);   // half dark
    GuiComponent::fill(50, 0, 100, 100, 0x00FF0000); // alpha 0: nothing
    EXPECT_NEAR(red(at(25, 50)), 128, 2);
    EXPECT_NEAR(green(at(25, 50)), 128, 2);
    // A fill that ignored its alpha would have turned this half red.
    EXPECT_EQ(rgb(at(75, 50)), 0xFFFFFFu);
}

TEST_F(GuiComponentDrawTest, VerticalAndHorizontalGradientsRunBetweenTheirColours) {
    // Smooth shading is selected first so that finding GL_FLAT afterwards proves the gradient call
    // set it. The horizontal gradient then starts from flat shading and must select smooth itself
    // to get its blended middle.
    glShadeModel(GL_SMOOTH);
    GuiComponent::fillGradient(0, 0, 100, 200, static_cast<int>(0xFFFF0000u), static_cast<int>(0xFF0000FFu));
    GLint model = 0;
    glGetIntegerv(GL_SHADE_MODEL, &model);
    EXPECT_EQ(model, GL_FLAT) << "a gradient leaves flat shading selected";
    GuiComponent::fillHorizontalGradient(200, 0, 400, 100, static_cast<int>(0xFF00FF00u),
                                         static_cast<int>(0xFF0000FFu));

    // Row 1 has its middle at 1.5 of 200 units, where red is still about 253; the limit of 245
    // leaves room for rounding. The other three end probes lie equally close to their edges.
    EXPECT_GT(red(at(50, 1)), 245);
    EXPECT_GT(blue(at(50, 198)), 245);
    EXPECT_NEAR(red(at(50, 100)), 128, 4);
    EXPECT_NEAR(blue(at(50, 100)), 128, 4);
    EXPECT_EQ(red(at(5, 100)), red(at(95, 100))) << "a vertical gradient is the same across";

    EXPECT_GT(green(at(201, 50)), 245);
    EXPECT_GT(blue(at(398, 50)), 245);
    EXPECT_NEAR(green(at(300, 50)), 128, 4);
    EXPECT_EQ(green(at(300, 5)), green(at(300, 95))) << "a horizontal gradient is the same down";
}

TEST_F(GuiComponentDrawTest, OutlinesDrawFourStripsAndLeaveTheInside) {
    // Three units thick, the strips cover rows 10 to 12 and 57 to 59 and columns 10 to 12 and 107
    // to 109, so row 13 is the first one inside.
    GuiComponent::drawRect(10, 10, 110, 60, static_cast<int>(0xFFFFFFFFu), 3);
    // The four colours go in the order top, bottom, left, right, followed by the thickness.
    GuiComponent::drawRect(200, 10, 300, 60, static_cast<int>(0xFFFF0000u), static_cast<int>(0xFF00FF00u),
                           static_cast<int>(0xFF0000FFu), static_cast<int>(0xFFFFFF00u), 2);
    struct Probe {
        const char* name;
        int x, y;
        unsigned rgb;
    } probes[] = {
        {"top strip", 50, 11, 0xFFFFFF},      {"bottom strip", 50, 58, 0xFFFFFF}, {"left strip", 11, 30, 0xFFFFFF},
        {"right strip", 108, 30, 0xFFFFFF},   {"inside", 50, 30, 0},             {"just inside top", 50, 13, 0},
        {"outside", 5, 5, 0},                 {"top side", 250, 10, 0xFF0000},   {"bottom side", 250, 59, 0x00FF00},
        {"left side", 200, 30, 0x0000FF},     {"right side", 299, 30, 0xFFFF00}, {"inside four", 250, 30, 0},
        // Top and bottom go on after left and right, so they own the corners.
        {"top-left corner", 200, 10, 0xFF0000}, {"bottom-right corner", 299, 59, 0x00FF00},
    };
    for (const Probe& p : probes) EXPECT_EQ(rgb(at(p.x, p.y)), p.rgb) << p.name;
}

TEST_F(GuiComponentDrawTest, BlitStretchesItsTexelRectangleOverTheQuad) {
    bindRowSheet();
    // 20 texel rows from row 46 over 24 units; columns 0..99 one each.
    gui.blit(10, 10, 0, 46, 100, 24, 0, 20);
    // The unit k below the top samples row 46 + (k + 0.5) × 20 / 24: 46.4 for the first and 65.6
    // for the last, k = 23. Copying rows one to one would end at 69 instead.
    EXPECT_EQ(red(at(10, 10)), 46);
    EXPECT_EQ(red(at(10, 33)), 65);
    EXPECT_EQ(blue(at(10, 20)), 0);
    EXPECT_EQ(blue(at(109, 20)), 99);
    EXPECT_EQ(rgb(at(10, 34)), 0u) << "nothing below the quad";

    // Zero texel sizes take the quad's own: one texel per unit.
    gui.blit(200, 100, 30, 100, 16, 16);
    EXPECT_EQ(red(at(200, 100)), 100);
    EXPECT_EQ(red(at(200, 115)), 115);
    // Column 30 is at x = 200, so x = 215 shows column 30 + 15 = 45.
    EXPECT_EQ(blue(at(215, 100)), 45);
}

TEST_F(GuiComponentDrawTest, CentredTextStartsHalfItsWidthLeftOfTheCentre) {
    // With no texture bound beforehand, the text call cannot lean on a binding left by earlier
    // drawing.
    glBindTexture(GL_TEXTURE_2D, 0);
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {{"even", "Hello"}, {"odd", "Hi!"}, {"one", "i"}};
    int y = 10;
    for (const Case& c : cases) {
        const int w = font->width(c.text);
        GuiComponent::drawCenteredString(font.get(), c.text, 200, y, static_cast<int>(0xFFFFFFFFu));
        // The leftmost lit unit of the row band is the text's left edge.
        int left = -1;
        // Columns are scanned from the left, and the loop condition ends the search once one is
        // lit, as the break leaves only the row loop. If nothing is lit, left stays -1 and the
        // lower bound below fails. The text has to start at 150 or later to be found at its true
        // edge.
        for (int x = 150; x < 250 && left < 0; ++x) {
            for (int row = y; row < y + 8; ++row) {
                if (red(at(x, row)) > 200) {
                    left = x;
                    break;
                }
            }
        }
        // Glyphs may start with a blank column, so the ink begins at or
        // after the left edge, never before it.
        const int edge = 200 - w / 2;
        // The half width is rounded down, so a 13-unit text starts at 200 - 6 = 194.
        EXPECT_GE(left, edge) << c.name;
        EXPECT_LE(left, edge + 1) << c.name;
        y += 20;
    }
    gl.keepScreenshot("gui-drawing.png");
}

} // namespace
