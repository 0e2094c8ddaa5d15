/*
 * Pins down the binary form of tags byte by byte, in both directions. Writing is compared with
 * expected hex text; reading starts from hand-made byte lists and checks the resulting tree, often
 * together with the number of bytes left in the stream. The remaining count matters because tags
 * follow each other without separators, so a reader that takes one byte too many or too few
 * misreads all that comes after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "NbtTestTrees.h"
#include "nbt/EndTag.h"

namespace {

TEST(NbtBinaryForm, RootCompoundWithOneInt) {
    CompoundTag root;
    root.putInt("a", 1);
    // In order: compound id 0A, an empty name of length 00 00, int id 03, name length 01 00, the
    // letter a as 61, the value 01 00 00 00, and 00 to close the compound.
    EXPECT_EQ(hex(namedTagBytes(root)), "0A 00 00 03 01 00 61 01 00 00 00 00");
}

TEST(NbtBinaryForm, EveryTagKindHasItsExactBytes) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Tag>()> make;
        const char* expected;
    };
    // A named tag is its id, a two-byte name length, the name and then the payload, with numbers
    // stored low byte first: 0x1234 becomes 34 12. The end tag is the exception, a lone id with no
    // name. Each row makes its tag on demand through a function, as the tags are held by
    // unique_ptr.
    const Case cases[] = {
        {"end", [] { return std::make_unique<EndTag>(); }, "00"},
        {"byte", [] { return std::make_unique<ByteTag>("b", -3); }, "01 01 00 62 FD"},
        {"short", [] { return std::make_unique<ShortTag>("s", 0x1234); }, "02 01 00 73 34 12"},
        {"int", [] { return std::make_unique<IntTag>("i", -2); }, "03 01 00 69 FE FF FF FF"},
        {"long", [] { return std::make_unique<LongTag>("l", 0x0102030405060708ll); },
         "04 01 00 6C 08 07 06 05 04 03 02 01"},
        {"float", [] { return std::make_unique<FloatTag>("f", 1.0f); }, "05 01 00 66 00 00 80 3F"},
        {"double", [] { return std::make_unique<DoubleTag>("d", 1.0); },
         "06 01 00 64 00 00 00 00 00 00 F0 3F"},
        {"byte array", [] { return std::make_unique<ByteArrayTag>("x", std::vector<unsigned char>{1, 2, 3, 4}); },
         "07 01 00 78 04 00 00 00 01 02 03 04"},
        {"empty byte array", [] { return std::make_unique<ByteArrayTag>("x"); }, "07 01 00 78 00 00 00 00"},
        {"string", [] { return std::make_unique<StringTag>("t", "hi"); }, "08 01 00 74 02 00 68 69"},
        {"empty list", [] { return std::make_unique<ListTag>("l"); }, "09 01 00 6C 01 00 00 00 00"},
        {"list of shorts",
         [] {
             // The list writes its element id 02 and the count 02 00 00 00 once, then bare values.
             // The elements' own ids and names are left out, so the name given here leaves no
             // trace.
             auto list = std::make_unique<ListTag>("l");
             list->add(std::make_unique<ShortTag>("ignored", 1));
             list->add(std::make_unique<ShortTag>("", -1));
             return list;
         },
         "09 01 00 6C 02 02 00 00 00 01 00 FF FF"},
        {"list of compounds",
         [] {
             // A compound inside a list also loses its id and name, but still writes its named
             // children and its own closing 00.
             auto list = std::make_unique<ListTag>("");
             auto element = std::make_unique<CompoundTag>();
             element->putByte("k", 7);
             list->add(std::move(element));
             return list;
         },
         "09 00 00 0A 01 00 00 00 01 01 00 6B 07 00"},
        {"empty unnamed compound", [] { return std::make_unique<CompoundTag>(); }, "0A 00 00 00"},
        {"nested compound",
         [] {
             // The two zeros at the end close the inner and then the outer compound.
             auto outer = std::make_unique<CompoundTag>("o");
             outer->put("i", std::make_unique<CompoundTag>());
             return outer;
         },
         "0A 01 00 6F 0A 01 00 69 00 00"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Tag> tag = c.make();
        EXPECT_EQ(hex(namedTagBytes(*tag)), c.expected) << c.name;
    }
}

TEST(NbtBinaryForm, ChildrenAreWrittenInByteOrderOfTheirNames) {
    CompoundTag root;
    // Added as b, a, ab but written as a, ab, b, so the bytes do not depend on the order of
    // insertion.
    root.putByte("b", 3);
    root.putByte("a", 1);
    root.putByte("ab", 2);
    EXPECT_EQ(hex(namedTagBytes(root)),
              "0A 00 00 01 01 00 61 01 01 02 00 61 62 02 01 01 00 62 03 00");

    // Plain byte comparison: upper case before lower case, bytes above 0x7F last.
    CompoundTag mixed;
    for (const char* key : {"z", "\xC3\xA9", "Z", "a", "", "aa"}) mixed.putInt(key, 0);
    std::vector<std::string> order;
    for (const auto& [key, child] : mixed.getChildren()) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"", "Z", "a", "aa", "z", "\xC3\xA9"}));
}

TEST(NbtBinaryForm, EmptyListReadsBackAsByteList) {
    // The list is stored with element id 01 and count 0, as an empty list is written, and the last
    // byte closes the root.
    auto root = readRoot({0x0A, 0x00, 0x00, 0x09, 0x01, 0x00, 0x6C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00});
    ASSERT_NE(root, nullptr);
    ListTag* list = root->getList("l");
    EXPECT_EQ(list->size(), 0);
    EXPECT_EQ(list->elementType, Tag::TAG_Byte);
    EXPECT_TRUE(root->contains("l", Tag::TAG_List));
}

// Every kind of tag survives a write and a read, and writing the result again
// gives the same bytes.
TEST(NbtBinaryForm, EveryTagKindRoundTrips) {
    std::unique_ptr<CompoundTag> original = sampleTree();
    const Bytes written = namedTagBytes(*original);
    std::unique_ptr<CompoundTag> back = readRoot(written);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->equals(*original));
    EXPECT_EQ(back->getName(), "level");
    // Equal bytes catch what equals might overlook, such as a changed order of children.
    EXPECT_EQ(namedTagBytes(*back), written);

    EXPECT_EQ(back->getByte("byte"), -5);
    EXPECT_EQ(back->getShort("short"), -12345);
    EXPECT_EQ(back->getInt("int"), 0x7FFFFFFF);
    EXPECT_EQ(back->getLong("long"), -0x123456789ABCDEFll);
    EXPECT_EQ(back->getFloat("float"), 0.15625f);
    EXPECT_EQ(static_cast<DoubleTag*>(back->get("double"))->value, -2.0e-300);
    EXPECT_EQ(static_cast<ByteArrayTag*>(back->get("bytes"))->bytes,
              (std::vector<unsigned char>{0, 1, 127, 128, 255}));
    EXPECT_EQ(back->getString("text"), "h\xC3\xA9llo");
    EXPECT_EQ(back->getByte("flag"), 1);
    EXPECT_EQ(back->getList("Pos")->getFloat(2), 1e10f);
    ListTag* entities = back->getList("Entities");
    ASSERT_EQ(entities->size(), 3);
    auto* last = static_cast<CompoundTag*>(entities->get(2));
    EXPECT_EQ(last->getString("id"), "Mob2");
    EXPECT_EQ(last->getList("Inner")->size(), 3);
    // List elements are stored without names, so after reading they carry the null name.
    EXPECT_EQ(last->getName(), Tag::NullString);
    EXPECT_TRUE(back->getCompound("nested")->contains("deeper", Tag::TAG_Compound));
}

TEST(NbtBinaryForm, UnknownIdYieldsNullAfterItsName) {
    BitStream stream = streamOf({0x0B, 0x01, 0x00, 0x78, 0x2A});
    RakDataInput in(&stream);
    EXPECT_EQ(Tag::readNamedTag(&in), nullptr);
    // The id 0B and the name x are consumed, the byte after them is not: without knowing the type
    // the reader cannot tell how long the payload is.
    EXPECT_EQ(in.numBytesLeft(), 1);
    EXPECT_EQ(in.readByte(), 0x2A);
}

TEST(NbtBinaryForm, UnknownIdEndsTheCompoundThatHoldsIt) {
    // a = 1, then a tag of id 11 named x, then bytes nobody reads.
    BitStream stream = streamOf({0x0A, 0x00, 0x00, 0x03, 0x01, 0x00, 0x61, 0x01, 0x00, 0x00, 0x00,
                                 0x0B, 0x01, 0x00, 0x78, 0x03, 0x01, 0x00, 0x62, 0x02, 0x00, 0x00, 0x00, 0x00});
    RakDataInput in(&stream);
    std::unique_ptr<CompoundTag> root = NbtIo::read(&in);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->size(), 1);
    EXPECT_EQ(root->getInt("a"), 1);
    EXPECT_FALSE(root->contains("b"));
    // 15 of the 24 bytes are read: the root header, the tag a, and the id and name of the unknown
    // tag. The nine left include the well-formed int b, which is why it is absent from the result.
    EXPECT_EQ(in.numBytesLeft(), 9);
}

TEST(NbtBinaryForm, ListWithUnknownElementIdLoadsEmpty) {
    // list "l" of element id 20 and count 2; the compound then ends at 00.
    auto root = readRoot({0x0A, 0x00, 0x00, 0x09, 0x01, 0x00, 0x6C, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00});
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->contains("l", Tag::TAG_List));
    // The list itself is kept under its key, but the promised two elements are not made.
    EXPECT_EQ(root->getList("l")->size(), 0);
}

TEST(NbtBinaryForm, RootsThatAreNotCompoundsReadAsNull) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The int and list rows are complete, valid tags, so it is their kind that makes the root
    // null; the empty stream must give null as well.
    const Case cases[] = {
        {"int root", {0x03, 0x01, 0x00, 0x61, 0x01, 0x00, 0x00, 0x00}},
        {"end root", {0x00}},
        {"list root", {0x09, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {"unknown root", {0x0C, 0x00, 0x00}},
        {"empty stream", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(readRoot(c.bytes), nullptr) << c.name;
}

TEST(NbtBinaryForm, ReadNamedTagGivesAnyKindOfRoot) {
    BitStream stream = streamOf({0x03, 0x01, 0x00, 0x61, 0x01, 0x00, 0x00, 0x00, 0x00});
    RakDataInput in(&stream);
    std::unique_ptr<Tag> first = Tag::readNamedTag(&in);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getId(), Tag::TAG_Int);
    EXPECT_EQ(first->getName(), "a");
    // The single byte 00 is a whole tag here and gives a real end tag, unlike an unknown id, which
    // gives null. Both tags together use up the nine bytes.
    std::unique_ptr<Tag> end = Tag::readNamedTag(&in);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getId(), Tag::TAG_End);
    EXPECT_EQ(in.numBytesLeft(), 0);
}

TEST(NbtBinaryForm, LaterDuplicateKeyWins) {
    // The key k comes first as a byte of value 1 and then as a short of value 5. The second
    // replaces the first together with its type, so the byte getter finds nothing and returns 0.
    auto root = readRoot({0x0A, 0x00, 0x00, 0x01, 0x01, 0x00, 0x6B, 0x01, 0x02, 0x01, 0x00, 0x6B,
                          0x05, 0x00, 0x00});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->size(), 1);
    EXPECT_EQ(root->getByte("k"), 0);
    EXPECT_EQ(root->getShort("k"), 5);
}

TEST(NbtBinaryForm, StringNamesAndValuesStopAtAZeroByte) {
    // name "a\0b" and value "x\0y": both are cut, all their bytes consumed.
    auto root = readRoot({0x0A, 0x00, 0x00, 0x08, 0x03, 0x00, 0x61, 0x00, 0x62, 0x03, 0x00, 0x78, 0x00,
                          0x79, 0x00});
    ASSERT_NE(root, nullptr);
    // Had reading stopped at the zero inside the name, the leftover 62 would have been taken as
    // part of the value's length and the value would not come out as x.
    EXPECT_EQ(root->getString("a"), "x");
}

}  // namespace
