/*
 * Checks the table of typed values kept under small ids: their exact bytes on the wire, when a
 * change marks the table dirty, what the getters answer for a wrong id or type, and how received
 * values are applied. The helpers turn items into bytes through a BitStream and back, so
 * expectations can be written as byte lists. Ids are defined first, then changed, and packDirty
 * collects the changed items and marks them clean.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/BitStream.h"
#include "util/RakDataInput.h"
#include "util/RakDataOutput.h"
#include "world/entity/SynchedEntityData.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const BitStream& s) {
    return Bytes(s.getData(), s.getData() + s.getNumberOfBytesUsed());
}

// Takes a pointer because a null list is a valid input too, and packs to the end marker alone.
Bytes packed(const SynchedEntityData::DataList* items) {
    BitStream s;
    RakDataOutput out(&s);
    SynchedEntityData::pack(items, &out);
    return bytesOf(s);
}

SynchedEntityData::OwnedList unpacked(const Bytes& bytes) {
    BitStream s(bytes.data(), bytes.size());
    RakDataInput in(&s);
    return SynchedEntityData::unpack(&in);
}

// The ids a mob-like kind defines: flags, air and a kind's own byte.
void defineMobLike(SynchedEntityData& d) {
    // The type is spelled out because a plain literal would define an int item, and a later set or
    // get has to name the same type to have any effect.
    d.define<signed char>(0, 0);
    d.define<short>(1, 300);
    d.define<signed char>(16, -1);
}

std::vector<int> idsOf(const SynchedEntityData::DataList& list) {
    std::vector<int> ids;
    for (const DataItem* item : list) ids.push_back(item->getId());
    return ids;
}

} // namespace

// An item starts with one header byte, type * 32 + id, followed by its value with the low byte
// first. A short is type 1, so id 1 gives 0x21, and 300 = 0x012C follows as 2C 01. A string puts a
// two-byte length before its characters, and a position is three four-byte ints. 0x7F ends the
// list.
TEST(SynchedEntityDataTest, WireBytes) {
    DataItem2<signed char> byte0(0, 5);
    DataItem2<short> short1(1, 300);
    DataItem2<int> int2(2, -2);
    DataItem2<float> float3(3, 1.0f);
    DataItem2<std::string> string4(4, "ab");
    DataItem2<ItemInstance> stack5(5, ItemInstance(0, 0, 0));
    DataItem2<Pos> pos6(6, Pos(1, -1, 258));
    struct Row {
        const char* name;
        // The lists point at the local items above, which must outlive the rows.
        SynchedEntityData::DataList items;
        Bytes bytes;
    } rows[] = {
        {"nothing", {}, {0x7F}},
        {"byte id 0 of 5", {&byte0}, {0x00, 0x05, 0x7F}},
        {"short id 1 of 300", {&short1}, {0x21, 0x2C, 0x01, 0x7F}},
        {"int id 2", {&int2}, {0x42, 0xFE, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"float id 3", {&float3}, {0x63, 0x00, 0x00, 0x80, 0x3F, 0x7F}},
        {"string id 4", {&string4}, {0x84, 0x02, 0x00, 'a', 'b', 0x7F}},
        {"empty stack id 5", {&stack5}, {0xA5, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F}},
        {"position id 6", {&pos6},
         {0xC6, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0, 0, 0x7F}},
        {"two in list order", {&short1, &byte0}, {0x21, 0x2C, 0x01, 0x00, 0x05, 0x7F}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(packed(&r.items), r.bytes) << r.name;
        // What is written reads back to the same items.
        auto back = unpacked(r.bytes);
        ASSERT_EQ(back.size(), r.items.size()) << r.name;
        for (size_t i = 0; i < back.size(); i++) {
            EXPECT_TRUE(back[i]->isDataEqual(*r.items[i])) << r.name << " item " << i;
        }
    }
    EXPECT_EQ(packed(nullptr), Bytes{0x7F});
}

// Bytes behind an end marker are not looked at. 0xE3 is 7 * 32 + 3, and since no item has type 7,
// reading ends there and keeps what came before.
TEST(SynchedEntityDataTest, ReadingStopsAtTheEndMarkerTheEndOfInputOrTheBound) {
    struct Row {
        const char* name;
        Bytes bytes;
        size_t items;
    } rows[] = {
        {"end marker", {0x00, 0x05, 0x7F, 0x00, 0x06}, 1},
        {"end of input after an item", {0x00, 0x05, 0x21, 0x2C, 0x01}, 2},
        {"empty input", {}, 0},
        {"a header of type 7", {0x00, 0x05, 0xE3, 0x00, 0x06, 0x7F}, 1},
    };
    for (const Row& r : rows) EXPECT_EQ(unpacked(r.bytes).size(), r.items) << r.name;

    // A stream of byte items with no end marker stops at the bound.
    Bytes endless;
    // All the items share id 0, so the bound counts items read and repeats are not merged. The
    // loop has to write at least MAX_UNPACKED_ITEMS of them.
    for (int i = 0; i < 1000; i++) {
        endless.push_back(0x00);
        endless.push_back(0x01);
    }
    EXPECT_EQ(unpacked(endless).size(), (size_t)SynchedEntityData::MAX_UNPACKED_ITEMS);

    // A string whose length runs past the input reads as empty; what follows
    // is read on as headers until the input ends.
    auto cut = unpacked({0x84, 0x10, 0x00, 'a'});
    // The header 0x84 announces a string of 16 characters where one is left. Only the first item
    // is pinned down, not how many the leftovers produce.
    ASSERT_GE(cut.size(), 1u);
    EXPECT_EQ(static_cast<DataItem2<std::string>*>(cut[0].get())->getValue(), "");
}

// The table has a dirty flag of its own besides the one on each item. New items are dirty while
// the table is not, and packDirty returns nothing until the table is.
TEST(SynchedEntityDataTest, OnlyRealChangesMakeTheTableDirty) {
    SynchedEntityData d;
    defineMobLike(d);
    EXPECT_FALSE(d.isDirty()) << "defining sets no flag";
    EXPECT_TRUE(d.packDirty().empty()) << "born-dirty items wait for the first change";

    // Id 16 starts at -1, which has each bit set, so setting flag 3 there changes nothing, while
    // flag 1 on id 0 does. Marking counts as a change even with the value left alone.
    struct Row {
        const char* name;
        void (*change)(SynchedEntityData&);
        bool dirty;
    } rows[] = {
        {"an int on a byte id", [](SynchedEntityData& t) { t.set<int>(0, 1); }, false},
        {"the same value", [](SynchedEntityData& t) { t.set<short>(1, 300); }, false},
        {"an undefined id", [](SynchedEntityData& t) { t.set<short>(9, 1); }, false},
        {"a flag already set", [](SynchedEntityData& t) { t.setFlag(16, 3); }, false},
        {"marking an undefined id", [](SynchedEntityData& t) { t.markDirty(9); }, false},
        {"a new value", [](SynchedEntityData& t) { t.set<short>(1, 299); }, true},
        {"a new flag", [](SynchedEntityData& t) { t.setFlag(0, 1); }, true},
        {"marking", [](SynchedEntityData& t) { t.markDirty(16); }, true},
    };
    for (const Row& r : rows) {
        SynchedEntityData t;
        defineMobLike(t);
        t.packDirty();
        r.change(t);
        EXPECT_EQ(t.isDirty(), r.dirty) << r.name;
    }
    EXPECT_EQ(d.getByte(16), -1) << "sign-extended";
}

TEST(SynchedEntityDataTest, PackingDirtyItemsClearsThem) {
    SynchedEntityData d;
    defineMobLike(d);
    d.set<short>(1, 120);
    // The first collection also brings the items that were born dirty.
    EXPECT_EQ(idsOf(d.packDirty()), (std::vector<int>{0, 1, 16}));
    EXPECT_FALSE(d.isDirty());
    EXPECT_TRUE(d.packDirty().empty());

    // Flag 4 is the bit worth 16, so id 0 now holds 0x10.
    d.setFlag(0, 4);
    d.set<signed char>(16, 2);
    auto list = d.packDirty();
    EXPECT_EQ(idsOf(list), (std::vector<int>{0, 16}));
    // 0x10 appears twice with different meanings: first as the value of id 0, then as the header
    // of byte id 16.
    EXPECT_EQ(packed(&list), (Bytes{0x00, 0x10, 0x10, 0x02, 0x7F}));

    BitStream all;
    RakDataOutput out(&all);
    // Writes clean items as well: the short that was already collected appears as 0x21 with 120 =
    // 0x0078.
    d.packAll(&out);
    EXPECT_EQ(bytesOf(all), (Bytes{0x00, 0x10, 0x21, 0x78, 0x00, 0x10, 0x02, 0x7F}));
}

// A getter asked for an undefined id or for one of another type answers the empty value of its own
// type: 0, an empty string, the zero position or a null stack.
TEST(SynchedEntityDataTest, GettersAnswerDefaultsForOtherIdsAndTypes) {
    SynchedEntityData d;
    defineMobLike(d);
    d.define<std::string>(5, "name");
    d.define<Pos>(17, Pos(3, 4, 5));
    d.define<short>(1, 7);
    EXPECT_EQ(d.getShort(1), 300) << "a second define keeps the first item";
    EXPECT_EQ(d.getString(5), "name");
    EXPECT_EQ(d.getString(0), "");
    EXPECT_EQ(d.getString(9), "");
    EXPECT_TRUE(d.getPos(17) == Pos(3, 4, 5));
    EXPECT_TRUE(d.getPos(0) == Pos(0, 0, 0));
    EXPECT_EQ(d.getInt(1), 0);
    EXPECT_EQ(d.getFloat(1), 0.0f);
    EXPECT_TRUE(d.getItemInstance(1).isNull());

    // Ids outside 0..31 and a float under 31 (the end marker) never exist.
    d.define<signed char>(32, 1);
    // Its header would be 3 * 32 + 31 = 0x7F, and a reader would take it for the end of the list.
    d.define<float>(31, 1.0f);
    d.define<signed char>(-1, 1);
    d.set<signed char>(0, 1);
    d.packDirty();
    BitStream s;
    RakDataOutput out(&s);
    d.packAll(&out);
    auto back = unpacked(bytesOf(s));
    // Ids 0, 1, 5, 16 and 17; the three refused definitions add nothing.
    EXPECT_EQ(back.size(), 5u);
}

TEST(SynchedEntityDataTest, ReceivedValuesApplyByIdAndType) {
    SynchedEntityData d;
    defineMobLike(d);
    d.define<ItemInstance>(10, ItemInstance());
    // This change is what makes the table dirty. Without it the next call would collect nothing
    // and the new items would stay dirty.
    d.set<signed char>(0, 1);
    d.packDirty(); // every item clean
    auto received = unpacked({0x00, 0x03,              // byte 0 := 3
                              0x10, 0x05,              // byte 16 := 5
                              0x21, 0x2C, 0x01,        // short 1 := 300, unchanged
                              0x41, 0x07, 0, 0, 0,     // an int under the short id: ignored
                              0x09, 0x01,              // an id not defined here: ignored
                              0xAA, 0x00, 0x00, 0x02, 0x03, 0x00, 0x7F}); // stack 10 := (0, 2, 3)
    // Unpacking keeps items that the table will ignore; matching by id and type happens in
    // assignValues.
    ASSERT_EQ(received.size(), 6u);
    d.assignValues(received);
    EXPECT_EQ(d.getByte(0), 3);
    EXPECT_EQ(d.getByte(16), 5);
    EXPECT_EQ(d.getShort(1), 300);
    // The stack's bytes are a short id, a one-byte count and a short aux value: 00 00, 02, 03 00.
    EXPECT_EQ(d.getItemInstance(10).count, 2);
    EXPECT_EQ(d.getItemInstance(10).getAuxValue(), 3);
    EXPECT_TRUE(d.isDirty());
    // Only values that really changed are marked. The short received with its old value of 300 is
    // missing, and id 9 was not added.
    EXPECT_EQ(idsOf(d.packDirty()), (std::vector<int>{0, 10, 16}));
    EXPECT_EQ(received.size(), 6u) << "not consumed";
}
