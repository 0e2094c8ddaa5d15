/*
 * Feeds malformed, cut-off and very deep byte strings to the tag reader and expects a null root,
 * or a false load, in place of a partial tree. Small builders put the inputs together from counts,
 * raw pieces and a root wrapper, and most tests pass the result through readRoot. One test calls
 * load on a single tag with nothing but its payload. Readable inputs stand beside the bad ones, so
 * a reader that refused everything would fail as well.
 */
#include <gtest/gtest.h>

#include <functional>

#include "NbtTestTrees.h"

namespace {

// Little-endian int bytes, for hand-made inputs.
Bytes le32(int value) {
    // Shifting as unsigned fills with zeros and keeps negative values well defined: -1 gives FF FF
    // FF FF, and 1000, which is 0x3E8, gives E8 03 00 00.
    const auto v = static_cast<unsigned>(value);
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
            static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
}

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A root compound "" holding one named child given as raw bytes, then its end.
Bytes rootWith(const Bytes& child) { return join({{0x0A, 0x00, 0x00}, child, {0x00}}); }

TEST(NbtReadHardening, MalformedCountsAreRefused) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // A child starts with its type, a two-byte name length and the name, so 07 01 00 62 is a byte
    // array named "b". In the row that is one byte short, the count says 4 but three bytes follow,
    // so the root's own end marker is the only fourth byte left and the root then has no end.
    const Case cases[] = {
        {"negative byte array length", rootWith(join({{0x07, 0x01, 0x00, 0x62}, le32(-1)}))},
        {"byte array longer than the data", rootWith(join({{0x07, 0x01, 0x00, 0x62}, le32(1000000000), {1, 2, 3}}))},
        {"byte array one byte short", rootWith(join({{0x07, 0x01, 0x00, 0x62}, le32(4), {1, 2, 3}}))},
        {"negative list count", rootWith(join({{0x09, 0x01, 0x00, 0x6C, 0x03}, le32(-5)}))},
        {"negative list count of unknown type", rootWith(join({{0x09, 0x01, 0x00, 0x6C, 0x20}, le32(-1)}))},
        {"int list longer than the data", rootWith(join({{0x09, 0x01, 0x00, 0x6C, 0x03}, le32(1000), le32(1), le32(2)}))},
        {"compound list of huge count", rootWith(join({{0x09, 0x01, 0x00, 0x6C, 0x0A}, le32(0x7FFFFFFF), {0x00}}))},
        {"list list of huge count", rootWith(join({{0x09, 0x01, 0x00, 0x6C, 0x09}, le32(100000000)}))},
        {"string longer than the data", rootWith({0x08, 0x01, 0x00, 0x73, 0x10, 0x00, 0x61})},
        {"name longer than the data", {0x0A, 0x00, 0x00, 0x03, 0x30, 0x00, 0x61}},
        {"compound without its end", {0x0A, 0x00, 0x00, 0x01, 0x01, 0x00, 0x61, 0x01}},
    };
    for (const auto& c : cases) EXPECT_EQ(readRoot(c.bytes), nullptr) << c.name;
}

// End markers have no payload: a list of them consumes its header only and
// holds nothing, whatever count it claims.
TEST(NbtReadHardening, ListOfEndMarkersLoadsEmpty) {
    for (int count : {1, 3, 0x7FFFFFFF}) {
        // The int after the list shows where reading resumes: if the count made the reader skip or
        // take payload bytes, "i" would not come out as 9.
        auto root = readRoot(join({{0x0A, 0x00, 0x00, 0x09, 0x01, 0x00, 0x6C, 0x00}, le32(count),
                                   {0x03, 0x01, 0x00, 0x69}, le32(9), {0x00}}));
        ASSERT_NE(root, nullptr) << count;
        EXPECT_EQ(root->getList("l")->size(), 0) << count;
        EXPECT_EQ(root->getInt("i"), 9) << count;
    }
}

TEST(NbtReadHardening, EveryCutOfAGoodTreeReadsAsMissing) {
    std::unique_ptr<CompoundTag> tree = sampleTree();
    const Bytes whole = namedTagBytes(*tree);
    ASSERT_NE(readRoot(whole), nullptr);
    // The length stops short of the whole, so the longest cut lacks just the root's end marker and
    // must still be refused.
    for (size_t length = 0; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(readRoot(cut), nullptr) << "cut at " << length << " of " << whole.size();
    }
}

TEST(NbtReadHardening, GoldenBytesCutAnywhereReadAsMissing) {
    // A root holding the int "a" = 1. At 11 bytes the int is complete and only the closing 00 is
    // missing.
    const Bytes golden = {0x0A, 0x00, 0x00, 0x03, 0x01, 0x00, 0x61, 0x01, 0x00, 0x00, 0x00, 0x00};
    for (size_t length = 0; length < golden.size(); ++length) {
        EXPECT_EQ(readRoot(Bytes(golden.begin(), golden.begin() + static_cast<std::ptrdiff_t>(length))), nullptr)
            << length;
    }
    EXPECT_NE(readRoot(golden), nullptr);
}

TEST(NbtReadHardening, LoadReportsCutOffPayloads) {
    struct Case {
        const char* name;
        int id;
        Bytes payload;
        bool loads;
    };
    // Payloads stand without type or name. The list row has its element type and two of the four
    // count bytes; the float row 00 00 80 3F is 1.0.
    const Case cases[] = {
        {"int from 4 bytes", Tag::TAG_Int, {1, 0, 0, 0}, true},
        {"int from 3 bytes", Tag::TAG_Int, {1, 0, 0}, false},
        {"byte from none", Tag::TAG_Byte, {}, false},
        {"short from 1 byte", Tag::TAG_Short, {1}, false},
        {"long from 7 bytes", Tag::TAG_Long, {1, 2, 3, 4, 5, 6, 7}, false},
        {"float from 4 bytes", Tag::TAG_Float, {0, 0, 0x80, 0x3F}, true},
        {"double from 7 bytes", Tag::TAG_Double, {0, 0, 0, 0, 0, 0, 0xF0}, false},
        {"empty string", Tag::TAG_String, {0, 0}, true},
        {"string without length", Tag::TAG_String, {3}, false},
        {"list without count", Tag::TAG_List, {1, 0, 0}, false},
        {"empty compound", Tag::TAG_Compound, {0}, true},
        {"compound without end", Tag::TAG_Compound, {}, false},
        {"end", Tag::TAG_End, {}, true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Tag> tag = Tag::newTag(c.id, "");
        // The input reads through a pointer to this stream, so the stream is declared first and
        // outlives it.
        BitStream stream = streamOf(c.payload);
        RakDataInput in(&stream);
        EXPECT_EQ(tag->load(&in), c.loads) << c.name;
    }
}

// Compounds nested n deep inside each other: 0A 00 00 repeated, then n ends.
Bytes nestedCompounds(int depth) {
    Bytes bytes;
    // Each level costs three opening bytes and one closing byte: depth 2 gives 0A 00 00 0A 00 00
    // 00 00.
    for (int i = 0; i < depth; ++i) bytes.insert(bytes.end(), {0x0A, 0x00, 0x00});
    bytes.insert(bytes.end(), static_cast<size_t>(depth), 0x00);
    return bytes;
}

// A root compound holding a list of lists n deep.
Bytes nestedLists(int depth) {
    Bytes bytes = {0x0A, 0x00, 0x00, 0x09, 0x01, 0x00, 0x6C};
    // Each round writes a list payload of element type 9 and count 1, whose single element is the
    // next list. Starting at 1 leaves the last level to the empty byte list below, so depth 1 adds
    // no round; the final 00 there ends the root.
    for (int i = 1; i < depth; ++i) bytes.insert(bytes.end(), {0x09, 0x01, 0x00, 0x00, 0x00});
    bytes.insert(bytes.end(), {0x01, 0x00, 0x00, 0x00, 0x00, 0x00});
    return bytes;
}

TEST(NbtReadHardening, NestingIsCappedAtTheDepthLimit) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool reads;
    };
    const Case cases[] = {
        {"compounds at the limit", nestedCompounds(Tag::MAX_DEPTH), true},
        {"compounds one past the limit", nestedCompounds(Tag::MAX_DEPTH + 1), false},
        {"compounds far past the limit", nestedCompounds(100000), false},
        // The root is one level, so lists may nest one level less.
        {"lists at the limit", nestedLists(Tag::MAX_DEPTH - 1), true},
        {"lists one past the limit", nestedLists(Tag::MAX_DEPTH), false},
        {"lists far past the limit", nestedLists(100000), false},
    };
    for (const auto& c : cases) EXPECT_EQ(readRoot(c.bytes) != nullptr, c.reads) << c.name;
}

TEST(NbtReadHardening, TreesAtTheDepthLimitRoundTrip) {
    auto root = std::make_unique<CompoundTag>();
    CompoundTag* innermost = root.get();
    for (int i = 1; i < Tag::MAX_DEPTH; ++i) {
        auto child = std::make_unique<CompoundTag>();
        // The raw pointer is taken before the move, which leaves child null; the parent then owns
        // the compound that the next round fills.
        CompoundTag* next = child.get();
        innermost->put("c", std::move(child));
        innermost = next;
    }
    innermost->putInt("deep", 42);
    std::unique_ptr<CompoundTag> back = readRoot(namedTagBytes(*root));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->equals(*root));
}

}  // namespace
