/*
 * Checks the files of a saved world byte by byte and through freshly opened storage objects.
 * Helpers build level.dat and player.dat images by hand, so the reader also meets bytes that its
 * own writer did not make. Tests of a single file call the static functions of
 * ExternalFileLevelStorage on the folder, while tests of opening, saving and upgrading go through
 * openStorage and openLevel. Where both objects are used, the storage is declared before the level
 * and so is destroyed after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "nbt/CompoundTag.h"
#include "util/BitStream.h"
#include "util/RakDataOutput.h"
#include "util/Clock.h"
#include "world/level/storage/ChunkRecord.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/RegionFile.h"
#include "world/support/StorageWorld.h"
#include "world/support/TestIds.h"

namespace {

using testworld::fileBytes;
using testworld::FlatStorageTest;
using testworld::le32At;
using testworld::putLE32;

namespace fs = std::filesystem;

// A level.dat of the tagged form holding these tags.
std::string taggedLevelFile(const std::string& name, int seed, int storageVersion,
                            int lastPlayed = 0) {
    // The leading 2 marks the tagged form of the file, while StorageVersion is a tag inside the
    // payload. The two are independent, so a tagged file can describe a world of storage version 0
    // or 1, which the upgrade tests need.
    CompoundTag root;
    root.putString("LevelName", name);
    root.putLong("RandomSeed", seed);
    root.putInt("GameType", 0);
    root.putInt("StorageVersion", storageVersion);
    root.putLong("LastPlayed", lastPlayed);
    BitStream stream;
    RakDataOutput out(&stream);
    Tag::writeNamedTag(&root, &out);
    std::string file;
    putLE32(file, 2);
    // The length counts the payload alone, without the eight header bytes. The tag is written to
    // the stream first because its size is not known before that.
    putLE32(file, (uint32_t)stream.getNumberOfBytesUsed());
    file.append((const char*)stream.getData(), stream.getNumberOfBytesUsed());
    return file;
}

// Gives a string the way the tags store it: two length bytes, low byte first, then the characters
// without a terminator. named("Ab") is 02 00 41 62. The high length byte is fixed at zero, so s
// must be shorter than 256 bytes.
std::string named(const std::string& s) {
    std::string out;
    out += (char)(uint8_t)s.size();
    out += '\0';
    return out + s;
}

class LevelFileTest : public FlatStorageTest {
protected:
    // The static functions are called without opening a storage first, so the folder has to exist
    // before a test writes into it.
    void SetUp() override {
        FlatStorageTest::SetUp();
        fs::create_directories(folder);
    }

    // A failed read is recorded without ending the test, because ASSERT_TRUE cannot be used in a
    // function that returns a value.
    LevelData readBack() {
        LevelData d;
        EXPECT_TRUE(ExternalFileLevelStorage::readLevelData(folder, d));
        return d;
    }

    // The names come out in the order of the loop, so the expected lists must use that order too.
    // level.dat_new and level.dat.tmp are looked for so that a leftover of a save makes the
    // comparison fail.
    std::vector<std::string> levelFiles() const {
        std::vector<std::string> present;
        for (const char* name : {"level.dat", "level.dat_new", "level.dat_old", "level.dat.tmp"}) {
            if (has(name)) present.push_back(name);
        }
        return present;
    }
};

TEST_F(LevelFileTest, LevelDatIsTheVersionTheLengthAndTheTaggedPayload) {
    // The negative seed shows the sign carried into the upper half of a 64-bit tag, and the three
    // different spawn values would reveal swapped fields.
    LevelData d(LevelSettings(-2, 1), "Ab", 1);
    d.setSpawn(1, 2, 3);
    d.setTime(40);
    d.setStopTime(99);
    d.setSpawnMobs(true);
    ASSERT_TRUE(ExternalFileLevelStorage::saveLevelData(folder, d, nullptr));
    const std::vector<uint8_t> bytes = fileBytes(file("level.dat"));
    // This has to be an ASSERT, since both header reads and substr(8) need at least eight bytes.
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(le32At(bytes, 0), 2u);
    EXPECT_EQ(le32At(bytes, 4), bytes.size() - 8);

    // The payload, children in the byte order of their names.
    const std::string s(bytes.begin(), bytes.end());
    // The name takes 2 length bytes and 10 characters, so its value starts 12 bytes after the
    // match. If the name is absent, npos + 12 wraps around to 11, and the ASSERT stops the test
    // before that offset is read.
    const size_t lastPlayedAt = s.find(named("LastPlayed")) + 12;
    ASSERT_NE(s.find(named("LastPlayed")), std::string::npos);
    const uint32_t stamped = le32At(bytes, lastPlayedAt);
    // Saving stamps the current time, so the value cannot be known beforehand. It has to lie
    // within five seconds of the clock and then goes into the expected bytes as it was read.
    EXPECT_NEAR((double)stamped, (double)getEpochTimeS(), 5.0);

    auto i32 = [](uint32_t v) { std::string o; putLE32(o, v); return o; };
    // A 64-bit value is its low word and then its high word: -2 becomes FE followed by seven bytes
    // FF. Only the low word of the time stamp was read, so its high word is expected to be zero.
    auto i64 = [&](long long v) { return i32((uint32_t)v) + i32((uint32_t)((unsigned long long)v >> 32)); };
    std::string expected;
    // The root is a compound with an empty name. Each child after it is a type byte, a name and a
    // value.
    expected += '\x0a' + named("");
    expected += '\x03' + named("GameType") + i32(1);
    expected += '\x04' + named("LastPlayed") + i64(stamped);
    // A string value has the same length prefix as a name, hence the second call of named.
    expected += '\x08' + named("LevelName") + named("Ab");
    // The test sets no Platform, SizeOnDisk or StorageVersion, so their expected values are what a
    // save writes without being told.
    expected += '\x03' + named("Platform") + i32(2);
    expected += '\x04' + named("RandomSeed") + i64(-2);
    expected += '\x04' + named("SizeOnDisk") + i64(0);
    expected += '\x03' + named("SpawnX") + i32(1);
    expected += '\x03' + named("SpawnY") + i32(2);
    expected += '\x03' + named("SpawnZ") + i32(3);
    expected += '\x03' + named("StorageVersion") + i32(2);
    expected += '\x04' + named("Time") + i64(40);
    // In byte order capitals come before small letters, which puts the last two names behind Time.
    expected += '\x03' + named("dayCycleStopTime") + i32(99);
    expected += '\x01' + named("spawnMobs") + '\x01';
    // A zero byte closes the root compound. Appending it as a single char keeps it, where a string
    // literal would end at it.
    expected += '\0';
    EXPECT_EQ(s.substr(8), expected);
}

TEST_F(LevelFileTest, SavesRotateThroughTheNewAndOldFiles) {
    LevelData d(LevelSettings(5, 1), "first", 1);
    ASSERT_TRUE(ExternalFileLevelStorage::saveLevelData(folder, d, nullptr));
    EXPECT_EQ(levelFiles(), std::vector<std::string>{"level.dat"});
    const std::string first = readFile(file("level.dat"));

    d.setLevelName("second");
    ASSERT_TRUE(ExternalFileLevelStorage::saveLevelData(folder, d, nullptr));
    EXPECT_EQ(levelFiles(), (std::vector<std::string>{"level.dat", "level.dat_old"}));
    // The old file must equal the former level.dat byte for byte, so it is the earlier save itself
    // and not a new one.
    EXPECT_EQ(readFile(file("level.dat_old")), first);
    EXPECT_EQ(readBack().getLevelName(), "second");

    d.setLevelName("third");
    ASSERT_TRUE(ExternalFileLevelStorage::saveLevelData(folder, d, nullptr));
    // From the third save on, a level.dat_old is already there and has to give way, and still only
    // two files remain.
    EXPECT_EQ(levelFiles(), (std::vector<std::string>{"level.dat", "level.dat_old"}));
    EXPECT_EQ(readBack().getLevelName(), "third");

    // A folder that cannot take the new file leaves the old one alone.
    LevelData e;
    EXPECT_FALSE(ExternalFileLevelStorage::saveLevelData(folder + "/missing", e, nullptr));
}

TEST_F(LevelFileTest, ReadingFallsBackUntilAFileParses) {
    // Each readable file has its own level name, so the name that comes back tells which file was
    // used.
    const std::string good = taggedLevelFile("current", 1, 2);
    const std::string old = taggedLevelFile("previous", 2, 2);
    const std::string next = taggedLevelFile("next", 3, 2);
    const std::string garbage = "\x02\x00\x00\x00\x40\x00\x00\x00short";
    const std::string badTag = std::string("\x02\x00\x00\x00\x03\x00\x00\x00", 8) + "\x63\x00\x00";
    // The three file fields are keys for content(): nullptr means the file is not created, and ""
    // means it is created empty. parsed and levelName are the expected results.
    struct Row {
        const char* name;
        const char* current;
        const char* previous;
        const char* upcoming;
        bool parsed;
        const char* levelName;
    };
    // The rows fix the order level.dat, level.dat_old, level.dat_new. After a crash between the
    // renames the old file wins over the next one, which counts only when neither of the others
    // can be read.
    const Row rows[] = {
        {"the current file", "good", "old", nullptr, true, "current"},
        {"no level.dat", nullptr, "old", nullptr, true, "previous"},
        {"an empty level.dat", "", "old", nullptr, true, "previous"},
        {"a level.dat cut short", "garbage", "old", nullptr, true, "previous"},
        {"a payload that is no tag", "badTag", "old", nullptr, true, "previous"},
        {"a crash between the renames", nullptr, "old", "next", true, "previous"},
        {"only the next file", nullptr, nullptr, "next", true, "next"},
        {"both damaged, the next one good", "garbage", "", "next", true, "next"},
        {"nothing parses", "garbage", "", nullptr, false, ""},
    };
    auto content = [&](const char* which) -> std::string {
        const std::string w = which;
        if (w == "good") return good;
        if (w == "old") return old;
        if (w == "next") return next;
        if (w == "garbage") return garbage;
        if (w == "badTag") return badTag;
        // A key that stands for no prepared content is returned as it is, which turns "" into an
        // empty file.
        return w;
    };
    for (const Row& r : rows) {
        // A file left by an earlier row would be one more fallback and could hide a failure, so
        // each row starts with an empty folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (r.current) writeFile(file("level.dat"), content(r.current));
        if (r.previous) writeFile(file("level.dat_old"), content(r.previous));
        if (r.upcoming) writeFile(file("level.dat_new"), content(r.upcoming));
        LevelData d;
        // Starts as true, so the row in which nothing parses passes only if the reader sets it to
        // false.
        bool parsed = true;
        ::testing::internal::CaptureStderr();
        // The return value says that a level file was there, and parsed says whether one could be
        // read. The last row gives true with parsed false and an empty name, while a folder
        // without level files gives false.
        EXPECT_TRUE(ExternalFileLevelStorage::readLevelData(folder, d, &parsed)) << r.name;
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(parsed, r.parsed) << r.name;
        EXPECT_EQ(d.getLevelName(), r.levelName) << r.name;
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
    LevelData none;
    EXPECT_FALSE(ExternalFileLevelStorage::readLevelData(folder, none)) << "no level files";
}

TEST_F(LevelFileTest, AWorldWhoseLevelFilesAllFailIsNeitherOpenedNorWrittenOver) {
    writeFile(file("level.dat"), "\x02\x00\x00\x00\x40\x00\x00\x00short");
    const std::string before = readFile(file("level.dat"));
    ::testing::internal::CaptureStderr();
    auto storage = openStorage();
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(storage->isUsable());
    EXPECT_EQ(storage->prepareLevel(nullptr), nullptr);
    LevelData d;
    // The test takes no result from the two saves and judges them by the folder: level.dat keeps
    // its bytes, and neither chunks.dat nor level.dat_old appears.
    storage->saveLevelData(d);
    LevelChunk chunk(nullptr, 0, 0);
    storage->save(nullptr, &chunk);
    EXPECT_EQ(readFile(file("level.dat")), before);
    EXPECT_FALSE(has("chunks.dat"));
    EXPECT_FALSE(has("level.dat_old"));
}

TEST_F(LevelFileTest, AVersionOneLevelFileIsReadAsARecordAndRewrittenTagged) {
    LevelData old;
    old.setSeed(4242);
    old.setLevelName("ancient");
    // Storage version 1 makes writeLevelData use the older form, whose first word is 1 instead of
    // 2.
    old.setStorageVersion(1);
    ASSERT_TRUE(ExternalFileLevelStorage::writeLevelData(file("level.dat"), old, nullptr));
    EXPECT_EQ(le32At(fileBytes(file("level.dat")), 0), 1u);
    // The sum is 37 bytes: seven four-byte fields, a two-byte name length and the 7 letters of
    // "ancient". Another name length changes it.
    EXPECT_EQ(le32At(fileBytes(file("level.dat")), 4), 4u * 7 + 2 + 7);

    auto storage = openStorage();
    ASSERT_TRUE(storage->isUsable());
    LevelData* data = storage->prepareLevel(nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getSeed(), 4242);
    EXPECT_EQ(data->getLevelName(), "ancient");
    // The getters above show the data in memory only. The file is read again to show that it has
    // the tagged form by the time prepareLevel has returned.
    EXPECT_EQ(le32At(fileBytes(file("level.dat")), 0), 2u) << "rewritten when opened";
    EXPECT_EQ(readBack().getSeed(), 4242);
    EXPECT_EQ(storage->getStorageVersion(), 2);
}

// The legacy player file: version, length, then the 44-byte record.
std::string playerDat(int version, float x, float y, float z, int length = 44, int bytes = 44) {
    // length is what the header claims and bytes is how much of the record follows, so a caller
    // can make the two disagree. The position lies at offsets 0, 4 and 8 and the rotation at 24.
    std::string f;
    putLE32(f, (uint32_t)version);
    putLE32(f, (uint32_t)length);
    std::string record(44, '\0');
    auto putFloat = [&](size_t at, float v) {
        uint32_t bits;
        // Copying the bits keeps every float as it is, so a NaN reaches the file too.
        std::memcpy(&bits, &v, 4);
        std::string b;
        putLE32(b, bits);
        // Four bytes replace four, which keeps the record at 44 bytes and the later offsets valid.
        record.replace(at, 4, b);
    };
    putFloat(0, x);
    putFloat(4, y);
    putFloat(8, z);
    putFloat(24, 90.0f);
    record[36] = 20; // burning ticks
    record[38] = 44; // air
    record[40] = 1;  // on the ground
    return f + record.substr(0, (size_t)bytes);
}

TEST_F(LevelFileTest, TheLegacyPlayerFileIsClampedIntoTheWorld) {
    struct Row {
        const char* name;
        std::string file;
        int version; // expected playerDataVersion
        float x, y, z;
    };
    // x and z are held within 0.5 to 255.5, so -3 becomes 0.5 and 300 becomes 255.5. A y below 0
    // becomes 64, not 0, and NaN ends as 0.5 in x and 64 in y. Version 2, a length of 40 before 44
    // bytes and a header of three bytes all leave playerDataVersion at -1. A record of 12 bytes is
    // accepted when its length says 12 too.
    const Row rows[] = {
        {"inside", playerDat(1, 10, 70, 20), 1, 10, 70, 20},
        {"x below 0.5", playerDat(1, -3, 70, 20), 1, 0.5f, 70, 20},
        {"z above 255.5", playerDat(1, 10, 70, 300), 1, 10, 70, 255.5f},
        {"y below 0", playerDat(1, 10, -1, 20), 1, 10, 64, 20},
        {"not a number", playerDat(1, NAN, NAN, 20), 1, 0.5f, 64, 20},
        {"version 2", playerDat(2, 10, 70, 20), -1, 0, 0, 0},
        {"length not what follows", playerDat(1, 10, 70, 20, 40), -1, 0, 0, 0},
        {"a short record that says so", playerDat(1, 10, 70, 20, 12, 12), 1, 10, 70, 20},
        {"header cut short", std::string("\x01\x00\x00", 3), -1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        writeFile(file("player.dat"), r.file);
        LevelData d;
        ExternalFileLevelStorage::readPlayerData(file("player.dat"), d);
        EXPECT_EQ(d.playerDataVersion, r.version) << r.name;
        // The zeros in the refused rows are fillers, so no position is compared for them.
        if (r.version != 1) continue;
        EXPECT_FLOAT_EQ(d.playerData.x, r.x) << r.name;
        EXPECT_FLOAT_EQ(d.playerData.y, r.y) << r.name;
        EXPECT_FLOAT_EQ(d.playerData.z, r.z) << r.name;
    }
    writeFile(file("player.dat"), playerDat(1, 10, 70, 20));
    LevelData d;
    ExternalFileLevelStorage::readPlayerData(file("player.dat"), d);
    EXPECT_FLOAT_EQ(d.playerData.yRot, 90.0f);
    EXPECT_EQ(d.playerData.onFire, 20);
    EXPECT_EQ(d.playerData.airSupply, 44);
    EXPECT_TRUE(d.playerData.onGround);
}

TEST(PlayerFileNameTest, NamesBecomeSafeReversibleFileNames) {
    const std::string tooLong(201, 'a');
    // Letters are lowered, so the three spellings of Alex share one file. Digits, underscore and
    // hyphen stay, and the other characters become a percent sign and two capital hex digits. Dots
    // and slashes are among these, so "../../x/level" remains a single file name under /p. An
    // empty name and one of 201 characters give an empty path.
    const std::pair<std::string, std::string> rows[] = {
        {"Alex", "/p/alex.dat"},
        {"alex", "/p/alex.dat"},
        {"ALEX", "/p/alex.dat"},
        {"snake_case-1", "/p/snake_case-1.dat"},
        {"../../x/level", "/p/%2E%2E%2F%2E%2E%2Fx%2Flevel.dat"},
        {"A/B", "/p/a%2Fb.dat"},
        {"..", "/p/%2E%2E.dat"},
        {"%41", "/p/%2541.dat"},
        {"a b\\c", "/p/a%20b%5Cc.dat"},
        {"", ""},
        {tooLong, ""},
    };
    for (const auto& [name, path] : rows) {
        EXPECT_EQ(ExternalFileLevelStorage::playerFilePath("/p", name), path) << name;
    }
    // The percent sign is itself escaped to %25. Left alone, "%41" would look like the escape of
    // "A", and the two names could not be told apart.
    EXPECT_NE(ExternalFileLevelStorage::playerFilePath("/p", "%41"),
              ExternalFileLevelStorage::playerFilePath("/p", "A"));
}

class ChunkFileTest : public FlatStorageTest {};

TEST_F(ChunkFileTest, ANewWorldsChunkFileHasTheKnownShape) {
    auto storage = openStorage();
    auto level = openLevel(storage.get());
    loadAllChunks(*level);
    cacheOf(*level)->saveAll(false);
    const std::vector<uint8_t> bytes = fileBytes(file("chunks.dat"));
    // One sector of 4096 bytes for the table and 256 records of 21 sectors each: 4096 + 256 * 21 *
    // 4096 = 22024192.
    ASSERT_EQ(bytes.size(), 22024192u);
    // An entry holds the first sector above its low byte and the sector count in it: 277 is 1 *
    // 256 + 21. Byte 1980 is entry 495, which is chunk 15,15, and its sector 0x14EC is 5356, or 1
    // + 21 * 255.
    EXPECT_EQ(le32At(bytes, 0), 277u);
    EXPECT_EQ(le32At(bytes, 1980), 0x0014EC15u);
    for (int z = 0; z < 16; z++) {
        for (int x = 0; x < 16; x++) {
            // The table has 32 entries to a row although the world is 16 chunks wide, so the entry
            // is found with z * 32 while the sectors are counted with z * 16.
            const uint32_t entry = le32At(bytes, (size_t)(x + z * 32) * 4);
            ASSERT_EQ(entry & 0xff, 21u) << x << "," << z;
            EXPECT_EQ(entry >> 8, 1u + 21u * (uint32_t)(z * 16 + x)) << x << "," << z;
            // The first word of a record is its length. 82180 bytes do not fit into 20 sectors,
            // which hold 81920, so 21 are taken.
            EXPECT_EQ(le32At(bytes, (size_t)(entry >> 8) * 4096), 82180u) << x << "," << z;
        }
    }
    // Saving everything again moves every record (a record is never
    // rewritten where it lies) with the same content; a save is put in
    // place whole, so the file grows by the room of every record once, then
    // stays that size.
    const size_t room = (size_t)256 * 21 * 4096;
    for (int save = 0; save < 2; save++) {
        cacheOf(*level)->saveAll(false);
        const std::vector<uint8_t> again = fileBytes(file("chunks.dat"));
        // Both turns are measured against the first file: 22024192 + 22020096 = 44044288. The
        // second turn therefore has to reuse sectors that the first one freed.
        ASSERT_EQ(again.size(), bytes.size() + room) << "save " << save;
        for (int z = 0; z < 16; z++) {
            for (int x = 0; x < 16; x++) {
                const size_t at = (size_t)(x + z * 32) * 4;
                const uint32_t before = le32At(bytes, at);
                const uint32_t entry = le32At(again, at);
                ASSERT_EQ(entry & 0xff, 21u) << x << "," << z;
                // before comes from the first file in both turns. In the second turn a record may
                // lie in its first place again, so a changed entry is demanded only once.
                if (save == 0) {
                    EXPECT_NE(entry, before) << x << "," << z;
                }
                const size_t from = (size_t)(before >> 8) * 4096;
                const size_t to = (size_t)(entry >> 8) * 4096;
                // Compares the length word and the content, but not the unused 3836 bytes at the
                // end of the last sector.
                ASSERT_TRUE(std::equal(bytes.begin() + (long)from,
                                       bytes.begin() + (long)(from + 82180), again.begin() + (long)to))
                    << x << "," << z;
            }
        }
    }
}

// Disk room set aside for a first save is what its records fill, and saves
// that rewrite records set none aside: the file takes no more of the disk
// than its length, however often the world is saved.
TEST_F(ChunkFileTest, SavesSetNoDiskRoomAsideBeyondTheFile) {
    auto storage = openStorage();
    auto level = openLevel(storage.get());
    loadAllChunks(*level);
    // The first turn is a first save and the other two rewrite records, so both cases are
    // measured.
    for (int save = 0; save < 3; save++) {
        cacheOf(*level)->saveAll(false);
        struct stat st {};
        ASSERT_EQ(0, ::stat(file("chunks.dat").c_str(), &st));
        // A block of slack for the file system's own rounding.
        EXPECT_LE((long long)st.st_blocks * 512, (long long)st.st_size + 65536) << "save " << save;
    }
}

TEST_F(ChunkFileTest, ChunksComeBackFromTheFileInsteadOfTheGenerator) {
    {
        // The storage and the level live in a scope of their own, so both are gone before the
        // files are opened again.
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        // A new world is saved whole, then as it changes.
        cacheOf(*level)->saveAll(false);
        // 20 / 16 and 30 / 16 are both 1, so the changed cell lies in chunk 1,1, whose unsaved
        // flag is watched.
        level->setTile(20, 70, 30, testworld::STONE, 3);
        level->setData(20, 70, 30, 9, 3);
        EXPECT_TRUE(level->getChunk(1, 1)->unsaved);
        cacheOf(*level)->saveAll(true);
        EXPECT_FALSE(level->getChunk(1, 1)->unsaved) << "cleared once written";
        level->saveLevelData();
    }
    // Making the first world raised this counter. After the reset, a count above zero means that a
    // chunk was not taken from the file.
    gen.made = 0;
    auto storage = openStorage();
    auto level = openLevel(storage.get());
    loadAllChunks(*level);
    EXPECT_EQ(gen.made, 0) << "every chunk was read";
    EXPECT_EQ(level->getTile(20, 70, 30), testworld::STONE);
    EXPECT_EQ(level->getData(20, 70, 30), 9);
    EXPECT_TRUE(level->getChunk(1, 1)->fromStorage);
    EXPECT_FALSE(level->getChunk(1, 1)->unsaved);
}

// A world of an older storage version: its level data and one chunk record.
class OldWorldTest : public FlatStorageTest {
protected:
    // The version goes into level.dat only and the record is stored as given, so the caller must
    // pass a layout that fits the version. A failed ASSERT leaves just this helper, not the
    // calling test.
    void makeOldWorld(int version, const std::vector<uint8_t>& record) {
        fs::create_directories(folder);
        writeFile(file("level.dat"), taggedLevelFile("old", 6, version));
        RegionFile region(folder);
        ASSERT_TRUE(region.open());
        ASSERT_TRUE(region.writeChunk(1, 1, record.data(), record.size()));
    }
    // Uses a RegionFile of its own, so the answer comes from the disk and not from the storage
    // under test. A chunk without a record gives -1.
    int recordSize(int x, int z) {
        RegionFile region(folder);
        std::vector<uint8_t> payload;
        EXPECT_TRUE(region.open());
        return region.readChunk(x, z, payload) ? (int)payload.size() : -1;
    }
};

TEST_F(OldWorldTest, OpeningRewritesEveryRecordBeforeTheNewVersionIsWritten) {
    // (version, payload size, the id at cell 0 in the file, its data nibble afterwards)
    struct Row {
        int version;
        size_t size;
        uint8_t id;
        int expectedId;
        int expectedData;
    };
    // The version 0 row keeps id 1 and its data 5. The version 1 row turns id 108 with data 0 into
    // id 35 with data 8.
    const Row rows[] = {
        {0, ChunkRecord::PAYLOAD_V0, 1, 1, 5},
        {1, ChunkRecord::PAYLOAD, 108, 35, 8},
    };
    for (const Row& r : rows) {
        fs::remove_all(folder);
        std::vector<uint8_t> record(r.size, 0);
        record[0] = r.id;
        // The data nibbles of a version 0 record begin at offset IDS, and cell 0 is the low half
        // of the first byte.
        if (r.version == 0) record[ChunkRecord::IDS] = 5;
        makeOldWorld(r.version, record);

        auto storage = openStorage();
        ASSERT_TRUE(storage->isUsable()) << r.version;
        EXPECT_EQ(storage->getStorageVersion(), 2) << r.version;
        // A version 1 record has this size before opening too, so in that row only the id and the
        // nibble below prove the conversion.
        EXPECT_EQ(recordSize(1, 1), (int)ChunkRecord::PAYLOAD) << r.version;
        LevelData d;
        ASSERT_TRUE(ExternalFileLevelStorage::readLevelData(folder, d));
        EXPECT_EQ(d.getStorageVersion(), 2) << r.version;
        EXPECT_EQ(d.getLevelName(), "old") << r.version;
        EXPECT_FALSE(has("chunks.dat_new")) << r.version;

        RegionFile region(folder);
        std::vector<uint8_t> payload;
        ASSERT_TRUE(region.open());
        ASSERT_TRUE(region.readChunk(1, 1, payload));
        EXPECT_EQ(payload[0], r.expectedId) << r.version;
        EXPECT_EQ(payload[ChunkRecord::IDS] & 15, r.expectedData) << r.version;
    }
}

TEST_F(OldWorldTest, AnInterruptedUpgradeIsFinishedOrDroppedByTheLevelFile) {
    // The new chunk file was complete but the level file still says version 0:
    // the upgrade starts again from the old file.
    std::vector<uint8_t> v0(ChunkRecord::PAYLOAD_V0, 0);
    v0[0] = 1;
    makeOldWorld(0, v0);
    // This text is no region file, so the size check fails if it is put in place instead of being
    // dropped.
    writeFile(file("chunks.dat_new"), "stale");
    {
        // Opening alone does the work, as nothing else is asked of the storage. The scope ends it
        // before the folder is wiped for the second case.
        auto storage = openStorage();
        EXPECT_EQ(recordSize(1, 1), (int)ChunkRecord::PAYLOAD);
    }
    EXPECT_FALSE(has("chunks.dat_new"));

    // The level file says version 2 already: the new chunk file is put in place.
    fs::remove_all(folder);
    makeOldWorld(2, std::vector<uint8_t>(ChunkRecord::PAYLOAD, 0));
    // The full record now lies in chunks.dat_new only, so finding it again proves that this file
    // replaced the text in chunks.dat.
    fs::rename(file("chunks.dat"), file("chunks.dat_new"));
    writeFile(file("chunks.dat"), "half-converted");
    {
        auto storage = openStorage();
        EXPECT_EQ(recordSize(1, 1), (int)ChunkRecord::PAYLOAD);
    }
    EXPECT_FALSE(has("chunks.dat_new"));
}

} // namespace
