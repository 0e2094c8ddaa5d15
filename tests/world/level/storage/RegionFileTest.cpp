#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "TempFolderTest.h"
#include "world/level/storage/RegionFile.h"
#include "world/support/StorageWorld.h"

namespace {

using testworld::fileBytes;
using testworld::le32At;
using testworld::putLE32;

constexpr int SECTOR = RegionFile::SECTOR_BYTES;

class RegionFileTest : public TempFolderTest {
protected:
    std::string path() const { return root + "/chunks.dat"; }
    long long size() const { return (long long)std::filesystem::file_size(path()); }

    // A payload whose bytes tell its chunk and round apart.
    static std::vector<uint8_t> payload(size_t bytes, uint8_t mark) {
        std::vector<uint8_t> p(bytes);
        for (size_t i = 0; i < bytes; i++) p[i] = (uint8_t)(mark + i * 7);
        return p;
    }

    static void write(RegionFile& f, int x, int z, const std::vector<uint8_t>& p) {
        ASSERT_TRUE(f.writeChunk(x, z, p.data(), p.size()));
    }

    static std::vector<uint8_t> read(RegionFile& f, int x, int z) {
        std::vector<uint8_t> out;
        EXPECT_TRUE(f.readChunk(x, z, out)) << x << "," << z;
        return out;
    }

    // A file with the given table entries and records, built by hand.
    void craft(const std::vector<std::pair<int, uint32_t>>& entries, int sectors,
               const std::vector<std::pair<int, uint32_t>>& lengths) {
        std::string bytes((size_t)sectors * SECTOR, '\0');
        for (const auto& [index, entry] : entries) {
            std::string e;
            putLE32(e, entry);
            bytes.replace((size_t)index * 4, 4, e);
        }
        for (const auto& [sector, length] : lengths) {
            std::string l;
            putLE32(l, length);
            bytes.replace((size_t)sector * SECTOR, 4, l);
        }
        writeFile(path(), bytes);
    }
};

TEST_F(RegionFileTest, TheFirstChunkRecordMakesTwentyTwoSectors) {
    RegionFile f(root);
    ASSERT_TRUE(f.open());
    EXPECT_EQ(size(), SECTOR) << "a new file holds its empty table";
    const auto p = payload(82176, 1);
    write(f, 0, 0, p);
    EXPECT_EQ(size(), 22LL * SECTOR);
    EXPECT_EQ(f.getEntry(0, 0), 1 << 8 | 21);
    const auto bytes = fileBytes(path());
    EXPECT_EQ(le32At(bytes, 0), 277u);
    EXPECT_EQ(le32At(bytes, SECTOR), 82180u);
    EXPECT_EQ(read(f, 0, 0), p);

    // A rewrite never lands on the live record: it goes past it, and the
    // sectors it leaves take the rewrite after.
    const auto q = payload(82176, 9);
    write(f, 0, 0, q);
    EXPECT_EQ(size(), 43LL * SECTOR);
    EXPECT_EQ(f.getEntry(0, 0), 22 << 8 | 21);
    EXPECT_EQ(read(f, 0, 0), q);
    const auto r = payload(82176, 17);
    write(f, 0, 0, r);
    EXPECT_EQ(size(), 43LL * SECTOR) << "the file stops growing";
    EXPECT_EQ(f.getEntry(0, 0), 277);
    EXPECT_EQ(read(f, 0, 0), r);
    EXPECT_EQ(le32At(fileBytes(path()), 0), 277u) << "the file's table agrees";
}

TEST_F(RegionFileTest, SectorCountsRoundUpAndEntriesSitAtTheirIndex) {
    // (payload bytes, sectors owned)
    const std::pair<size_t, int> rows[] = {
        {1, 1}, {4091, 1}, {4092, 2}, {8188, 3}, {49408, 13}, {82176, 21},
    };
    RegionFile f(root);
    ASSERT_TRUE(f.open());
    int x = 0;
    for (const auto& [bytes, sectors] : rows) {
        write(f, x, 2, payload(bytes, (uint8_t)x));
        EXPECT_EQ(f.getEntry(x, 2) & 0xff, sectors) << bytes << " bytes";
        x++;
    }
    // Chunk (3, 2) is entry 67, at byte 268.
    write(f, 3, 2, payload(100, 3));
    const auto bytes = fileBytes(path());
    EXPECT_EQ(le32At(bytes, 268), (uint32_t)f.getEntry(3, 2));

    RegionFile again(root);
    ASSERT_TRUE(again.open());
    for (int i = 0; i < (int)std::size(rows); i++) {
        EXPECT_EQ(again.getEntry(i, 2), f.getEntry(i, 2));
        if (i != 3) {
            EXPECT_EQ(read(again, i, 2), payload(rows[i].first, (uint8_t)i));
        }
    }
    EXPECT_EQ(read(again, 3, 2), payload(100, 3));
}

TEST_F(RegionFileTest, AnOldShortRecordMovesToTheFirstRunThatFits) {
    RegionFile f(root);
    ASSERT_TRUE(f.open());
    write(f, 0, 0, payload(49408, 1)); // sectors 1..13
    write(f, 1, 0, payload(82176, 2)); // sectors 14..34
    write(f, 0, 0, payload(82176, 3)); // no room before 14: appended
    EXPECT_EQ(f.getEntry(0, 0), 35 << 8 | 21);
    EXPECT_EQ(size(), 56LL * SECTOR);
    // Its 13 old sectors are free: a 13-sector record lands there.
    write(f, 2, 0, payload(49408, 4));
    EXPECT_EQ(f.getEntry(2, 0), 1 << 8 | 13);
    EXPECT_EQ(read(f, 1, 0), payload(82176, 2));
    EXPECT_EQ(read(f, 0, 0), payload(82176, 3));

    // Even the last record of a file does not grow over itself: it moves
    // past its end, and its old sectors take the next short record.
    RegionFile g(root + "/sub");
    std::filesystem::create_directory(root + "/sub");
    ASSERT_TRUE(g.open());
    write(g, 5, 5, payload(49408, 5));
    write(g, 5, 5, payload(82176, 6));
    EXPECT_EQ(g.getEntry(5, 5), 14 << 8 | 21);
    EXPECT_EQ((long long)std::filesystem::file_size(root + "/sub/chunks.dat"), 35LL * SECTOR);
    write(g, 6, 5, payload(49408, 7));
    EXPECT_EQ(g.getEntry(6, 5), 1 << 8 | 13);
    EXPECT_EQ(read(g, 5, 5), payload(82176, 6));
}

TEST_F(RegionFileTest, AReopenedFileFillsItsGapsWithoutOverwritingRecords) {
    // Records at 1..3 and 8..10; sectors 4..7 are free.
    craft({{0, 1 << 8 | 3}, {1, 8 << 8 | 3}}, 11, {{1, 4 + 100}, {8, 4 + 100}});
    RegionFile f(root);
    ASSERT_TRUE(f.open());
    write(f, 2, 0, payload(12000, 7)); // 3 sectors: fits at 4
    EXPECT_EQ(f.getEntry(2, 0), 4 << 8 | 3);
    write(f, 3, 0, payload(20000, 8)); // 5 sectors: only at the end
    EXPECT_EQ(f.getEntry(3, 0), 11 << 8 | 5);
    EXPECT_EQ(read(f, 0, 0).size(), 100u);
    EXPECT_EQ(read(f, 1, 0).size(), 100u);
    EXPECT_EQ(read(f, 2, 0), payload(12000, 7));
}

TEST_F(RegionFileTest, BadRecordsReadAsMissing) {
    struct Row {
        const char* name;
        uint32_t entry;
        uint32_t length; // written at the entry's sector
    };
    const Row rows[] = {
        {"an empty payload", 1 << 8 | 1, 4},
        {"a zero length", 1 << 8 | 1, 0},
        {"longer than its sectors", 1 << 8 | 1, 4097},
        {"longer than the file", 1 << 8 | 1, 4000},
    };
    for (const Row& r : rows) {
        // The last row's record ends inside a file cut short after 100 bytes.
        craft({{0, r.entry}}, 2, {{1, r.length}});
        if (std::string(r.name) == "longer than the file") {
            std::filesystem::resize_file(path(), SECTOR + 100);
        }
        RegionFile f(root);
        ASSERT_TRUE(f.open()) << r.name;
        std::vector<uint8_t> out;
        EXPECT_FALSE(f.readChunk(0, 0, out)) << r.name;
        std::vector<uint8_t> none;
        EXPECT_FALSE(f.readChunk(1, 0, none)) << r.name << ": a chunk without entry";
    }
}

TEST_F(RegionFileTest, TableEntriesThatCannotBeTrueAreDroppedOnOpen) {
    // Sector 0, past the end, a zero count and overlapping records.
    craft({{0, 0 << 8 | 1}, {1, 40 << 8 | 2}, {2, 3 << 8 | 0}, {3, 1 << 8 | 4}, {4, 3 << 8 | 2},
           {5, 5 << 8 | 1}},
          6, {{1, 4 + 10}, {5, 4 + 10}});
    RegionFile f(root);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(f.open());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("bad record"), std::string::npos);
    const std::pair<int, int> rows[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1 << 8 | 4}, {4, 0},
                                        {5, 5 << 8 | 1}};
    for (const auto& [x, entry] : rows) EXPECT_EQ(f.getEntry(x, 0), entry) << "entry " << x;
    // A new record never lands on the kept ones.
    write(f, 6, 0, payload(100, 1));
    EXPECT_EQ(f.getEntry(6, 0), 6 << 8 | 1);
}

TEST_F(RegionFileTest, ADroppedEntryNeverComesBackOverANewRecord) {
    // Chunk 1's entry names sectors past the end of a cut file; the record
    // saved next is appended on exactly those sectors.
    std::string whole((size_t)2 * SECTOR, '\0');
    std::string e;
    putLE32(e, 1 << 8 | 1);
    putLE32(e, 2 << 8 | 3);
    whole.replace(0, 8, e);
    std::string length;
    putLE32(length, 4 + 10);
    whole.replace((size_t)SECTOR, 4, length);
    struct Row {
        const char* name;
        std::string file;
        int chunk;
        size_t bytes;
        size_t chunkZeroBytes;
    };
    const Row rows[] = {
        {"a whole table", whole, 5, 2 * SECTOR + 100, 10},
        // Cut inside entry 1: its missing bytes read as zeros (sector 2, 2 sectors).
        {"a table cut inside the entry", std::string("\x00\xff\xff\xff\x02\x02", 6), 6,
         2 * SECTOR + 100, 0},
    };
    for (const Row& r : rows) {
        writeFile(path(), r.file);
        const std::vector<uint8_t> saved = payload(r.bytes, 9);
        {
            RegionFile f(root);
            ::testing::internal::CaptureStderr();
            ASSERT_TRUE(f.open()) << r.name;
            ::testing::internal::GetCapturedStderr();
            write(f, r.chunk, 0, saved);
        }
        RegionFile again(root);
        ASSERT_TRUE(again.open()) << r.name;
        EXPECT_EQ(read(again, r.chunk, 0), saved) << r.name << ": the new record is kept";
        EXPECT_EQ(again.getEntry(1, 0), 0) << r.name << ": the dropped entry stays dropped";
        std::vector<uint8_t> first;
        EXPECT_EQ(again.readChunk(0, 0, first) ? first.size() : 0u, r.chunkZeroBytes) << r.name;
    }
}

TEST_F(RegionFileTest, ARecordCutByTheEndOfTheFileStaysMissingWhateverIsAppendedLater) {
    // Chunk 0's record fills sectors 1 to 21; the file is cut inside it.
    constexpr size_t BYTES = 82176;
    const std::vector<uint8_t> cut = payload(BYTES, 3);
    const std::vector<uint8_t> later = payload(BYTES, 5);
    struct Row {
        const char* name;
        long long keep; // bytes of the file left
    };
    const Row rows[] = {
        {"cut inside the payload", SECTOR + 10 * SECTOR + 17},
        {"cut one byte short", SECTOR + 4 + (long long)BYTES - 1},
        {"cut inside the length", SECTOR + 2},
        {"cut at a sector boundary inside the record", 11 * SECTOR},
    };
    for (const Row& r : rows) {
        std::filesystem::remove(path());
        {
            RegionFile f(root);
            ASSERT_TRUE(f.open()) << r.name;
            write(f, 0, 0, cut);
        }
        std::filesystem::resize_file(path(), (uintmax_t)r.keep);
        {
            RegionFile f(root);
            ::testing::internal::CaptureStderr();
            ASSERT_TRUE(f.open()) << r.name;
            ::testing::internal::GetCapturedStderr();
            std::vector<uint8_t> out;
            EXPECT_FALSE(f.readChunk(0, 0, out)) << r.name;
            // The file grows past where the cut record would end.
            write(f, 1, 0, later);
            write(f, 2, 0, later);
            EXPECT_FALSE(f.readChunk(0, 0, out)) << r.name << ": read back after the file grew";
            EXPECT_EQ(read(f, 1, 0), later) << r.name;
        }
        RegionFile again(root);
        ASSERT_TRUE(again.open()) << r.name;
        std::vector<uint8_t> out;
        EXPECT_FALSE(again.readChunk(0, 0, out)) << r.name << ": read back after reopening";
        EXPECT_EQ(read(again, 2, 0), later) << r.name;
    }
}

TEST_F(RegionFileTest, RecordsOutsideTheTableOrTooLargeAreRefused) {
    RegionFile f(root);
    ASSERT_TRUE(f.open());
    const auto p = payload(10, 1);
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {32, 0}, {0, 32}, {1000, 1000}};
    for (const auto& [x, z] : outside) {
        EXPECT_FALSE(f.writeChunk(x, z, p.data(), p.size())) << x << "," << z;
        std::vector<uint8_t> out;
        EXPECT_FALSE(f.readChunk(x, z, out)) << x << "," << z;
    }
    EXPECT_EQ(size(), SECTOR) << "nothing was written";

    write(f, 0, 0, payload(100, 1));
    const auto huge = payload(255 * (size_t)SECTOR, 2); // needs 256 sectors
    EXPECT_FALSE(f.writeChunk(0, 0, huge.data(), huge.size()));
    EXPECT_EQ(read(f, 0, 0), payload(100, 1)) << "the old record stays";
    const auto largest = payload(255 * (size_t)SECTOR - 5, 3);
    EXPECT_TRUE(f.writeChunk(1, 0, largest.data(), largest.size()));
    EXPECT_EQ(f.getEntry(1, 0) & 0xff, 255);
}

TEST_F(RegionFileTest, AFolderThatCannotHoldTheFileFailsToOpen) {
    RegionFile f(root + "/missing/folder");
    EXPECT_FALSE(f.open());
    std::vector<uint8_t> out;
    EXPECT_FALSE(f.readChunk(0, 0, out));
    const auto p = payload(10, 1);
    EXPECT_FALSE(f.writeChunk(0, 0, p.data(), p.size()));
}

TEST_F(RegionFileTest, ARewriteLeavesTheLiveRecordUntouchedUntilItsEntrySwitches) {
    struct Row {
        const char* name;
        size_t before; // payload bytes of the live record
        size_t after;  // payload bytes of its rewrite
    };
    const Row rows[] = {
        {"the same size", 82176, 82176},
        {"growing", 49408, 82176},
        {"shrinking", 82176, 100},
    };
    for (const Row& r : rows) {
        std::filesystem::remove(path());
        RegionFile f(root);
        ASSERT_TRUE(f.open()) << r.name;
        write(f, 0, 0, payload(r.before, 1));
        write(f, 1, 0, payload(1000, 2)); // a neighbour behind it
        const int live = f.getEntry(0, 0);
        const auto liveBytes = fileBytes(path());

        ASSERT_TRUE(f.stageChunk(0, 0, payload(r.after, 3).data(), r.after)) << r.name;
        // Until the commit the table, in memory and in the file, and the
        // live record's sectors are as they were; a process that stops
        // here leaves a file that reads the old record.
        EXPECT_EQ(f.getEntry(0, 0), live) << r.name;
        const auto staged = fileBytes(path());
        const size_t first = (size_t)(live >> 8) * SECTOR;
        const size_t end = first + (size_t)(live & 0xff) * SECTOR;
        EXPECT_TRUE(std::equal(liveBytes.begin(), liveBytes.begin() + SECTOR, staged.begin()))
            << r.name << ": the table";
        EXPECT_TRUE(std::equal(liveBytes.begin() + (long)first, liveBytes.begin() + (long)end,
                               staged.begin() + (long)first))
            << r.name << ": the live record";
        {
            RegionFile crashed(root);
            ASSERT_TRUE(crashed.open()) << r.name;
            EXPECT_EQ(read(crashed, 0, 0), payload(r.before, 1)) << r.name;
        }

        ASSERT_TRUE(f.commit()) << r.name;
        EXPECT_NE(f.getEntry(0, 0), live) << r.name;
        EXPECT_EQ(read(f, 0, 0), payload(r.after, 3)) << r.name;
        EXPECT_EQ(read(f, 1, 0), payload(1000, 2)) << r.name;
        RegionFile reopened(root);
        ASSERT_TRUE(reopened.open()) << r.name;
        EXPECT_EQ(read(reopened, 0, 0), payload(r.after, 3)) << r.name;
        // The old record's sectors are free again: a record of its size
        // lands at its first sector.
        write(f, 2, 0, payload(r.before, 4));
        EXPECT_EQ(f.getEntry(2, 0), live) << r.name;
    }
}

TEST_F(RegionFileTest, StagedRecordsCommitTogetherAndAChunkStagedTwiceKeepsItsLast) {
    RegionFile f(root);
    ASSERT_TRUE(f.open());
    EXPECT_TRUE(f.commit()) << "nothing staged";
    for (int x = 0; x < 3; x++) {
        ASSERT_TRUE(f.stageChunk(x, 0, payload(5000, (uint8_t)x).data(), 5000));
    }
    ASSERT_TRUE(f.stageChunk(1, 0, payload(5000, 9).data(), 5000));
    EXPECT_EQ(f.getStagedCount(), 3);
    for (int x = 0; x < 3; x++) EXPECT_EQ(f.getEntry(x, 0), 0) << x;
    ASSERT_TRUE(f.commit());
    EXPECT_EQ(f.getStagedCount(), 0);
    EXPECT_EQ(read(f, 0, 0), payload(5000, 0));
    EXPECT_EQ(read(f, 1, 0), payload(5000, 9));
    EXPECT_EQ(read(f, 2, 0), payload(5000, 2));
    // The record staged first for chunk 1 was never named: its two sectors
    // are free, and the next two-sector record takes them.
    write(f, 3, 0, payload(5000, 3));
    EXPECT_EQ(f.getEntry(3, 0), 3 << 8 | 2);

    // Opening the file again forgets what was staged and not committed.
    ASSERT_TRUE(f.stageChunk(0, 0, payload(100, 7).data(), 100));
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.getStagedCount(), 0);
    EXPECT_EQ(read(f, 0, 0), payload(5000, 0));
}

// The entries of one commit go out together, far apart or not: the file's
// table names every new record, and the entries between them and around
// them (older records, chunks without one) stay as they were.
TEST_F(RegionFileTest, ACommitWritesItsEntriesAndLeavesTheRestOfTheTable) {
    RegionFile f(root);
    ASSERT_TRUE(f.open());
    write(f, 1, 0, payload(300, 1));
    write(f, 5, 3, payload(9000, 2));
    const std::pair<int, int> staged[] = {{0, 0}, {31, 31}, {2, 0}, {5, 3}};
    for (const auto& [x, z] : staged) {
        ASSERT_TRUE(f.stageChunk(x, z, payload(5000, (uint8_t)(x + z)).data(), 5000));
    }
    ASSERT_TRUE(f.commit());
    const auto bytes = fileBytes(path());
    int named = 0;
    for (int i = 0; i < RegionFile::SIDE * RegionFile::SIDE; i++) {
        const int x = i % RegionFile::SIDE, z = i / RegionFile::SIDE;
        EXPECT_EQ(le32At(bytes, (size_t)i * 4), (uint32_t)f.getEntry(x, z)) << "entry " << i;
        named += f.getEntry(x, z) != 0 ? 1 : 0;
    }
    EXPECT_EQ(5, named) << "four staged, one older record";
    EXPECT_EQ(read(f, 1, 0), payload(300, 1));
    for (const auto& [x, z] : staged) EXPECT_EQ(read(f, x, z), payload(5000, (uint8_t)(x + z)));
}

// Room set aside ahead and the disk told early to write what it was given
// leave no trace in the file: forty chunk records (more than one early
// push) staged and committed give, byte for byte and in length, the file
// the layout describes: the table naming sectors 1, 22, 43, ... in staging
// order, each record its length, its payload and zeros to its last sector.
TEST_F(RegionFileTest, RoomSetAsideAheadLeavesTheBytesTheLayoutDescribes) {
    constexpr int RECORDS = 40;
    constexpr size_t BYTES = 82176;
    const int each = (int)RegionFile::sectorsFor(BYTES);
    ASSERT_EQ(each, 21);
    struct Row {
        const char* name;
        int reservedSectors;
    };
    const Row rows[] = {
        {"nothing set aside", 0},
        {"room for every record", RECORDS * each},
        {"room for twice as many", 2 * RECORDS * each},
        {"room for a part", 5 * each + 3},
    };
    std::vector<uint8_t> expected((size_t)(1 + RECORDS * each) * SECTOR, 0);
    for (int i = 0; i < RECORDS; i++) {
        const size_t at = (size_t)(1 + i * each) * SECTOR;
        const uint32_t entry = (uint32_t)((1 + i * each) << 8 | each);
        for (int b = 0; b < 4; b++) {
            expected[(size_t)(i * 4 + b)] = (uint8_t)(entry >> (8 * b));
            expected[at + (size_t)b] = (uint8_t)((BYTES + 4) >> (8 * b));
        }
        const auto p = payload(BYTES, (uint8_t)i);
        std::copy(p.begin(), p.end(), expected.begin() + (long)at + 4);
    }
    for (const Row& row : rows) {
        std::filesystem::remove(path());
        RegionFile f(root);
        ASSERT_TRUE(f.open());
        f.reserve(row.reservedSectors);
        EXPECT_EQ(size(), SECTOR) << row.name << ": setting room aside keeps the length";
        for (int i = 0; i < RECORDS; i++) {
            ASSERT_TRUE(f.stageChunk(i % 32, i / 32, payload(BYTES, (uint8_t)i).data(), BYTES));
        }
        ASSERT_TRUE(f.commit());
        EXPECT_EQ(size(), (long long)expected.size()) << row.name;
        EXPECT_TRUE(fileBytes(path()) == expected) << row.name;
    }
}

// Records staged together, some sharing one write, leave the file that
// staging them one by one leaves: the same sectors, zeros and table, the
// same ones refused. The rows start from a file with free sectors inside
// (records there are not padded and cannot share a write) or a new one.
TEST_F(RegionFileTest, RecordsStagedTogetherLeaveTheFileOfOneByOne) {
    struct Item {
        int x, z;
        size_t bytes;
    };
    struct Row {
        const char* name;
        bool holes;
        std::vector<Item> items;
    };
    std::vector<Item> many;
    for (int i = 0; i < 19; i++) many.push_back({i, 2, 82176});
    const std::vector<Row> rows = {
        {"nineteen chunk records into a new file", false, many},
        {"into the holes first, then appended", true,
         {{4, 4, 5000}, {5, 4, 82176}, {6, 4, 100}, {7, 4, 82176}, {8, 4, 82176}}},
        {"a chunk staged twice, its first record in a shared write", false,
         {{1, 1, 9000}, {2, 1, 9000}, {1, 1, 12000}, {3, 1, 9000}}},
        {"refused records among them", false,
         {{1, 1, 9000}, {40, 1, 10}, {2, 1, 256u * 4096}, {3, 1, 4092}, {4, 1, 4093}}},
    };
    for (const Row& row : rows) {
        std::vector<uint8_t> files[2];
        std::vector<bool> results[2];
        for (int together = 0; together < 2; together++) {
            std::filesystem::remove(path());
            RegionFile f(root);
            ASSERT_TRUE(f.open());
            if (row.holes) {
                // Records at 1-2 and 3-23, then both rewritten past them:
                // sectors 1-23 are free inside the file.
                write(f, 0, 9, payload(5000, 1));
                write(f, 1, 9, payload(82176, 2));
                write(f, 0, 9, payload(5000, 3));
                write(f, 1, 9, payload(82176, 4));
            }
            std::vector<std::vector<uint8_t>> payloads;
            for (const Item& item : row.items) payloads.push_back(payload(item.bytes, (uint8_t)(item.x * 3 + item.bytes)));
            std::vector<std::span<const uint8_t>> wholes;
            for (const auto& p : payloads) wholes.emplace_back(p.data(), p.size());
            if (together) {
                std::vector<RegionFile::Record> records;
                for (size_t i = 0; i < row.items.size(); i++) {
                    records.push_back({row.items[i].x, row.items[i].z, {&wholes[i], 1}});
                }
                f.stageChunks(records, results[1]);
            } else {
                for (size_t i = 0; i < row.items.size(); i++) {
                    results[0].push_back(f.stageChunk(row.items[i].x, row.items[i].z, {&wholes[i], 1}));
                }
            }
            ASSERT_TRUE(f.commit()) << row.name;
            for (size_t i = 0; i < row.items.size(); i++) {
                const Item& item = row.items[i];
                if (!results[together][i]) continue;
                // A chunk staged twice reads as its last record.
                bool later = false;
                for (size_t j = i + 1; j < row.items.size(); j++) {
                    later = later || (row.items[j].x == item.x && row.items[j].z == item.z && results[together][j]);
                }
                if (!later) {
                    EXPECT_EQ(read(f, item.x, item.z), payloads[i]) << row.name << " " << i;
                }
            }
            files[together] = fileBytes(path());
        }
        EXPECT_EQ(results[0], results[1]) << row.name;
        EXPECT_EQ(files[0].size(), files[1].size()) << row.name;
        EXPECT_TRUE(files[0] == files[1]) << row.name;
    }
}

// A payload staged in parts (empty ones, more parts than one gathered write
// takes, a last sector to fill with zeros) leaves the same file as the same
// bytes staged whole.
TEST_F(RegionFileTest, APayloadInPartsWritesTheSameFileAsWhole) {
    struct Row {
        const char* name;
        std::vector<size_t> sizes;
    };
    const std::vector<Row> rows = {
        {"a chunk's five arrays", {32768, 16384, 16384, 16384, 256}},
        {"empty parts between", {0, 100, 0, 0, 4000, 0}},
        {"forty parts", std::vector<size_t>(40, 211)},
        {"exactly a sector with the length", {SECTOR - 4}},
    };
    for (const Row& row : rows) {
        std::vector<uint8_t> whole;
        for (size_t n : row.sizes) {
            const std::vector<uint8_t> part = payload(n, (uint8_t)whole.size());
            whole.insert(whole.end(), part.begin(), part.end());
        }
        std::vector<std::span<const uint8_t>> parts;
        for (size_t n : row.sizes) {
            const size_t at = parts.empty() ? 0 : (size_t)(parts.back().data() - whole.data()) + parts.back().size();
            parts.emplace_back(whole.data() + at, n);
        }
        std::vector<uint8_t> files[2];
        for (int gathered = 0; gathered < 2; gathered++) {
            std::filesystem::remove(path());
            RegionFile f(root);
            ASSERT_TRUE(f.open());
            // Once into sectors new to the file (zeros after it), once into
            // the sectors that rewriting (1, 1) left free.
            write(f, 1, 1, payload(whole.size(), 9));
            write(f, 1, 1, payload(whole.size(), 10));
            for (int z : {5, 3}) {
                ASSERT_TRUE(gathered ? f.stageChunk(2, z, parts) : f.stageChunk(2, z, whole.data(), whole.size()));
                ASSERT_TRUE(f.commit());
                EXPECT_EQ(read(f, 2, z), whole) << row.name;
            }
            f.close();
            files[gathered] = fileBytes(path());
        }
        EXPECT_EQ(files[0], files[1]) << row.name;
    }
}

// What a staged record holds is told against the parts it was staged from,
// byte by byte; only records staged and not yet committed count.
TEST_F(RegionFileTest, AStagedRecordHoldsExactlyThePartsItWasStagedFrom) {
    RegionFile f(root);
    ASSERT_TRUE(f.open());
    const auto a = payload(9000, 3);
    const auto b = payload(300, 5);
    const std::span<const uint8_t> staged[] = {{a.data(), a.size()}, {b.data(), b.size()}};
    ASSERT_TRUE(f.stageChunk(1, 2, staged));
    auto lastByteOff = a;
    lastByteOff.back()++;
    auto shorter = b;
    shorter.pop_back();
    struct Row {
        const char* name;
        int x, z;
        std::vector<uint8_t> first, second;
        bool holds;
    };
    const Row rows[] = {
        {"the same parts", 1, 2, a, b, true},
        {"one byte other", 1, 2, lastByteOff, b, false},
        {"a byte shorter", 1, 2, a, shorter, false},
        {"the parts swapped", 1, 2, b, a, false},
        {"no record staged there", 2, 1, a, b, false},
        {"outside the table", 32, 0, a, b, false},
    };
    for (const Row& r : rows) {
        const std::span<const uint8_t> parts[] = {{r.first.data(), r.first.size()},
                                                  {r.second.data(), r.second.size()}};
        EXPECT_EQ(r.holds, f.stagedRecordHolds(r.x, r.z, parts)) << r.name;
    }
    ASSERT_TRUE(f.commit());
    EXPECT_FALSE(f.stagedRecordHolds(1, 2, staged)) << "committed, it is no longer staged";
}

// A flush behind the caller and a record given up commit nothing: after a
// reopen the table names only what a commit named, and the sectors of a
// record given up are taken by the next one.
TEST_F(RegionFileTest, FlushingBehindAndUnstagingCommitNothing) {
    const auto kept = payload(82176, 1);
    const auto ahead = payload(82176, 2);
    const auto next = payload(82176, 3);
    {
        RegionFile f(root);
        ASSERT_TRUE(f.open());
        write(f, 0, 0, kept);
        ASSERT_TRUE(f.stageChunk(1, 0, ahead.data(), ahead.size()));
        f.flushBehind();
        f.flushBehind(); // while one may still run: nothing more starts
        ASSERT_TRUE(f.stageChunk(2, 0, ahead.data(), ahead.size()));
        f.unstage(2, 0);
        f.unstage(3, 0); // nothing staged there
        EXPECT_EQ(f.getStagedCount(), 1);
    } // closed without a commit, the flush behind waited for
    {
        RegionFile f(root);
        ASSERT_TRUE(f.open());
        EXPECT_EQ(read(f, 0, 0), kept);
        EXPECT_EQ(f.getEntry(1, 0), 0) << "flushed, never committed";
        EXPECT_EQ(f.getEntry(2, 0), 0) << "given up";
        const long long before = size();
        ASSERT_TRUE(f.stageChunk(1, 0, ahead.data(), ahead.size()));
        ASSERT_TRUE(f.stageChunk(2, 0, next.data(), next.size()));
        f.unstage(2, 0);
        ASSERT_TRUE(f.stageChunk(3, 0, next.data(), next.size()));
        f.flushBehind();
        ASSERT_TRUE(f.commit());
        EXPECT_EQ(f.getEntry(2, 0), 0);
        EXPECT_EQ(size(), before) << "the room of the given-up record is used again";
    }
    RegionFile f(root);
    ASSERT_TRUE(f.open());
    EXPECT_EQ(read(f, 1, 0), ahead);
    EXPECT_EQ(read(f, 3, 0), next);
    EXPECT_EQ(f.getEntry(2, 0), 0);
}

// A record staged behind takes its sectors at once and is written from a
// copy while the caller goes on: it holds its parts, commits as any staged
// record, and staged again it leaves its room to the next record.
TEST_F(RegionFileTest, ARecordStagedBehindIsWrittenFromACopyAndCommitsAsAnyOther) {
    const auto first = payload(82176, 4);
    const auto second = payload(82176, 6);
    auto changing = payload(82176, 8);
    const auto kept = changing;
    {
        RegionFile f(root);
        ASSERT_TRUE(f.open());
        const std::span<const uint8_t> refused[] = {{first.data(), first.size()}};
        EXPECT_FALSE(f.stageChunkBehind(32, 0, refused)) << "outside the table";
        std::vector<uint8_t> huge(256 * (size_t)SECTOR);
        const std::span<const uint8_t> tooLarge[] = {{huge.data(), huge.size()}};
        EXPECT_FALSE(f.stageChunkBehind(0, 0, tooLarge)) << "more than 255 sectors";

        const std::span<const uint8_t> a[] = {{first.data(), first.size()}};
        const std::span<const uint8_t> c[] = {{changing.data(), changing.size()}};
        ASSERT_TRUE(f.stageChunkBehind(0, 0, a));
        ASSERT_TRUE(f.stageChunkBehind(1, 0, c));
        changing[5]++; // the copy was taken when it was staged
        f.flushBehind();
        const std::span<const uint8_t> k[] = {{kept.data(), kept.size()}};
        EXPECT_TRUE(f.stagedRecordHolds(1, 0, k));
        EXPECT_FALSE(f.stagedRecordHolds(1, 0, c));
        // Staged again, the first record's room goes to the next one.
        const std::span<const uint8_t> b[] = {{second.data(), second.size()}};
        ASSERT_TRUE(f.stageChunkBehind(0, 0, b));
        ASSERT_TRUE(f.stageChunk(2, 0, first.data(), first.size()));
        EXPECT_EQ(f.getStagedCount(), 3);
        ASSERT_TRUE(f.commit());
        EXPECT_EQ(size(), (1 + 3 * 21) * (long long)SECTOR);
        EXPECT_EQ(f.getEntry(2, 0), 1 << 8 | 21) << "in the room the first record left";
    }
    RegionFile f(root);
    ASSERT_TRUE(f.open());
    EXPECT_EQ(read(f, 0, 0), second);
    EXPECT_EQ(read(f, 1, 0), kept);
    EXPECT_EQ(read(f, 2, 0), first);
}

// Checked together on several threads, the staged records answer as each
// would alone.
TEST_F(RegionFileTest, StagedRecordsCheckedOnSeveralThreadsAnswerAsOneByOne) {
    RegionFile f(root);
    ASSERT_TRUE(f.open());
    std::vector<std::vector<uint8_t>> payloads;
    for (int i = 0; i < 7; i++) payloads.push_back(payload(5000 + 300 * (size_t)i, (uint8_t)i));
    for (int i = 0; i < 6; i++) {
        const auto& p = payloads[(size_t)i];
        ASSERT_TRUE(f.stageChunk(i, 1, p.data(), p.size()));
    }
    payloads[1][17]++;       // chunk 1 changed since
    payloads[4].pop_back();  // chunk 4 shorter
    std::vector<std::span<const uint8_t>> parts;
    for (const auto& p : payloads) parts.emplace_back(p.data(), p.size());
    std::vector<RegionFile::Record> records;
    for (int i = 0; i < 7; i++) records.push_back({i, 1, {&parts[(size_t)i], 1}}); // 6: none staged
    records.push_back({40, 1, {&parts[0], 1}});                                  // outside
    const std::vector<uint8_t> expected = {1, 0, 1, 1, 0, 1, 0, 0};
    for (unsigned threads : {1u, 3u, 8u, 20u}) {
        std::vector<uint8_t> holds;
        f.stagedRecordsHold(records, holds, threads);
        EXPECT_EQ(holds, expected) << threads << " threads";
    }
    for (size_t i = 0; i < records.size(); i++) {
        const RegionFile::Record& r = records[i];
        EXPECT_EQ(expected[i] != 0, f.stagedRecordHolds(r.x, r.z, r.parts)) << "record " << i;
    }
}

} // namespace
