/*
 * Checks how an image cut into a 3 × 3 grid is measured, stretched and drawn, from source
 * rectangle to emitted vertices. A NinePatchDescription holds four cut lines for each axis and the
 * border insets; a NinePatchLayer combines it with a target size into nine cached quads, numbered
 * row by row from the top left. Drawing sends the quads that are not masked out to the shared
 * Tesselator. The geometry tests read the cached quads directly, while the drawing test captures a
 * batch and looks at its vertices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/gui/components/NinePatchDescription.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/support/BatchVertices.h"

namespace {

// The layer draws inside the callback so that its vertices come back as a list, four for each
// quad, which a test can count and index.
std::vector<batchread::Vertex> drawn(NinePatchLayer& layer, float x, float y) {
    return batchread::caught([&] { layer.draw(Tesselator::instance, x, y); });
}

TEST(NinePatchTest, TheDescriptionPlacesItsLinesInTextureUnitsOrTexels) {
    const IntRectangle source{8, 32, 8, 8};
    const NinePatchDescription inUnits = NinePatchDescription::createSymmetrical(512, 256, source, 2, 3);
    // The lines run outer edge, inner edge, inner edge, outer edge. Across, a border of 2 gives 8,
    // 8 + 2, 16 - 2 and 16; down, a border of 3 gives 32, 35, 37 and 40.
    const float u[4] = {8, 10, 14, 16};
    const float v[4] = {32, 35, 37, 40};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(inUnits.u[i], u[i] / 512.0f) << i;
        EXPECT_FLOAT_EQ(inUnits.v[i], v[i] / 256.0f) << i;
    }
    EXPECT_FLOAT_EQ(inUnits.insetLeft, 2);
    EXPECT_FLOAT_EQ(inUnits.insetRight, 2);
    EXPECT_FLOAT_EQ(inUnits.insetTop, 3);
    EXPECT_FLOAT_EQ(inUnits.insetBottom, 3);

    // An image size of 0 by 0 leaves the lines undivided, so u[1] is 10 here and not 10 / 512.
    const NinePatchDescription inTexels = NinePatchDescription::createSymmetrical(0, 0, source, 2, 3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(inTexels.u[i], u[i]) << i;
        EXPECT_FLOAT_EQ(inTexels.v[i], v[i]) << i;
    }
}

TEST(NinePatchTest, CornersKeepTheirSizeAndTheCentreStretches) {
    // An 8 × 8 source with borders of 2 on a 64 × 64 image, stretched to 66 × 26.
    const NinePatchDescription d = NinePatchDescription::createSymmetrical(64, 64, IntRectangle{0, 0, 8, 8}, 2, 2);
    NinePatchLayer layer(d, "sheet.png", nullptr, 66, 26);
    // Only the middle column and row take up the stretch: the far borders begin at 66 - 2 = 64 and
    // 26 - 2 = 24.
    const float columns[4] = {0, 2, 64, 66};
    const float rows[4] = {0, 2, 24, 26};
    for (int i = 0; i < 9; ++i) {
        const NinePatchLayer::CachedQuad& q = layer.quads[i];
        // Quad numbers run along the rows, so quad 5 is column 2 of row 1.
        const int c = i % 3, r = i / 3;
        EXPECT_FLOAT_EQ(q.left, columns[c]) << i;
        EXPECT_FLOAT_EQ(q.right, columns[c + 1]) << i;
        EXPECT_FLOAT_EQ(q.top, rows[r]) << i;
        EXPECT_FLOAT_EQ(q.bottom, rows[r + 1]) << i;
        EXPECT_FLOAT_EQ(q.z, 0) << i;
    }
    // The centre samples the 4 × 4 texels in the middle of the source.
    const NinePatchLayer::CachedQuad& centre = layer.quads[4];
    EXPECT_FLOAT_EQ(centre.uLeft, 2 / 64.0f);
    EXPECT_FLOAT_EQ(centre.uRight, 6 / 64.0f);
    EXPECT_FLOAT_EQ(centre.vTop, 2 / 64.0f);
    EXPECT_FLOAT_EQ(centre.vBottom, 6 / 64.0f);
    // The layer's own element rectangle is not the nine-patch's.
    EXPECT_EQ(layer.width, 24);
    EXPECT_EQ(layer.height, 24);
}

TEST(NinePatchTest, BordersWiderThanHalfTheSizeAreNotClamped) {
    const NinePatchDescription d = NinePatchDescription::createSymmetrical(64, 64, IntRectangle{0, 0, 8, 8}, 3, 3);
    NinePatchLayer layer(d, "sheet.png", nullptr, 4, 4);
    // With a size of 4 and borders of 3 the centre runs from 3 to 4 - 3 = 1. Code that reads the
    // quads cannot count on left being smaller than right.
    EXPECT_FLOAT_EQ(layer.quads[4].left, 3);
    EXPECT_FLOAT_EQ(layer.quads[4].right, 1) << "the middle column has a negative extent";
    EXPECT_FLOAT_EQ(layer.quads[2].left, 1) << "the right column overlaps the left one";
    EXPECT_FLOAT_EQ(layer.quads[0].right, 3);
}

TEST(NinePatchTest, ResizingToTheStoredSizeKeepsTheQuads) {
    const NinePatchDescription d = NinePatchDescription::createSymmetrical(64, 64, IntRectangle{0, 0, 8, 8}, 2, 2);
    NinePatchLayer layer(d, "sheet.png", nullptr, 66, 26);
    layer.quads[4].z = 7;  // a mark that a rebuild would wipe
    layer.setSize(66, 26);
    EXPECT_FLOAT_EQ(layer.quads[4].z, 7);
    // One changed dimension is enough for a rebuild. The bottom row now ends at 30, while the top
    // border keeps its 2 units.
    layer.setSize(66, 30);
    EXPECT_FLOAT_EQ(layer.quads[4].z, 0) << "a new height rebuilds all nine";
    EXPECT_FLOAT_EQ(layer.quads[8].bottom, 30);
    EXPECT_FLOAT_EQ(layer.quads[0].bottom, 2);
    EXPECT_FLOAT_EQ(layer.layerHeight, 30);
}

TEST(NinePatchTest, DrawEmitsTheQuadsNotExcludedAtItsPosition) {
    const NinePatchDescription d = NinePatchDescription::createSymmetrical(64, 64, IntRectangle{0, 0, 8, 8}, 2, 2);
    NinePatchLayer layer(d, "sheet.png", nullptr, 66, 26);
    // Bit i of the mask leaves out quad i. Bits 1, 3, 5 and 7 are the edges and bit 4 is the
    // centre, so masking all five leaves the corners 0, 2, 6 and 8.
    struct Case {
        const char* name;
        int mask;
        size_t quads;
    } cases[] = {{"all nine", 0, 9}, {"no centre", 16, 8}, {"corners only", (1 << 1) | (1 << 3) | (1 << 4) | (1 << 5) | (1 << 7), 4}};
    for (const Case& c : cases) {
        layer.setExcluded(c.mask);
        EXPECT_EQ(drawn(layer, 100, 50).size(), c.quads * 4) << c.name;
    }
    // setExcluded takes a whole mask, whereas exclude takes a quad number and turns it into its
    // bit, here 1 << 4 = 16.
    EXPECT_EQ(layer.setExcluded(0)->exclude(4)->excluded, 16) << "bit 4 is the centre";

    layer.setExcluded(0);
    const std::vector<batchread::Vertex> v = drawn(layer, 100, 50);
    // This has to stop the test on failure, because the checks below index the vector as far as
    // 33.
    ASSERT_EQ(v.size(), 36u);
    // Quad 0, from its bottom left, counter-clockwise; offset by the position.
    const float expected[4][4] = {{100, 52, 0, 2 / 64.0f}, {102, 52, 2 / 64.0f, 2 / 64.0f},
                                  {102, 50, 2 / 64.0f, 0}, {100, 50, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(v[i].y, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(v[i].u, expected[i][2]) << i;
        EXPECT_FLOAT_EQ(v[i].v, expected[i][3]) << i;
    }
    // The last quad ends at the far corner.
    EXPECT_FLOAT_EQ(v[33].x, 166);
    EXPECT_FLOAT_EQ(v[33].y, 76);
    // The offset is taken back: the next batch is not moved.
    const std::vector<batchread::Vertex> after =
        batchread::caught([] { Tesselator::instance.vertexUV(1, 1, 0, 0, 0); });
    ASSERT_EQ(after.size(), 1u);
    EXPECT_FLOAT_EQ(after[0].x, 1);
}

TEST(NinePatchTest, AnImageTheCacheCannotProvideUsesTexelsAsTextureCoordinates) {
    // Without a cache the image size falls back to 1 by 1. Dividing by 1 keeps the texel values,
    // so u[0] stays 8 and v[3] stays 32 + 8 = 40.
    NinePatchFactory factory(nullptr, "gui/nothing.png");
    EXPECT_EQ(factory.imageWidth, 1);
    EXPECT_EQ(factory.imageHeight, 1);
    auto layer = factory.createSymmetrical(IntRectangle{8, 32, 8, 8}, 2, 2, 20, 10);
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->description.u[0], 8);
    EXPECT_FLOAT_EQ(layer->description.v[3], 40);
    EXPECT_EQ(layer->imageName, "gui/nothing.png");
    EXPECT_FLOAT_EQ(layer->layerWidth, 20);
    EXPECT_FLOAT_EQ(layer->layerHeight, 10);
}

} // namespace
