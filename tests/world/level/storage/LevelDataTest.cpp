/*
 * Fills LevelData through its constructors, tag trees and version 1 byte records, then checks the
 * fields it holds and the data it writes back. Tags go in through getTagData and come out through
 * createTag, whose result the caller must free; bytes go through v1_write and v1_read over a
 * BitStream. The game type steers much of this, since it decides the day's stop time and whether
 * mobs spawn. Each test builds its own objects, so no test depends on another having run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nbt/CompoundTag.h"
#include "nbt/IntTag.h"
#include "nbt/StringTag.h"
#include "util/BitStream.h"
#include "util/Clock.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"

namespace {

// Takes over the raw tag that createTag returns. Used as a temporary, as in
// own(d.createTag())->contains(...), the tree is freed at the end of that statement, so no pointer
// into it may be kept.
std::unique_ptr<CompoundTag> own(CompoundTag* tag) { return std::unique_ptr<CompoundTag>(tag); }

// Game type 0 gives mobs and a stop time of -1; the other values tried, 1 and 7, give no mobs and
// 5000.
TEST(LevelDataTest, NewWorldsTakeTheirRulesFromTheGameType) {
    struct Row {
        const char* name;
        int gameType;
        int generatorVersion;
        bool spawnMobs;
        int stopTime;
        // Differs from generatorVersion only in the negative row, where -3 goes in and 0 comes
        // out; 0, 1 and 2 pass unchanged.
        int expectedGenerator;
    };
    const Row rows[] = {
        {"survival", 0, 2, true, -1, 2},
        {"creative", 1, 1, false, 5000, 1},
        {"unknown type counts as not survival", 7, 0, false, 5000, 0},
        {"negative generator version becomes 0", 0, -3, true, -1, 0},
    };
    for (const Row& r : rows) {
        LevelData d(LevelSettings(-42, r.gameType), "My World", r.generatorVersion);
        EXPECT_EQ(d.getSeed(), -42) << r.name;
        EXPECT_EQ(d.getGameType(), r.gameType) << r.name;
        EXPECT_EQ(d.getLevelName(), "My World") << r.name;
        EXPECT_EQ(d.getSpawnMobs(), r.spawnMobs) << r.name;
        EXPECT_EQ(d.dayCycleStopTime, r.stopTime) << r.name;
        EXPECT_EQ(d.getGeneratorVersion(), r.expectedGenerator) << r.name;
        EXPECT_EQ(d.getXSpawn(), 128) << r.name;
        EXPECT_EQ(d.getYSpawn(), 64) << r.name;
        EXPECT_EQ(d.getZSpawn(), 128) << r.name;
        EXPECT_EQ(d.getStorageVersion(), 0) << r.name;
        EXPECT_EQ(d.playerDataVersion, -1) << r.name;
        EXPECT_EQ(d.getLoadedPlayerTag(), nullptr) << r.name;
    }
    // Without settings the data is creative. Later tests build on this: a plain LevelData starts
    // with game type 1, stop time 5000 and no mobs.
    LevelData defaults;
    EXPECT_EQ(defaults.getGameType(), 1);
    EXPECT_EQ(defaults.dayCycleStopTime, 5000);
    EXPECT_FALSE(defaults.getSpawnMobs());
}

// For game type 1 the stored keys count, and a missing one falls back to 5000 or false. For game
// type 0 they are overridden: a stored 1234 still reads as -1, and a mobs byte of 0 still reads as
// true.
TEST(LevelDataTest, TaggedFormReadsBackByTheGameTypeRules) {
    // (name, game type, stop time key, spawnMobs tag, expected stop time, expected mobs)
    struct Row {
        const char* name;
        int gameType;
        bool stopKey;
        int stopValue;
        int mobsTag; // -1: none, -2: an int tag instead of a byte
        int stopTime;
        bool mobs;
    };
    const Row rows[] = {
        {"creative keeps its stop time", 1, true, 1234, 1, 1234, true},
        {"creative without the key stands at 5000", 1, false, 0, -1, 5000, false},
        {"creative mobs stored as 7 read true", 1, true, 10, 7, 10, true},
        {"creative mobs stored as 0 read false", 1, true, 10, 0, 10, false},
        {"creative mobs of another tag type read false", 1, true, 10, -2, 10, false},
        {"survival always runs the day with mobs", 0, true, 1234, 0, -1, true},
        {"survival without any key", 0, false, 0, -1, -1, true},
    };
    for (const Row& r : rows) {
        CompoundTag root;
        root.putInt("GameType", r.gameType);
        if (r.stopKey) root.putInt("dayCycleStopTime", r.stopValue);
        if (r.mobsTag >= 0) root.putByte("spawnMobs", (signed char)r.mobsTag);
        // The int tag holds 1, so a reader that ignored the tag type would report true. The
        // expected false shows that only a byte tag counts.
        if (r.mobsTag == -2) root.putInt("spawnMobs", 1);
        // Starts with the creative defaults, so the survival rows also prove that reading moves
        // the stop time from 5000 to -1 and turns mobs on.
        LevelData d;
        d.getTagData(&root);
        EXPECT_EQ(d.dayCycleStopTime, r.stopTime) << r.name;
        EXPECT_EQ(d.getSpawnMobs(), r.mobs) << r.name;
    }
}

// The tags hold 64 bits and the fields 32. 2^32 + 5 loses its upper half and leaves 5, while 2^31
// sets just the sign bit and becomes -2147483648; nothing is clamped.
TEST(LevelDataTest, LongFieldsKeepTheirLow32Bits) {
    struct Row {
        const char* name;
        long long stored;
        int expected;
    };
    const Row rows[] = {
        {"negative", -17, -17},
        {"2^32 + 5", (1LL << 32) + 5, 5},
        {"2^31 wraps to the lowest int", 1LL << 31, INT32_MIN},
        {"plain", 123456, 123456},
    };
    for (const Row& r : rows) {
        CompoundTag root;
        root.putLong("RandomSeed", r.stored);
        root.putLong("Time", r.stored);
        root.putLong("LastPlayed", r.stored);
        root.putLong("SizeOnDisk", r.stored);
        LevelData d;
        d.getTagData(&root);
        EXPECT_EQ(d.getSeed(), r.expected) << r.name;
        EXPECT_EQ(d.getTime(), r.expected) << r.name;
        EXPECT_EQ(d.getLastPlayed(), r.expected) << r.name;
        EXPECT_EQ(d.getSizeOnDisk(), r.expected) << r.name;
    }
    // A seed written by the data itself is a sign-extended long.
    LevelData negative(LevelSettings(-5, 0), "n", 1);
    auto root = own(negative.createTag());
    // Widening without the sign would give 4294967291 here instead of -5.
    EXPECT_EQ(root->getLong("RandomSeed"), -5LL);
}

// A tag of the wrong type counts as missing: numbers read 0 and strings read empty, with no
// conversion between types.
TEST(LevelDataTest, MissingOrMistypedTagsReadAsZeroOrEmpty) {
    CompoundTag root;
    root.putString("GameType", "creative");
    root.putInt("RandomSeed", 99); // an int where a long belongs
    root.putInt("LevelName", 3);
    LevelData d;
    // Set to nonzero values first, so the zeros below show that missing spawn keys overwrite the
    // old position instead of keeping it or restoring the default height of 64.
    d.setSpawn(1, 2, 3);
    d.getTagData(&root);
    EXPECT_EQ(d.getGameType(), 0);
    EXPECT_EQ(d.getSeed(), 0);
    EXPECT_EQ(d.getLevelName(), "");
    EXPECT_EQ(d.getXSpawn(), 0);
    EXPECT_EQ(d.getYSpawn(), 0);
    // A null root changes nothing.
    d.setSeed(8);
    // An empty root would have reset the seed to 0; the surviving 8 tells a null root from an
    // empty one.
    d.getTagData(nullptr);
    EXPECT_EQ(d.getSeed(), 8);
}

TEST(LevelDataTest, WritingStampsTheMomentButKeepsTheField) {
    LevelData d(LevelSettings(3, 1), "w", 1);
    CompoundTag source;
    source.putLong("LastPlayed", 1000);
    source.putInt("GameType", 1);
    d.getTagData(&source);
    ASSERT_EQ(d.getLastPlayed(), 1000);
    // The clock may tick while the tag is being built, so the written time is checked against a
    // reading on either side and not against one exact value.
    const int before = getEpochTimeS();
    auto root = own(d.createTag());
    const int after = getEpochTimeS();
    EXPECT_GE(root->getLong("LastPlayed"), before);
    EXPECT_LE(root->getLong("LastPlayed"), after);
    EXPECT_EQ(d.getLastPlayed(), 1000);
    EXPECT_EQ(root->getInt("Platform"), 2);
    EXPECT_FALSE(root->contains("dimension"));
}

TEST(LevelDataTest, ThePlayerTagTravelsOnlyWhenThereIsOne) {
    LevelData d;
    std::vector<Player*> none;
    EXPECT_FALSE(own(d.createTag(none))->contains("Player")) << "no players";
    EXPECT_FALSE(own(d.createTag())->contains("Player")) << "no held tag";
    // This list is not empty, so checking its size is not enough: createTag also has to look at
    // the first pointer.
    std::vector<Player*> nullFirst{nullptr};
    EXPECT_FALSE(own(d.createTag(nullFirst))->contains("Player")) << "a null first player";

    // Handed to d as a raw pointer and not deleted here. The pointer is compared once below,
    // before another read replaces the held tag, and must not be used after that.
    auto held = new CompoundTag();
    held->putInt("Health", 17);
    d.setLoadedPlayerTag(held);
    auto written = own(d.createTag());
    ASSERT_TRUE(written->contains("Player", Tag::TAG_Compound));
    EXPECT_EQ(written->getCompound("Player")->getInt("Health"), 17);
    // The written tree owns its children, so sharing the pointer would leave d with a dangling tag
    // once written is destroyed.
    EXPECT_NE(written->getCompound("Player"), held) << "written as a copy";

    // Reading a root without "Player" keeps the held tag; with one replaces it.
    CompoundTag plain;
    d.getTagData(&plain);
    ASSERT_NE(d.getLoadedPlayerTag(), nullptr);
    EXPECT_EQ(d.getLoadedPlayerTag()->getInt("Health"), 17);
    CompoundTag withPlayer;
    auto other = std::make_unique<CompoundTag>();
    other->putInt("Health", 3);
    withPlayer.put("Player", std::move(other));
    d.getTagData(&withPlayer);
    EXPECT_EQ(d.getLoadedPlayerTag()->getInt("Health"), 3);
    // A "Player" of another type is no player.
    CompoundTag wrongType;
    wrongType.putInt("Player", 5);
    d.getTagData(&wrongType);
    // Still 3, so a mistyped tag neither clears nor replaces the held one.
    EXPECT_EQ(d.getLoadedPlayerTag()->getInt("Health"), 3);

    d.setPlayerTag(nullptr);
    EXPECT_EQ(d.getLoadedPlayerTag(), nullptr);
}

// Construction and assignment both copy the player tag deeply, but neither takes over the size on
// disk: a new copy starts at 0, and an assigned object keeps what it had.
TEST(LevelDataTest, CopiesHoldIndependentPlayerTagsAndDropTheSizeOnDisk) {
    auto original = std::make_unique<LevelData>(LevelSettings(9, 1), "copied", 1);
    auto tag = new CompoundTag();
    tag->putInt("Score", 5);
    original->setLoadedPlayerTag(tag);
    original->setSizeOnDisk(4096);
    original->setTime(77);

    LevelData copy(*original);
    EXPECT_EQ(copy.getSizeOnDisk(), 0);
    EXPECT_EQ(copy.getTime(), 77);
    EXPECT_EQ(copy.getLevelName(), "copied");
    LevelData assigned;
    // 12 differs from the source's 4096 and from 0, so the check below can tell keeping from
    // copying and from resetting.
    assigned.setSizeOnDisk(12);
    assigned = *original;
    EXPECT_EQ(assigned.getSizeOnDisk(), 12) << "an assignment keeps its own size";

    original->getLoadedPlayerTag()->putInt("Score", 6);
    EXPECT_EQ(copy.getLoadedPlayerTag()->getInt("Score"), 5);
    // With the original gone, a copy that merely shared its tag would now read freed memory.
    original.reset();
    ASSERT_NE(copy.getLoadedPlayerTag(), nullptr);
    EXPECT_EQ(copy.getLoadedPlayerTag()->getInt("Score"), 5);
    EXPECT_EQ(assigned.getLoadedPlayerTag()->getInt("Score"), 5);
}

// Six four-byte numbers fill bytes 0 to 23, the last played time takes 24 to 27, and the name
// follows as a two-byte length and its characters: 24 + 4 + 2 + 3 = 33 bytes.
TEST(LevelDataTest, TheVersionOneRecordIsBigEndianWithTheNameLast) {
    LevelData d;
    // Four different bytes make the byte order visible; a little-endian record would begin with 4,
    // 3, 2, 1.
    d.setSeed(0x01020304);
    d.setSpawn(5, 6, 7);
    d.setTime(8);
    d.setSizeOnDisk(9);
    d.setLevelName("abc");
    BitStream stream;
    const int before = getEpochTimeS();
    d.v1_write(stream);
    ASSERT_EQ(stream.getNumberOfBytesUsed(), 33u);
    const unsigned char* b = stream.getData();
    const std::vector<unsigned char> head(b, b + 24);
    const std::vector<unsigned char> expectedHead = {1, 2, 3, 4, 0, 0, 0, 5, 0, 0, 0, 6,
                                                     0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9};
    EXPECT_EQ(head, expectedHead);
    const int stamped = b[24] << 24 | b[25] << 16 | b[26] << 8 | b[27];
    EXPECT_GE(stamped, before);
    const std::vector<unsigned char> tail(b + 28, b + 33);
    EXPECT_EQ(tail, (std::vector<unsigned char>{0x00, 0x03, 0x61, 0x62, 0x63}));

    LevelData back;
    // The default is 1, so a 0 that survives the read proves v1_read leaves this field alone.
    back.setGameType(0);
    stream.resetReadPointer();
    back.v1_read(stream, 1);
    // The version comes from the argument, as the 33 bytes have no place for it.
    EXPECT_EQ(back.getStorageVersion(), 1);
    EXPECT_EQ(back.getSeed(), 0x01020304);
    EXPECT_EQ(back.getZSpawn(), 7);
    EXPECT_EQ(back.getSizeOnDisk(), 9);
    EXPECT_EQ(back.getLastPlayed(), stamped);
    EXPECT_EQ(back.getLevelName(), "abc");
    EXPECT_EQ(back.getGameType(), 0) << "fields the record lacks stay";
}

TEST(LevelDataTest, AShortVersionOneRecordKeepsWhatItDoesNotCover) {
    // seed and x spawn only, then half a number.
    const unsigned char bytes[] = {0, 0, 0, 42, 0, 0, 0, 11, 0, 0};
    BitStream stream(bytes, sizeof bytes);
    LevelData d;
    d.setLevelName("kept?");
    d.v1_read(stream, 1);
    EXPECT_EQ(d.getSeed(), 42);
    EXPECT_EQ(d.getXSpawn(), 11);
    // Two of the four bytes for y are present, but a partial number is not used: y keeps its
    // default of 64.
    EXPECT_EQ(d.getYSpawn(), 64);
    EXPECT_EQ(d.getZSpawn(), 128);
    EXPECT_EQ(d.getLevelName(), "") << "a name that cannot be read is empty";

    // A name length promising more bytes than there are.
    const unsigned char cut[] = {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5,
                                 0, 0, 0, 6, 0, 0, 0, 7, 0, 9, 'a', 'b'};
    BitStream cutStream(cut, sizeof cut);
    LevelData e;
    e.v1_read(cutStream, 1);
    EXPECT_EQ(e.getLastPlayed(), 7);
    // The length says 9 and two characters remain; the result is empty, not "ab".
    EXPECT_EQ(e.getLevelName(), "");
}

} // namespace
