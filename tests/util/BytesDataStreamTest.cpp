#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "StreamBytes.h"
#include "util/BitStream.h"
#include "util/RakDataInput.h"
#include "util/RakDataOutput.h"

namespace {

struct WriteCase {
    const char* name;
    std::function<void(IDataOutput&)> write;
    const char* expected;
};

TEST(BytesDataOutput, TypedValuesAreWrittenLittleEndian) {
    const WriteCase cases[] = {
        {"int 1", [](IDataOutput& o) { o.writeInt(1); }, "01 00 00 00"},
        {"int pattern", [](IDataOutput& o) { o.writeInt(0x12345678); }, "78 56 34 12"},
        {"int min", [](IDataOutput& o) { o.writeInt(std::numeric_limits<int>::min()); }, "00 00 00 80"},
        {"short -2", [](IDataOutput& o) { o.writeShort(-2); }, "FE FF"},
        {"short pattern", [](IDataOutput& o) { o.writeShort(0x1234); }, "34 12"},
        {"byte -1", [](IDataOutput& o) { o.writeByte(-1); }, "FF"},
        {"byte 127", [](IDataOutput& o) { o.writeByte(127); }, "7F"},
        {"float 1", [](IDataOutput& o) { o.writeFloat(1.0f); }, "00 00 80 3F"},
        {"float -2.5", [](IDataOutput& o) { o.writeFloat(-2.5f); }, "00 00 20 C0"},
        {"double 1", [](IDataOutput& o) { o.writeDouble(1.0); }, "00 00 00 00 00 00 F0 3F"},
        {"long long 1", [](IDataOutput& o) { o.writeLongLong(1); }, "01 00 00 00 00 00 00 00"},
        {"long long -2", [](IDataOutput& o) { o.writeLongLong(-2); }, "FE FF FF FF FF FF FF FF"},
        {"long long pattern", [](IDataOutput& o) { o.writeLongLong(0x0102030405060708ll); },
         "08 07 06 05 04 03 02 01"},
        {"string abc", [](IDataOutput& o) { o.writeString("abc"); }, "03 00 61 62 63"},
        {"empty string", [](IDataOutput& o) { o.writeString(""); }, "00 00"},
        {"string keeps zero bytes", [](IDataOutput& o) { o.writeString(std::string("a\0b", 3)); },
         "03 00 61 00 62"},
        {"raw bytes", [](IDataOutput& o) { o.writeBytes("\x01\xFF", 2); }, "01 FF"},
        {"no raw bytes", [](IDataOutput& o) { o.writeBytes("\x01", 0); }, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(hex(writtenBy(c.write)), c.expected) << c.name;
}

TEST(BytesDataInput, TypedValuesRoundTrip) {
    const float floats[] = {0.0f, -0.0f, 1.5f, -3.25e-30f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity()};
    const double doubles[] = {0.0, -1e300, 2.5, std::numeric_limits<double>::denorm_min()};
    const int ints[] = {0, -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const long long longs[] = {0, -1, std::numeric_limits<long long>::min(),
                               std::numeric_limits<long long>::max()};
    const short shorts[] = {0, -1, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()};
    const signed char bytes[] = {0, -1, -128, 127};
    const std::string strings[] = {"", "a", "h\xC3\xA9llo", std::string(1000, 'x')};

    BitStream stream;
    RakDataOutput out(&stream);
    for (float v : floats) out.writeFloat(v);
    for (double v : doubles) out.writeDouble(v);
    for (int v : ints) out.writeInt(v);
    for (long long v : longs) out.writeLongLong(v);
    for (short v : shorts) out.writeShort(v);
    for (signed char v : bytes) out.writeByte(v);
    for (const auto& v : strings) out.writeString(v);

    RakDataInput in(&stream);
    for (float v : floats) {
        const float back = in.readFloat();
        EXPECT_EQ(back, v);
        EXPECT_EQ(std::signbit(back), std::signbit(v));
    }
    for (double v : doubles) EXPECT_EQ(in.readDouble(), v);
    for (int v : ints) EXPECT_EQ(in.readInt(), v);
    for (long long v : longs) EXPECT_EQ(in.readLongLong(), v);
    for (short v : shorts) EXPECT_EQ(in.readShort(), v);
    for (signed char v : bytes) EXPECT_EQ(in.readByte(), v);
    for (const auto& v : strings) EXPECT_EQ(in.readString(), v);
    EXPECT_EQ(in.numBytesLeft(), 0);
}

TEST(BytesDataInput, NanKeepsItsBitPattern) {
    const float nan = std::bit_cast<float>(0x7FC01234u);
    BitStream stream;
    RakDataOutput(&stream).writeFloat(nan);
    RakDataInput in(&stream);
    EXPECT_EQ(std::bit_cast<uint32_t>(in.readFloat()), 0x7FC01234u);
}

// Reading what is not there yields 0 or "" and consumes nothing.
TEST(BytesDataInput, ShortStreamsReadAsZeroWithoutConsuming) {
    struct Case {
        const char* name;
        Bytes content;
        std::function<bool(IDataInput&)> readGivesZero;
        int leftAfter;
    };
    const Case cases[] = {
        {"int from 3 bytes", {1, 2, 3}, [](IDataInput& i) { return i.readInt() == 0; }, 3},
        {"byte from empty", {}, [](IDataInput& i) { return i.readByte() == 0; }, 0},
        {"short from 1 byte", {9}, [](IDataInput& i) { return i.readShort() == 0; }, 1},
        {"long long from 7 bytes", {1, 1, 1, 1, 1, 1, 1}, [](IDataInput& i) { return i.readLongLong() == 0; }, 7},
        {"float from 2 bytes", {0x80, 0x3F}, [](IDataInput& i) { return i.readFloat() == 0.0f; }, 2},
        {"double from 4 bytes", {0, 0, 0xF0, 0x3F}, [](IDataInput& i) { return i.readDouble() == 0.0; }, 4},
        // The length is consumed, the missing text is not.
        {"string cut short", {5, 0, 0x61, 0x62, 0x63}, [](IDataInput& i) { return i.readString().empty(); }, 3},
        {"string without length", {5}, [](IDataInput& i) { return i.readString().empty(); }, 1},
        {"negative string length", {0xFF, 0xFF, 0x61}, [](IDataInput& i) { return i.readString().empty(); }, 1},
        {"zero string length", {0, 0, 0x61}, [](IDataInput& i) { return i.readString().empty(); }, 1},
    };
    for (const auto& c : cases) {
        BitStream stream = streamOf(c.content);
        RakDataInput in(&stream);
        EXPECT_TRUE(c.readGivesZero(in)) << c.name;
        EXPECT_EQ(in.numBytesLeft(), c.leftAfter) << c.name;
    }
}

TEST(BytesDataInput, StringStopsAtAZeroButConsumesAllItsBytes) {
    BitStream stream = streamOf({0x05, 0x00, 0x61, 0x00, 0x62, 0x63, 0x64, 0x2A});
    RakDataInput in(&stream);
    EXPECT_EQ(in.readString(), "a");
    EXPECT_EQ(in.readByte(), 0x2A);
    EXPECT_EQ(in.numBytesLeft(), 0);
}

TEST(BytesDataInput, HasBytesLeftCountsWholeBytes) {
    BitStream empty;
    RakDataInput emptyIn(&empty);
    EXPECT_TRUE(emptyIn.hasBytesLeft(0));
    EXPECT_FALSE(emptyIn.hasBytesLeft(1));

    // A stray bit before the bytes: whole bytes are still read across it.
    BitStream stream;
    stream.writeBool(true);
    stream.writeUInt8(0x34);
    stream.writeUInt8(0x12);
    bool bit = false;
    ASSERT_TRUE(stream.readBool(bit));
    RakDataInput in(&stream);
    EXPECT_EQ(in.numBytesLeft(), 2);
    EXPECT_EQ(in.readShort(), 0x1234);
    EXPECT_EQ(in.numBytesLeft(), 0);
}

TEST(RakDataInput, ReadBytesRefusesBadCountsAndKeepsThePosition) {
    BitStream stream = streamOf({1, 2, 3});
    RakDataInput in(&stream);
    unsigned char buffer[4] = {9, 9, 9, 9};
    EXPECT_FALSE(in.readBytes(buffer, 4));
    EXPECT_FALSE(in.readBytes(buffer, -1));
    EXPECT_EQ(buffer[0], 9);
    EXPECT_TRUE(in.readBytes(buffer, 0));
    EXPECT_EQ(in.numBytesLeft(), 3);
    EXPECT_TRUE(in.readBytes(buffer, 3));
    EXPECT_EQ(Bytes(buffer, buffer + 3), Bytes({1, 2, 3}));
}

// Texts up to the field's limit round-trip whole; longer ones are cut at the
// last code point that fits, so that readers never get a broken character or
// a length that wrapped around.
TEST(BytesDataOutput, LongStringsAreCutAtACodePointBoundary) {
    const std::string euro = "\xE2\x82\xAC";     // 3 bytes
    const std::string eAcute = "\xC3\xA9";       // 2 bytes
    const std::string clef = "\xF0\x9D\x84\x9E"; // 4 bytes
    struct Case {
        const char* name;
        std::string text;
        size_t expectedLength;
    };
    const Case cases[] = {
        {"exactly the limit", std::string(32767, 'a'), 32767},
        {"one past the limit", std::string(32768, 'a'), 32767},
        {"far past the limit", std::string(40000, 'a'), 32767},
        {"two-byte character across the limit", std::string(32766, 'a') + eAcute, 32766},
        {"two-byte character ending at the limit", std::string(32765, 'a') + eAcute + "b", 32767},
        {"three-byte character across the limit", std::string(32765, 'a') + euro, 32765},
        {"three-byte character one byte over", std::string(32766, 'a') + euro, 32766},
        {"four-byte character across the limit", std::string(32764, 'a') + clef + "zz", 32764},
        {"not UTF-8", std::string(40000, '\x80'), 32767},
    };
    for (const auto& c : cases) {
        BitStream stream;
        RakDataOutput out(&stream);
        out.writeString(c.text);
        out.writeInt(0x01020304);
        RakDataInput in(&stream);
        const std::string back = in.readString();
        EXPECT_EQ(back.size(), c.expectedLength) << c.name;
        EXPECT_EQ(back, c.text.substr(0, c.expectedLength)) << c.name;
        EXPECT_EQ(in.readInt(), 0x01020304) << c.name;
        EXPECT_EQ(in.numBytesLeft(), 0) << c.name;
    }
}

}  // namespace
