#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "client/renderer/Font.h"
#include "client/renderer/Tesselator.h"

namespace {

constexpr float k = 0.0039062f;

struct Vertex {
    float x, y, u, v;
};

// The vertices a glyph appends, read back from the closed batch.
std::vector<Vertex> glyphVertices(Font& font, int c, float x, float y, bool unicode, float& advance) {
    Tesselator& t = Tesselator::instance;
    t.begin(0);
    advance = font.buildChar(c, x, y, unicode);
    const Tesselator::Batch batch = t.finishBatch();
    std::vector<Vertex> out;
    if (batch.vertexCount == 0) return out;
    const auto& format = *batch.format;
    for (int i = 0; i < batch.vertexCount; ++i) {
        const uint8_t* vertex = batch.vertices + i * format.stride;
        float position[3];
        float uv[2];
        std::memcpy(position, vertex + format.offset(MeshBuffer::VertexFormat::POSITION), sizeof position);
        std::memcpy(uv, vertex + format.offset(MeshBuffer::VertexFormat::UV), sizeof uv);
        EXPECT_EQ(position[2], 0.0f);
        out.push_back({position[0], position[1], uv[0], uv[1]});
    }
    return out;
}

// A font whose sheet and size table could not be read: no cache, no platform.
TEST(Font, WithoutSheetMeasuresOnlySpacesAndStillBuildsQuads) {
    Font font(nullptr, nullptr, "font/default8.png", nullptr);
    EXPECT_EQ(font.getLineHeight(), 10);
    EXPECT_TRUE(font.getArrayEnabling());
    EXPECT_EQ(font.width("a b"), 4);
    EXPECT_EQ(font.charWidth('a', false), 0);
    EXPECT_EQ(font.height("a\n\nb", 100), 30);

    float advance = -1.0f;
    // Corners in the order bottom left, bottom right, top right, top left.
    const std::vector<Vertex> sheetGlyph = glyphVertices(font, 'A', 10.5f, 20.0f, false, advance);
    ASSERT_EQ(sheetGlyph.size(), 4u);
    const float u0 = 16 * k, u1 = 31.99f * k, v0 = 64 * k, v1 = 79.99f * k;
    const Vertex want[4] = {{10, 28, u0, v1}, {18, 28, u1, v1}, {18, 20, u1, v0}, {10, 20, u0, v0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sheetGlyph[i].x, want[i].x) << i;
        EXPECT_EQ(sheetGlyph[i].y, want[i].y) << i;
        EXPECT_FLOAT_EQ(sheetGlyph[i].u, want[i].u) << i;
        EXPECT_FLOAT_EQ(sheetGlyph[i].v, want[i].v) << i;
    }
    EXPECT_EQ(advance, 0.0f);

    // With no size table a unicode glyph advances as an empty one and stays put.
    const std::vector<Vertex> unicodeGlyph = glyphVertices(font, 0x4e2d, 10.0f, 0.0f, true, advance);
    ASSERT_EQ(unicodeGlyph.size(), 4u);
    EXPECT_EQ(unicodeGlyph[0].x, 10.0f);
    EXPECT_FLOAT_EQ(advance, 1.5f);

    EXPECT_TRUE(glyphVertices(font, ' ', 0.0f, 0.0f, false, advance).empty());
    EXPECT_EQ(advance, 4.0f);
}

}  // namespace
