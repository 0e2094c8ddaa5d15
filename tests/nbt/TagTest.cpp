/*
 * Checks the tag classes one by one and as trees: creation by id, text form, equality, copying and
 * the exact bytes written. Tables of cases drive most of the checks, and sampleTree supplies one
 * tree with many kinds of children. Equality is tied to the written form, since floating-point
 * values compare by their bits and copies are compared both with equals and as bytes. The list
 * tests also cover state that changes as a list is used, namely its element type and its error
 * flags.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "NbtTestTrees.h"
#include "nbt/EndTag.h"
#include "nbt/ListTagFloatAdder.h"

namespace {

TEST(Tag, NewTagMakesEmptyTagsOfKnownIds) {
    for (int id = 0; id <= 10; ++id) {
        std::unique_ptr<Tag> tag = Tag::newTag(id, "name");
        ASSERT_NE(tag, nullptr) << id;
        EXPECT_EQ(tag->getId(), id);
        // An end tag has no name, so the one passed in is dropped.
        EXPECT_EQ(tag->getName(), id == 0 ? "" : "name") << id;
        // Empty payloads: they compare equal to a second new tag.
        EXPECT_TRUE(tag->equals(*Tag::newTag(id, "name"))) << id;
    }
    // The values next to the valid range 0 to 10 are tried along with the extremes of a signed and
    // an unsigned byte; each gives null, so callers must check before use.
    for (int id : {-1, -128, 11, 12, 127, 255}) EXPECT_EQ(Tag::newTag(id, "x"), nullptr) << id;
}

TEST(Tag, TagNames) {
    // The position in the array is the id, so the order of the names matters.
    const char* names[] = {"TAG_End", "TAG_Byte", "TAG_Short", "TAG_Int", "TAG_Long", "TAG_Float",
                           "TAG_Double", "TAG_Byte_Array", "TAG_String", "TAG_List", "TAG_Compound"};
    for (int id = 0; id <= 10; ++id) EXPECT_EQ(Tag::getTagName(id), names[id]);
    for (int id : {-1, 11, 100}) EXPECT_EQ(Tag::getTagName(id), "UNKNOWN") << id;
}

TEST(Tag, ToStringOfEveryKind) {
    struct Case {
        const char* name;
        // A maker instead of a finished tag, because the table is const and a unique_ptr cannot be
        // copied out of it; each row builds its tag when it runs.
        std::function<std::unique_ptr<Tag>()> make;
        std::string expected;
    };
    // Floating-point text has six significant digits: a third becomes 0.333333, and ten million,
    // which needs eight digits, switches to 1e+07. The string row passes its length of 5, since
    // the literal would otherwise end at the zero before toString ever saw it. In the list row
    // std::move takes the result out of a temporary adder.
    const Case cases[] = {
        {"end", [] { return std::make_unique<EndTag>(); }, "END"},
        {"byte is its character", [] { return std::make_unique<ByteTag>("", 65); }, "A"},
        {"short", [] { return std::make_unique<ShortTag>("", -5); }, "-5"},
        {"int", [] { return std::make_unique<IntTag>("", 123456); }, "123456"},
        {"long", [] { return std::make_unique<LongTag>("", -9000000000ll); }, "-9000000000"},
        {"float half", [] { return std::make_unique<FloatTag>("", 0.5f); }, "0.5"},
        {"float third", [] { return std::make_unique<FloatTag>("", 1.0f / 3.0f); }, "0.333333"},
        {"double ten million", [] { return std::make_unique<DoubleTag>("", 1e7); }, "1e+07"},
        {"string up to zero", [] { return std::make_unique<StringTag>("", std::string("ab\0cd", 5)); }, "ab"},
        {"byte array", [] { return std::make_unique<ByteArrayTag>("", std::vector<unsigned char>(4)); }, "[4 bytes]"},
        {"list", [] { return std::move(ListTagFloatAdder(1)(2)(3).result); }, "3entries of type TAG_Float"},
        {"empty compound", [] { return std::make_unique<CompoundTag>(); }, "0 entries"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.make()->toString(), c.expected) << c.name;
}

TEST(Tag, EqualityOfLeaves) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Flipping on the lowest bit leaves the exponent bits alone, so the value is still not a
    // number but has another bit pattern, for example 7FC00001 beside 7FC00000.
    const float otherNan = std::bit_cast<float>(std::bit_cast<uint32_t>(nan) | 1u);
    const double dnan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::unique_ptr<Tag> a, b;
        bool equal;
    };
    // The operator == would give the opposite answer for two rows of this table's kinds: a NaN
    // differs from itself, and 0.0 equals -0.0. The byte arrays {1} and {1, 0} share their first
    // byte, so comparing only the common part would wrongly call them equal.
    Case cases[] = {
        {"same int", std::make_unique<IntTag>("x", 1), std::make_unique<IntTag>("x", 1), true},
        {"other int", std::make_unique<IntTag>("x", 1), std::make_unique<IntTag>("x", 2), false},
        {"other name", std::make_unique<IntTag>("x", 1), std::make_unique<IntTag>("y", 1), false},
        {"other type", std::make_unique<IntTag>("x", 1), std::make_unique<ShortTag>("x", 1), false},
        // Floating-point leaves compare their bits, as they are written.
        {"nan float", std::make_unique<FloatTag>("x", nan), std::make_unique<FloatTag>("x", nan), true},
        {"nan double", std::make_unique<DoubleTag>("x", dnan), std::make_unique<DoubleTag>("x", dnan), true},
        {"nans of other payloads", std::make_unique<FloatTag>("x", nan), std::make_unique<FloatTag>("x", otherNan),
         false},
        {"nan and a number", std::make_unique<DoubleTag>("x", dnan), std::make_unique<DoubleTag>("x", 1.0), false},
        {"signed zeros", std::make_unique<DoubleTag>("x", 0.0), std::make_unique<DoubleTag>("x", -0.0), false},
        {"signed float zeros", std::make_unique<FloatTag>("x", 0.0f), std::make_unique<FloatTag>("x", -0.0f), false},
        {"same double", std::make_unique<DoubleTag>("x", 0.1), std::make_unique<DoubleTag>("x", 0.1), true},
        {"neighbouring doubles", std::make_unique<DoubleTag>("x", 0.1),
         std::make_unique<DoubleTag>("x", std::nextafter(0.1, 1.0)), false},
        {"neighbouring floats", std::make_unique<FloatTag>("x", 0.1f),
         std::make_unique<FloatTag>("x", std::nextafter(0.1f, 1.0f)), false},
        {"same bytes", std::make_unique<ByteArrayTag>("x", std::vector<unsigned char>{1, 2}),
         std::make_unique<ByteArrayTag>("x", std::vector<unsigned char>{1, 2}), true},
        {"other bytes", std::make_unique<ByteArrayTag>("x", std::vector<unsigned char>{1, 2}),
         std::make_unique<ByteArrayTag>("x", std::vector<unsigned char>{1, 3}), false},
        {"other length", std::make_unique<ByteArrayTag>("x", std::vector<unsigned char>{1}),
         std::make_unique<ByteArrayTag>("x", std::vector<unsigned char>{1, 0}), false},
        {"strings", std::make_unique<StringTag>("x", "a"), std::make_unique<StringTag>("x", "b"), false},
        {"ends", std::make_unique<EndTag>(), std::make_unique<EndTag>(), true},
        {"lists of other length", std::move(ListTagFloatAdder(1)(2).result), std::move(ListTagFloatAdder(1).result), false},
        {"lists in other order", std::move(ListTagFloatAdder(1)(2).result), std::move(ListTagFloatAdder(2)(1).result), false},
        {"equal lists", std::move(ListTagFloatAdder(1)(2).result), std::move(ListTagFloatAdder(1)(2).result), true},
    };
    for (auto& c : cases) EXPECT_EQ(c.a->equals(*c.b), c.equal) << c.name;
}

TEST(Tag, CopiesOfLeavesKeepNameAndValue) {
    std::unique_ptr<CompoundTag> tree = sampleTree();
    // The loop takes the direct children of the root, lists and compounds included, so nested
    // content is copied as well.
    for (const auto& [key, child] : tree->getChildren()) {
        std::unique_ptr<Tag> copy = child->copy();
        EXPECT_NE(copy.get(), child.get()) << key;
        // The double and the byte array were made with an empty name, so this also shows that put
        // names a child after its key.
        EXPECT_EQ(copy->getName(), key);
        EXPECT_TRUE(copy->equals(*child)) << key;
        // The bytes are compared too, as a check that does not depend on equals.
        EXPECT_EQ(namedTagBytes(*copy), namedTagBytes(*child)) << key;
    }
}

TEST(Tag, TreesHoldingNotANumberEqualTheirCopiesAndTheirReadBack) {
    std::unique_ptr<CompoundTag> tree = sampleTree();
    tree->putFloat("nan", std::numeric_limits<float>::quiet_NaN());
    auto motion = std::make_unique<ListTag>();
    // The NaN stands between both zeros, so this list equals its copy only if each element is
    // compared by its bits.
    for (double v : {0.0, std::numeric_limits<double>::quiet_NaN(), -0.0})
        motion->add(std::make_unique<DoubleTag>(Tag::NullString, v));
    tree->put("Motion", std::move(motion));

    const std::unique_ptr<Tag> copy = tree->copy();
    EXPECT_TRUE(copy->equals(*tree));
    // Equality is asked in both directions, so it cannot depend on which tree is the original.
    EXPECT_TRUE(tree->equals(*copy));
    const std::unique_ptr<CompoundTag> read = readRoot(namedTagBytes(*tree));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->equals(*tree));
}

TEST(Tag, WriteNamedTagOfEndIsOneZeroByte) {
    EndTag end;
    // The type byte stands alone, with no name length after it; this is the same 00 that closes a
    // compound.
    EXPECT_EQ(hex(namedTagBytes(end)), "00");
}

TEST(ByteArrayTag, KeepsLengthAndBytesThroughWriteReadAndCopy) {
    CompoundTag root;
    // The zero in the middle would cut the data short if it were handled as text, and three of the
    // values lie above 127.
    root.put("data", std::make_unique<ByteArrayTag>("", std::vector<unsigned char>{0xDE, 0x00, 0xAD, 0xFF}));
    std::unique_ptr<CompoundTag> back = readRoot(namedTagBytes(root));
    ASSERT_NE(back, nullptr);
    // The cast is unchecked; the id is asserted on the next line before the pointer is used. The
    // array stays owned by the tree that was read.
    auto* array = static_cast<ByteArrayTag*>(back->get("data"));
    ASSERT_EQ(array->getId(), Tag::TAG_Byte_Array);
    std::unique_ptr<Tag> copied = array->copy();
    // A plain view into copied, which has to stay alive for the loop below.
    auto* copy = static_cast<ByteArrayTag*>(copied.get());
    for (ByteArrayTag* tag : {array, copy}) {
        EXPECT_EQ(tag->byteCount(), 4);
        EXPECT_EQ(tag->bytes, (std::vector<unsigned char>{0xDE, 0x00, 0xAD, 0xFF}));
        EXPECT_EQ(tag->toString(), "[4 bytes]");
    }
}

TEST(ListTag, GetFloatFlagsBadIndexesAndTypes) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ListTag>()> make;
        int index;
        float expected;
        int flags;
    };
    auto fiveFloats = [] { return std::move(ListTagFloatAdder(1)(2)(3)(4)(5).result); };
    auto ints = [] {
        auto list = std::make_unique<ListTag>();
        list->add(std::make_unique<IntTag>("", 7));
        return list;
    };
    // An index outside the list sets flag 1 and an element of another type sets flag 2; both
    // return 0. Index 5 of five floats is the first one outside.
    const Case cases[] = {
        {"inside", fiveFloats, 2, 3.0f, 0},
        {"last", fiveFloats, 4, 5.0f, 0},
        {"one past the end", fiveFloats, 5, 0.0f, 1},
        {"negative", fiveFloats, -1, 0.0f, 1},
        {"empty list", [] { return std::make_unique<ListTag>(); }, 0, 0.0f, 1},
        {"not a float", ints, 0, 0.0f, 2},
    };
    for (const auto& c : cases) {
        // Flags stay on the list, so each row needs a new one.
        std::unique_ptr<ListTag> list = c.make();
        EXPECT_EQ(list->getFloat(c.index), c.expected) << c.name;
        EXPECT_EQ(list->errorFlags, c.flags) << c.name;
    }
    // Flags add up and are never cleared.
    std::unique_ptr<ListTag> list = ints();
    // Index 3 sets 1, index 0 finds an int and sets 2, and index -4 sets 1 again. The flags
    // combine as bits, so the result is 3; summing them would give 4.
    list->getFloat(3);
    list->getFloat(0);
    list->getFloat(-4);
    EXPECT_EQ(list->errorFlags, 3);
}

TEST(ListTag, ElementTypeFollowsAddAndWrite) {
    ListTag list;
    EXPECT_EQ(list.elementType, Tag::TAG_End);
    list.add(std::make_unique<StringTag>("", "a"));
    EXPECT_EQ(list.elementType, Tag::TAG_String);
    // A null element is ignored, so the size stays at 1.
    list.add(nullptr);
    EXPECT_EQ(list.size(), 1);

    // Writing is not free of side effects: an empty list goes from the end type to the byte type
    // when it is written.
    ListTag empty;
    (void)writtenBy([&](IDataOutput& out) { empty.write(&out); });
    EXPECT_EQ(empty.elementType, Tag::TAG_Byte);
}

TEST(ListTagFloatAdder, BuildsAnUnnamedFloatList) {
    // No list exists until the first value is added, so the result of an unused adder is null.
    ListTagFloatAdder none;
    EXPECT_EQ(none.result, nullptr);

    std::unique_ptr<ListTag> list = std::move(ListTagFloatAdder(1.5f)(-2.0f)(0.25f).result);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getName(), "");
    ASSERT_EQ(list->size(), 3);
    EXPECT_EQ(list->elementType, Tag::TAG_Float);
    const float expected[] = {1.5f, -2.0f, 0.25f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->getFloat(i), expected[i]);
        EXPECT_EQ(list->get(i)->getName(), "");
    }
    EXPECT_EQ(list->errorFlags, 0);

    // The list itself has no name; "Pos" comes from the key. In the bytes below, 09 03 00 50 6F 73
    // is the list and its name, 05 03 00 00 00 the element type and count, then 1, 2 and 3 as
    // four-byte floats, and the last 00 ends the root.
    CompoundTag entity;
    entity.put("Pos", std::move(ListTagFloatAdder(1)(2)(3).result));
    EXPECT_EQ(hex(namedTagBytes(entity)),
              "0A 00 00 09 03 00 50 6F 73 05 03 00 00 00 00 00 80 3F 00 00 00 40 00 00 40 40 00");
}

}  // namespace
