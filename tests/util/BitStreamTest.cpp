/*
 * Pins down the bit layout of BitStream and how its reads and writes behave at the edges. Bits
 * fill a byte from the highest down, and numbers go in with their most significant byte first, at
 * whatever bit the stream has reached. Writes append at the end while reads advance a separate
 * position, so many tests write and then read from the same stream. Expected contents are compared
 * as hex text made by bytesOf() and hex().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "StreamBytes.h"
#include "util/BitStream.h"

namespace {

// One write on an empty stream and the hex text of the bytes it must leave.
struct WriteCase {
    const char* name;
    std::function<void(BitStream&)> write;
    const char* expected;
};

TEST(BitStream, NumbersAreWrittenInNetworkOrder) {
    // Unused bits of the last byte show as zero. A true followed by 0xFF is nine ones, so FF 80; a
    // false followed by 0xFFFF is a zero and sixteen ones, so 7F FF 80.
    const WriteCase cases[] = {
        {"uint8", [](BitStream& s) { s.writeUInt8(0xAB); }, "AB"},
        {"int8 min", [](BitStream& s) { s.writeInt8(-128); }, "80"},
        {"uint16", [](BitStream& s) { s.writeUInt16(0x1234); }, "12 34"},
        {"int16 -2", [](BitStream& s) { s.writeInt16(-2); }, "FF FE"},
        {"uint32", [](BitStream& s) { s.writeUInt32(0xDEADBEEF); }, "DE AD BE EF"},
        {"int32 1", [](BitStream& s) { s.writeInt32(1); }, "00 00 00 01"},
        {"int32 min", [](BitStream& s) { s.writeInt32(std::numeric_limits<int32_t>::min()); },
         "80 00 00 00"},
        {"uint64", [](BitStream& s) { s.writeUInt64(0x0102030405060708ull); },
         "01 02 03 04 05 06 07 08"},
        {"int64 -1", [](BitStream& s) { s.writeInt64(-1); }, "FF FF FF FF FF FF FF FF"},
        {"float 1", [](BitStream& s) { s.writeFloat(1.0f); }, "3F 80 00 00"},
        {"float -2.5", [](BitStream& s) { s.writeFloat(-2.5f); }, "C0 20 00 00"},
        {"double 1", [](BitStream& s) { s.writeDouble(1.0); }, "3F F0 00 00 00 00 00 00"},
        {"bool true then byte", [](BitStream& s) { s.writeBool(true); s.writeUInt8(0xFF); },
         "FF 80"},
        {"three bools", [](BitStream& s) { s.writeBool(true); s.writeBool(false); s.writeBool(true); },
         "A0"},
        {"bool shifts a short", [](BitStream& s) { s.writeBool(false); s.writeUInt16(0xFFFF); },
         "7F FF 80"},
        {"raw bytes", [](BitStream& s) { s.writeBytes("\x01\x02", 2); }, "01 02"},
    };
    for (const auto& c : cases) {
        BitStream stream;
        c.write(stream);
        EXPECT_EQ(hex(bytesOf(stream)), c.expected) << c.name;
    }
}

TEST(BitStream, PartialBytesAreRightOrLeftAligned) {
    struct Case {
        const char* name;
        unsigned char source;
        size_t bits;
        // True takes the bits from the low end of the source byte, false from the high end. Either
        // way they land at the top of the stream's next free byte: 101 from 0x05 or from 0xA0
        // becomes A0.
        bool rightAligned;
        const char* expected;
    };
    const Case cases[] = {
        {"3 low bits", 0x05, 3, true, "A0"},
        {"3 high bits", 0xA0, 3, false, "A0"},
        {"low bits ignore the high ones", 0xFD, 3, true, "A0"},
        {"one bit", 0x01, 1, true, "80"},
        {"seven bits", 0x7F, 7, true, "FE"},
    };
    for (const auto& c : cases) {
        BitStream stream;
        stream.writeBits(&c.source, c.bits, c.rightAligned);
        EXPECT_EQ(hex(bytesOf(stream)), c.expected) << c.name;
        EXPECT_EQ(stream.getNumberOfBitsUsed(), c.bits) << c.name;
        unsigned char back = 0;
        ASSERT_TRUE(stream.readBits(&back, c.bits, c.rightAligned)) << c.name;
        // Keeps the source bits that were really written. For 3 bits this is 0xFF >> 5 = 0x07 on
        // the right, and 0xFF00 >> 3 = 0x1FE0, cut to 0xE0, on the left. With 0xFD on the right,
        // 0x05 must come back.
        const unsigned char mask = static_cast<unsigned char>(
            c.rightAligned ? (0xFFu >> (8 - c.bits)) : (0xFF00u >> c.bits));
        EXPECT_EQ(back, c.source & mask) << c.name;
    }
}

// Every value comes back as written, at every bit offset within a byte.
TEST(BitStream, EveryTypeRoundTripsAtAnyBitOffset) {
    // The leading bools move everything after them by 0 to 7 bits, which takes the values through
    // each alignment.
    for (int lead = 0; lead < 8; ++lead) {
        BitStream stream;
        for (int i = 0; i < lead; ++i) stream.writeBool(i % 2 == 0);
        stream.writeUInt8(0xFE);
        stream.writeInt8(-7);
        stream.writeUInt16(0xBEEF);
        stream.writeInt16(std::numeric_limits<int16_t>::min());
        stream.writeUInt32(0xFFFFFFFE);
        stream.writeInt32(-123456789);
        stream.writeUInt64(0xFEDCBA9876543210ull);
        stream.writeInt64(std::numeric_limits<int64_t>::min());
        stream.writeFloat(-0.0f);
        stream.writeFloat(std::numeric_limits<float>::denorm_min());
        stream.writeDouble(3.141592653589793);
        // One more bit in front of the raw bytes shifts them again: with no lead they start at bit
        // 369, one past a byte boundary, and with a lead of 7 at bit 376, exactly on one.
        stream.writeBool(true);
        const unsigned char raw[3] = {0x00, 0x80, 0x01};
        stream.writeBytes(raw, 3);

        for (int i = 0; i < lead; ++i) {
            bool bit = false;
            ASSERT_TRUE(stream.readBool(bit));
            EXPECT_EQ(bit, i % 2 == 0);
        }
        uint8_t u8 = 0;
        int8_t i8 = 0;
        uint16_t u16 = 0;
        int16_t i16 = 0;
        uint32_t u32 = 0;
        int32_t i32 = 0;
        uint64_t u64 = 0;
        int64_t i64 = 0;
        float negativeZero = 1, tiny = 0;
        double pi = 0;
        bool flag = false;
        unsigned char back[3] = {};
        // The stream stores no types, so the reads must follow the order of the writes. && keeps
        // that order and stops at the first read that fails.
        ASSERT_TRUE(stream.readUInt8(u8) && stream.readInt8(i8) && stream.readUInt16(u16) &&
                    stream.readInt16(i16) && stream.readUInt32(u32) && stream.readInt32(i32) &&
                    stream.readUInt64(u64) && stream.readInt64(i64) &&
                    stream.readFloat(negativeZero) && stream.readFloat(tiny) &&
                    stream.readDouble(pi) && stream.readBool(flag) && stream.readBytes(back, 3))
            << "lead " << lead;
        EXPECT_EQ(u8, 0xFE);
        EXPECT_EQ(i8, -7);
        EXPECT_EQ(u16, 0xBEEF);
        EXPECT_EQ(i16, std::numeric_limits<int16_t>::min());
        EXPECT_EQ(u32, 0xFFFFFFFEu);
        EXPECT_EQ(i32, -123456789);
        EXPECT_EQ(u64, 0xFEDCBA9876543210ull);
        EXPECT_EQ(i64, std::numeric_limits<int64_t>::min());
        // Negative zero equals zero in a comparison, so the sign bit has to be checked by itself.
        EXPECT_TRUE(negativeZero == 0.0f && std::signbit(negativeZero));
        EXPECT_EQ(tiny, std::numeric_limits<float>::denorm_min());
        EXPECT_EQ(pi, 3.141592653589793);
        EXPECT_TRUE(flag);
        EXPECT_EQ(Bytes(back, back + 3), Bytes({0x00, 0x80, 0x01}));
        // A read that took too many or too few bits would leave the count off here, even if the
        // values happened to match.
        EXPECT_EQ(stream.getNumberOfUnreadBits(), 0u) << "lead " << lead;
    }
}

// A read that asks for more than is left fails and moves nothing, so the
// bytes can still be read in smaller pieces.
TEST(BitStream, ReadsPastTheEndFailAndKeepThePosition) {
    struct Case {
        const char* name;
        Bytes content;
        size_t skipBits;
        // Returns true when something went wrong: the read succeeded or, except in the last case,
        // the output changed. The outputs start with a marker such as 9 to make a change visible.
        std::function<bool(BitStream&)> read;
    };
    const Case cases[] = {
        {"int32 from 3 bytes", {1, 2, 3}, 0, [](BitStream& s) { int32_t v = 9; return s.readInt32(v) || v != 9; }},
        {"uint16 from 1 byte", {1}, 0, [](BitStream& s) { uint16_t v = 9; return s.readUInt16(v) || v != 9; }},
        {"int64 from 7 bytes", {1, 2, 3, 4, 5, 6, 7}, 0, [](BitStream& s) { int64_t v = 9; return s.readInt64(v) || v != 9; }},
        {"double from 4 bytes", {1, 2, 3, 4}, 0, [](BitStream& s) { double v = 9; return s.readDouble(v) || v != 9; }},
        {"float with one bit short", {1, 2, 3, 4}, 1, [](BitStream& s) { float v = 9; return s.readFloat(v) || v != 9; }},
        {"byte from empty", {}, 0, [](BitStream& s) { uint8_t v = 9; return s.readUInt8(v) || v != 9; }},
        {"bool from empty", {}, 0, [](BitStream& s) { bool v = true; return s.readBool(v) || !v; }},
        {"bool after the last bit", {0xFF}, 8, [](BitStream& s) { bool v = false; return s.readBool(v) || v; }},
        {"9 bits from 8", {0xFF}, 0, [](BitStream& s) { unsigned char v[2] = {7, 7}; return s.readBits(v, 9) || v[0] != 7; }},
        {"bytes from fewer", {1, 2}, 0, [](BitStream& s) { unsigned char v[3] = {}; return s.readBytes(v, 3); }},
    };
    for (const auto& c : cases) {
        BitStream stream = streamOf(c.content);
        unsigned char skipped[2];
        // Moves to the start position of the case. Skipping 0 bits must succeed too, even on an
        // empty stream; 8 is the largest skip used, within the 16 bits of the buffer.
        ASSERT_TRUE(stream.readBits(skipped, c.skipBits)) << c.name;
        EXPECT_FALSE(c.read(stream)) << c.name;
        EXPECT_EQ(stream.getReadOffset(), c.skipBits) << c.name;
    }
    BitStream stream = streamOf({0x12, 0x34, 0x56});
    int32_t wide = 0;
    int16_t narrow = 0;
    // Four bytes are wanted and three are there. Had the failed read used up some of them, the
    // next one would not give 0x1234.
    EXPECT_FALSE(stream.readInt32(wide));
    EXPECT_TRUE(stream.readInt16(narrow));
    EXPECT_EQ(narrow, 0x1234);
}

TEST(BitStream, ConstructionCopiesTheBuffer) {
    unsigned char buffer[5] = {0x00, 0x00, 0x00, 0x2A, 0x77};
    BitStream stream(buffer, sizeof buffer);
    // Changed after construction: a stream that merely pointed at the buffer would now read 0
    // instead of 42.
    buffer[3] = 0;
    EXPECT_EQ(stream.getNumberOfBitsUsed(), 40u);
    EXPECT_EQ(stream.getNumberOfBytesLeft(), 5u);
    int32_t value = 0;
    ASSERT_TRUE(stream.readInt32(value));
    EXPECT_EQ(value, 42);
    EXPECT_EQ(stream.getReadOffset(), 32u);
    EXPECT_EQ(stream.getNumberOfBytesLeft(), 1u);
    // Writing appends after what was copied.
    stream.writeUInt8(0x88);
    // The new byte follows 77, although reading had stopped before it.
    EXPECT_EQ(hex(bytesOf(stream)), "00 00 00 2A 77 88");
}

TEST(BitStream, SizeQueriesRoundPartialBytes) {
    struct Case {
        size_t bitsWritten;
        size_t bitsRead;
        size_t bytesUsed;
        size_t bytesLeft;
    };
    // Bytes used round up and bytes left round down. With 9 bits written, 2 bytes are used but 1
    // whole byte can be read; with 16 written and 9 read, the 7 bits left count as 0 bytes.
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 0, 1, 0}, {8, 0, 1, 1}, {9, 0, 2, 1},
        {17, 1, 3, 2}, {16, 9, 2, 0}, {24, 3, 3, 2},
    };
    for (const auto& c : cases) {
        BitStream stream;
        for (size_t i = 0; i < c.bitsWritten; ++i) stream.writeBool(true);
        for (size_t i = 0; i < c.bitsRead; ++i) {
            bool bit = false;
            ASSERT_TRUE(stream.readBool(bit));
        }
        EXPECT_EQ(stream.getNumberOfBitsUsed(), c.bitsWritten);
        EXPECT_EQ(stream.getNumberOfBytesUsed(), c.bytesUsed) << c.bitsWritten;
        EXPECT_EQ(stream.getNumberOfBytesLeft(), c.bytesLeft) << c.bitsWritten << "/" << c.bitsRead;
        EXPECT_EQ(stream.getReadOffset(), c.bitsRead);
    }
}

TEST(BitStream, ResetForgetsEverythingAndResetReadPointerRereads) {
    BitStream stream;
    stream.writeUInt16(0xABCD);
    uint16_t value = 0;
    ASSERT_TRUE(stream.readUInt16(value));
    stream.resetReadPointer();
    // Cleared so that the second read has to supply the value again.
    value = 0;
    ASSERT_TRUE(stream.readUInt16(value));
    EXPECT_EQ(value, 0xABCD);

    stream.reset();
    EXPECT_EQ(stream.getNumberOfBitsUsed(), 0u);
    EXPECT_EQ(stream.getReadOffset(), 0u);
    EXPECT_FALSE(stream.readUInt16(value));
    stream.writeUInt8(0x01);
    // Writing starts over at bit 0; contents that had survived the reset would show as AB CD in
    // front.
    EXPECT_EQ(hex(bytesOf(stream)), "01");
}

}  // namespace
