/*
 * Checks the quads that GuiComponent::blit emits, without a GPU: the blitted helper runs one blit
 * inside an open Tesselator batch and hands back its vertices, which the tests compare corner by
 * corner. Since q[1] is the bottom right corner, the second test reads just that vertex to see
 * both far texture edges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/gui/GuiComponent.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/support/BatchVertices.h"

namespace {

// What one blit emits, caught in an open outer batch: with begin and draw
// voided the quad's vertices land in the outer batch instead of on the GPU.
std::vector<batchread::Vertex> blitted(GuiComponent& gui, int x, int y, int u, int v, int w, int h, int uw, int vh) {
    return batchread::caught([&] { gui.blit(x, y, u, v, w, h, uw, vh); }, 16);
}

// The source height is 20 while the quad is 24 high, so y runs from 20 to 44 but v from 46 to 66
// texels: the image is stretched. A source width of 0 falls back to the quad's 100.
TEST(GuiComponentTest, BlitEmitsItsQuadCounterClockwiseFromTheBottomLeft) {
    GuiComponent gui;
    gui.blitOffset = -90.0f;
    const std::vector<batchread::Vertex> q = blitted(gui, 10, 20, 0, 46, 100, 24, 0, 20);
    ASSERT_EQ(q.size(), 4u);
    const float k = static_cast<float>(GuiComponent::TexelScale);
    struct Corner {
        const char* name;
        float x, y, u, v;
    } corners[] = {
        {"bottom left", 10, 44, 0, 66 * k},
        {"bottom right", 110, 44, 100 * k, 66 * k},
        {"top right", 110, 20, 100 * k, 46 * k},
        {"top left", 10, 20, 0, 46 * k},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(q[i].x, corners[i].x) << corners[i].name;
        EXPECT_FLOAT_EQ(q[i].y, corners[i].y) << corners[i].name;
        EXPECT_FLOAT_EQ(q[i].z, -90.0f) << corners[i].name;
        EXPECT_FLOAT_EQ(q[i].u, corners[i].u) << corners[i].name;
        EXPECT_FLOAT_EQ(q[i].v, corners[i].v) << corners[i].name;
    }
}

// TexelScale is slightly below 1/256, so 200 + 56 = 256 texels gives 0.9999872 and not 1.0, which
// keeps the far edge inside the sheet.
TEST(GuiComponentTest, TexelSizesDefaultToTheQuadAndTheSheetEdgeStaysInside) {
    GuiComponent gui;
    struct Case {
        const char* name;
        int u, v, w, h, uw, vh;
        float uRight, vBottom;
    } cases[] = {
        {"zero sizes take the quad's", 16, 0, 9, 9, 0, 0, 25 * 0.0039062f, 9 * 0.0039062f},
        {"explicit sizes are kept", 0, 0, 14, 4, 28, 8, 28 * 0.0039062f, 8 * 0.0039062f},
        {"the sheet's last texel", 200, 236, 56, 20, 0, 0, 0.9999872f, 0.9999872f},
    };
    for (const Case& c : cases) {
        const std::vector<batchread::Vertex> q = blitted(gui, 0, 0, c.u, c.v, c.w, c.h, c.uw, c.vh);
        ASSERT_EQ(q.size(), 4u) << c.name;
        EXPECT_FLOAT_EQ(q[1].u, c.uRight) << c.name;
        EXPECT_FLOAT_EQ(q[1].v, c.vBottom) << c.name;
        EXPECT_LT(q[1].u, 1.0f) << c.name;
    }
}

} // namespace
