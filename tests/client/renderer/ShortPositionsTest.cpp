/*
 * Checks the rewriting of chunk vertices from three float coordinates to four 16-bit integers, the
 * last a pad. chunkLayout gives the source format and quadWithFirstX builds four vertices in it,
 * with a single coordinate left to the test. shortForm derives the target format, convert writes
 * the bytes, and the tests read them back at the offsets of both formats. Conversion is all or
 * nothing: one coordinate that the integers cannot hold exactly refuses the whole mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "client/renderer/ShortPositions.h"

namespace {

using Format = MeshBuffer::VertexFormat;

// A chunk layer's layout: position, then uv, then colour.
Format chunkLayout() {
    // Fields take their offsets in the order they are enabled, so position has to come first here
    // for the layout to have a short form.
    Format f;
    f.enableField(Format::POSITION);
    f.enableField(Format::UV);
    f.enableField(Format::COLOR);
    return f;
}

// Four vertices of that layout with the given x of the first, the rest on
// whole blocks, uv and colour distinct per vertex.
std::vector<uint8_t> quadWithFirstX(float x) {
    const Format f = chunkLayout();
    std::vector<uint8_t> bytes(static_cast<size_t>(f.stride) * 4);
    for (int v = 0; v < 4; ++v) {
        uint8_t* at = bytes.data() + static_cast<size_t>(v) * f.stride;
        // Every other coordinate is a whole block well within range, so when a conversion is
        // refused only x can be the cause.
        const float position[3] = {v == 0 ? x : static_cast<float>(v), 16.0f, -1.0f};
        // These lie off the 1/1024 grid (0.5002 * 1024 is about 512.2), so a conversion that
        // wrongly tested or rounded uv would show.
        const float uv[2] = {0.0627f * static_cast<float>(v), 0.5002f};
        const uint8_t colour[4] = {static_cast<uint8_t>(10 * v), 20, 30, 255};
        // Position is written at the vertex's start without asking for its offset, which holds
        // only while it is the first field.
        std::memcpy(at, position, sizeof position);
        std::memcpy(at + f.offset(Format::UV), uv, sizeof uv);
        std::memcpy(at + f.offset(Format::COLOR), colour, sizeof colour);
    }
    return bytes;
}

TEST(ShortPositionsTest, TheShortFormDropsFourBytesAndKeepsTheFieldsInOrder) {
    const Format from = chunkLayout();
    Format to;
    ASSERT_TRUE(ShortPositions::shortForm(from, to));
    EXPECT_TRUE(to.shortPositions);
    // Three floats take 12 bytes and four 16-bit integers take 8, so every field after the
    // position moves down by 4, uv from 12 to 8.
    EXPECT_EQ(to.stride, from.stride - 4);
    EXPECT_EQ(to.offset(Format::POSITION), 0);
    EXPECT_EQ(to.offset(Format::UV), from.offset(Format::UV) - 4);
    EXPECT_EQ(to.offset(Format::COLOR), from.offset(Format::COLOR) - 4);
    EXPECT_FALSE(to.has(Format::NORMAL));
    Format again;
    EXPECT_FALSE(ShortPositions::shortForm(to, again)) << "already short";
    Format uvFirst;
    // With uv enabled first the position starts at byte 8, and a short form is refused.
    uvFirst.enableField(Format::UV);
    uvFirst.enableField(Format::POSITION);
    EXPECT_FALSE(ShortPositions::shortForm(uvFirst, again)) << "position not first";
}

// Which corners are held exactly as whole numbers of 1/1024 of a block in
// 16 bits, and what they become.
TEST(ShortPositionsTest, OnlyCornersExactlyOnTheGridWithinRangeAreConverted) {
    // The units field is compared only in converted rows; the 0 in refused rows is a filler.
    struct Row {
        const char* name;
        float x;
        bool converted;
        int16_t units;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A value passes if x * 1024 is a whole number that fits int16_t: 0.0625 gives 64, 32.0 gives
    // 32768, one past the largest, and 1/2048 gives 0.5. Negative zero is refused because integer
    // 0 comes back as positive zero, with another sign bit.
    const Row rows[] = {
        {"a whole block", 3.0f, true, 3072},
        {"a sixteenth", 0.0625f, true, 64},
        {"below the origin", -1.0f, true, -1024},
        {"the unit itself", 1.0f / 1024.0f, true, 1},
        {"just inside the range", 32767.0f / 1024.0f, true, 32767},
        {"zero", 0.0f, true, 0},
        {"a ninth (liquid heights)", 1.0f / 9.0f, false, 0},
        {"half a unit", 1.0f / 2048.0f, false, 0},
        {"just past the range", 32.0f, false, 0},
        {"far below", -40.0f, false, 0},
        {"negative zero", -0.0f, false, 0},
        {"not a number", nan, false, 0},
        {"infinite", std::numeric_limits<float>::infinity(), false, 0},
    };
    const Format from = chunkLayout();
    Format to;
    ASSERT_TRUE(ShortPositions::shortForm(from, to));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<uint8_t> vertices = quadWithFirstX(row.x);
        ShortPositions::Bytes out;
        ASSERT_EQ(ShortPositions::convert(vertices.data(), 4, from, out), row.converted);
        if (!row.converted) continue;
        ASSERT_EQ(out.size(), static_cast<size_t>(to.stride) * 4);
        for (int v = 0; v < 4; ++v) {
            const uint8_t* in = vertices.data() + static_cast<size_t>(v) * from.stride;
            const uint8_t* at = out.data() + static_cast<size_t>(v) * to.stride;
            int16_t units[4];
            std::memcpy(units, at, sizeof units);
            EXPECT_EQ(units[0], v == 0 ? row.units : static_cast<int16_t>(1024 * v)) << v;
            EXPECT_EQ(units[1], 16 * 1024);
            EXPECT_EQ(units[2], -1024);
            EXPECT_EQ(units[3], 0) << "the pad";
            // The unit times the integers gives back the very floats.
            float position[3];
            // Exact comparison is right here: a 16-bit integer divided by 1024, a power of two,
            // has no rounding in a float.
            std::memcpy(position, in, sizeof position);
            for (int a = 0; a < 3; ++a) EXPECT_EQ(static_cast<float>(units[a]) * ShortPositions::UNIT, position[a]);
            // uv and colour byte for byte.
            EXPECT_EQ(std::memcmp(at + to.offset(Format::UV), in + from.offset(Format::UV), 8), 0);
            EXPECT_EQ(std::memcmp(at + to.offset(Format::COLOR), in + from.offset(Format::COLOR), 4), 0);
        }
    }
}

TEST(ShortPositionsTest, NothingToConvertIsRefused) {
    const Format from = chunkLayout();
    ShortPositions::Bytes out;
    EXPECT_FALSE(ShortPositions::convert(nullptr, 4, from, out));
    // An x of 1.0 would convert, so the count of 0 is the sole reason for the refusal.
    const std::vector<uint8_t> vertices = quadWithFirstX(1.0f);
    EXPECT_FALSE(ShortPositions::convert(vertices.data(), 0, from, out));
}

} // namespace
