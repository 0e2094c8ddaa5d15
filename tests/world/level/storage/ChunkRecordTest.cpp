/*
 * Checks that a chunk survives the trip between its stored bytes and a loaded LevelChunk, and that
 * records of older versions are brought to the present layout. Records are built by hand as byte
 * vectors, turned into chunks through readBack, then compared with the input or written out again.
 * The offsets are sums of ChunkRecord's constants: ids first, then data, sky light, block light
 * and the update map. The version passed beside the bytes picks the conversions, but a version 0
 * record of full length is still read as having light.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/ChunkRecord.h"
#include "world/level/storage/LevelConverters.h"
#include "world/support/RealLevel.h"
#include "world/support/TestIds.h"
#include "world/tile/Tile.h"

namespace {

using testworld::RealLevelTest;

class ChunkRecordTest : public RealLevelTest {
protected:
    // The caller owns the chunk that read returns, so it goes straight into a unique_ptr. 2 and 3
    // become the chunk's x and z.
    std::unique_ptr<LevelChunk> readBack(const std::vector<uint8_t>& payload, int version) {
        return std::unique_ptr<LevelChunk>(
            ChunkRecord::read(level.get(), 2, 3, payload.data(), payload.size(), version));
    }

    // A payload of the current layout with recognisable arrays.
    static std::vector<uint8_t> pattern() {
        std::vector<uint8_t> p(ChunkRecord::PAYLOAD);
        // Both ids are known ones. An unknown id would be replaced on reading, and the chunk would
        // come back marked as changed.
        for (size_t i = 0; i < ChunkRecord::IDS; i++) p[i] = (i % 5 == 0) ? 1 : 0; // stone or air
        // 31 is odd, so 256 bytes in a row take each value once. The cast keeps the low byte: 7 at
        // i = 32768, then 38, then 69. A layer read a few bytes off no longer matches.
        for (size_t i = ChunkRecord::IDS; i < p.size(); i++) p[i] = (uint8_t)(i * 31 + 7);
        return p;
    }

    // Two cells share a byte, the even index in the low half: with 0xA3 in byte 5, index 10 gives
    // 3 and index 11 gives 10.
    static int nibble(const uint8_t* layer, int index) {
        const uint8_t b = layer[index >> 1];
        return (index & 1) != 0 ? b >> 4 : b & 15;
    }
};

TEST_F(ChunkRecordTest, AChunkComesBackAsItWasWritten) {
    const std::vector<uint8_t> in = pattern();
    auto chunk = readBack(in, 2);
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->x, 2);
    EXPECT_EQ(chunk->z, 3);
    EXPECT_TRUE(chunk->fromStorage);
    EXPECT_TRUE(chunk->terrainPopulated);
    EXPECT_FALSE(chunk->unsaved) << "nothing needed changing";
    EXPECT_EQ(std::memcmp(chunk->blocks, in.data(), ChunkRecord::IDS), 0);
    EXPECT_EQ(std::memcmp(chunk->data.data.get(), in.data() + ChunkRecord::IDS, ChunkRecord::NIBBLES),
              0);
    EXPECT_EQ(std::memcmp(chunk->updateMap, in.data() + ChunkRecord::IDS + 3 * ChunkRecord::NIBBLES,
                          ChunkRecord::UPDATE_MAP),
              0);
    // Block light is the third nibble layer, after data and sky light, so it starts at 32768 + 2 *
    // 16384 = 65536.
    EXPECT_EQ(std::memcmp(chunk->blockLight.bytes(),
                          in.data() + ChunkRecord::IDS + 2 * ChunkRecord::NIBBLES,
                          ChunkRecord::NIBBLES),
              0);

    std::vector<uint8_t> out;
    ChunkRecord::write(chunk.get(), out);
    // 32768 ids, three nibble layers of 16384 bytes and 256 update map bytes make 82176. As a
    // literal it fails on a changed constant even where reading and writing still agree with each
    // other.
    ASSERT_EQ(out.size(), 82176u);
    // The sky light is worked out again on loading; everything else is kept.
    EXPECT_EQ(std::memcmp(out.data(), in.data(), ChunkRecord::IDS + ChunkRecord::NIBBLES), 0);
    // The comparison resumes past the sky light and covers block light and update map in one go,
    // since they lie side by side.
    EXPECT_EQ(std::memcmp(out.data() + ChunkRecord::IDS + 2 * ChunkRecord::NIBBLES,
                          in.data() + ChunkRecord::IDS + 2 * ChunkRecord::NIBBLES,
                          ChunkRecord::NIBBLES + ChunkRecord::UPDATE_MAP),
              0);
    EXPECT_GT(chunk->getHeightmap(0, 0), 0) << "the height map is recalculated";
}

TEST_F(ChunkRecordTest, VersionZeroRecordsHaveNoLight) {
    // With no light layers, the update map follows the data directly, at 32768 + 16384 = 49152. In
    // the current layout that offset is the start of the sky light.
    std::vector<uint8_t> v0(ChunkRecord::PAYLOAD_V0);
    v0[LevelChunk::cellIndex(1, 1, 1)] = 1;
    v0[ChunkRecord::IDS + 5] = 0xA3;                       // data
    v0[ChunkRecord::IDS + ChunkRecord::NIBBLES + 9] = 0x04; // update map
    auto chunk = readBack(v0, 0);
    EXPECT_EQ(chunk->getTile(1, 1, 1), 1);
    EXPECT_EQ(chunk->data.data[5], 0xA3);
    EXPECT_EQ(chunk->updateMap[9], 0x04);
    EXPECT_EQ(chunk->blockLight.bytes()[0], 0);

    // Upgrading gives the current layout with the same content.
    std::vector<uint8_t> upgraded;
    ASSERT_TRUE(ChunkRecord::upgrade(v0, 0, upgraded));
    ASSERT_EQ(upgraded.size(), ChunkRecord::PAYLOAD);
    auto again = readBack(upgraded, 2);
    EXPECT_EQ(again->getTile(1, 1, 1), 1);
    EXPECT_EQ(again->data.data[5], 0xA3);
    EXPECT_EQ(again->updateMap[9], 0x04);
    std::vector<uint8_t> unchanged;
    // False tells the caller that a version 2 record needs no upgrade.
    EXPECT_FALSE(ChunkRecord::upgrade(upgraded, 2, unchanged));

    // A record of the full length keeps its layout even where the level data
    // claims version 0.
    std::vector<uint8_t> full = pattern();
    // Length outranks version. Read by the version 0 offsets, the update map would be filled from
    // the sky light bytes at 49152.
    auto fullChunk = readBack(full, 0);
    EXPECT_EQ(std::memcmp(fullChunk->updateMap,
                          full.data() + ChunkRecord::IDS + 3 * ChunkRecord::NIBBLES,
                          ChunkRecord::UPDATE_MAP),
              0);
    std::vector<uint8_t> same;
    // True although not a byte differs, so the result cannot be taken to mean that the content
    // changed.
    ASSERT_TRUE(ChunkRecord::upgrade(full, 0, same));
    EXPECT_EQ(same, full);
}

TEST_F(ChunkRecordTest, VersionOneClothBecomesColouredCloth) {
    ASSERT_NE(Tile::cloth, nullptr);
    // (old id, colour)
    const std::pair<int, int> rows[] = {{101, 15}, {108, 8}, {115, 1}};
    for (const auto& [oldId, colour] : rows) {
        // Neighbours in y share a byte, y 10 in the low nibble and y 11 in the high one. Starting
        // from 0xFF, colour 8 must leave 0xF8 for the first and 0x8F for the second.
        for (int cell : {LevelChunk::cellIndex(4, 10, 4), LevelChunk::cellIndex(4, 11, 4)}) {
            std::vector<uint8_t> p(ChunkRecord::PAYLOAD);
            p[cell] = (uint8_t)oldId;
            p[ChunkRecord::IDS + (cell >> 1)] = 0xFF; // the other nibble must stay
            auto chunk = readBack(p, 1);
            EXPECT_EQ(chunk->blocks[cell], Tile::cloth->id) << oldId;
            EXPECT_EQ(nibble(chunk->data.data.get(), cell), colour) << oldId;
            EXPECT_EQ(nibble(chunk->data.data.get(), cell ^ 1), 15) << oldId;
            EXPECT_TRUE(chunk->unsaved) << oldId;

            std::vector<uint8_t> upgraded;
            // upgrade works on the bytes without building a chunk, and must reach the same id and
            // colour as reading does.
            ASSERT_TRUE(ChunkRecord::upgrade(p, 1, upgraded));
            EXPECT_EQ(upgraded[cell], Tile::cloth->id);
            EXPECT_EQ(nibble(upgraded.data() + ChunkRecord::IDS, cell), colour);
        }
    }
    // The same ids in a later version are left alone.
    std::vector<uint8_t> later(ChunkRecord::PAYLOAD);
    later[0] = 1;
    // Called directly on ids that are 0 and 1 only, the converter finds no old cloth and reports
    // that it changed nothing.
    EXPECT_FALSE(LevelConverters::v1_ClothIdToClothData(later.data(), later.data() + ChunkRecord::IDS));
}

TEST_F(ChunkRecordTest, UnknownIdsBecomeThePlaceholderAndMarkTheChunk) {
    ASSERT_EQ(Tile::tiles[250], nullptr);
    ASSERT_NE(Tile::info_updateGame2, nullptr);
    const int placeholder = Tile::info_updateGame2->id;
    struct Case {
        const char* name;
        std::vector<std::pair<size_t, uint8_t>> cells; // cell, id written there
    };
    const size_t last = ChunkRecord::IDS - 1;
    const Case cases[] = {
        {"only known ids", {{LevelChunk::cellIndex(0, 4, 0), 1}}},
        {"one unknown id beside a known one",
         {{LevelChunk::cellIndex(0, 5, 0), 250}, {LevelChunk::cellIndex(0, 4, 0), 1}}},
        {"the first cell", {{0, 250}}},
        {"the last cell", {{last, 255}}},
        {"a hole between known ids", {{LevelChunk::cellIndex(3, 7, 9), 23}}},
        {"several, in every place of a group of eight",
         {{8, 250}, {17, 251}, {26, 252}, {35, 253}, {44, 254}, {53, 255}, {62, 243}, {71, 23}}},
    };
    // The cells of the last row are 9 apart, so their remainders by 8 run from 0 to 7: 8, 17, 26
    // and on to 71.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> p(ChunkRecord::PAYLOAD);
        bool unknown = false;
        for (auto [cell, id] : c.cells) {
            p[cell] = id;
            unknown |= Tile::tiles[id] == nullptr;
        }
        auto chunk = readBack(p, 2);
        for (size_t cell = 0; cell < ChunkRecord::IDS; cell++) {
            const int written = p[cell];
            // Id 0 is exempt: it stays 0 whether or not the table has a tile for it. Going over
            // every cell also catches a replacement that spills onto a neighbour.
            const int expected = Tile::tiles[written] == nullptr && written != 0 ? placeholder : written;
            ASSERT_EQ(chunk->blocks[cell], expected) << "cell " << cell;
        }
        EXPECT_EQ(chunk->unsaved, unknown);
    }
}

TEST_F(ChunkRecordTest, BytesARecordLacksReadAsZero) {
    // The record ends inside the ids, so data, light and update map are wholly absent. Cells 99
    // and 100 lie on either side of the cut.
    std::vector<uint8_t> p(100, 1); // stone in the first 100 cells only
    auto chunk = readBack(p, 2);
    EXPECT_EQ(chunk->blocks[99], 1);
    EXPECT_EQ(chunk->blocks[100], 0);
    EXPECT_EQ(chunk->data.data[0], 0);
    EXPECT_EQ(chunk->updateMap[255], 0);
}

} // namespace

namespace {

// The block light part of a record.
std::vector<uint8_t> blockLightOf(const std::vector<uint8_t>& record) {
    // Needs a record of full length: the range is bytes 65536 to 81919, and a shorter vector would
    // be read past its end.
    const auto first = record.begin() + (std::ptrdiff_t)(ChunkRecord::IDS + 2 * ChunkRecord::NIBBLES);
    return {first, first + (std::ptrdiff_t)ChunkRecord::NIBBLES};
}

} // namespace

// A chunk holds block light bytes only once a cell is lit; whether it holds
// them or not, it saves and loads the bytes a full layer written the same
// way would, and a chunk read back dark holds none again.
TEST_F(ChunkRecordTest, BlockLightIsHeldOnlyWhereLitAndSavedAsAFullLayer) {
    struct Write {
        int x, y, z, v;
    };
    struct Row {
        const char* name;
        std::vector<Write> writes;
        bool holds;         // after the writes
        bool holdsReadBack; // the chunk read from its record
    };
    const Row rows[] = {
        {"never lit", {}, false, false},
        {"only darkness written", {{3, 5, 4, 0}, {15, 127, 15, 0}, {0, 0, 0, 0}}, false, false},
        {"one low nibble", {{3, 4, 4, 9}}, true, true},
        {"one high nibble", {{3, 5, 4, 9}}, true, true},
        {"both nibbles of a byte and far corners", {{3, 4, 4, 7}, {3, 5, 4, 12}, {0, 0, 0, 1}, {15, 127, 15, 15}},
         true, true},
        {"lit and dark again", {{8, 60, 8, 14}, {8, 60, 8, 0}}, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto chunk = std::make_unique<LevelChunk>(level.get(), 2, 3);
        DataLayer expected(LevelChunk::CELLS);
        for (const Write& w : row.writes) {
            chunk->blockLight.set(w.x, w.y, w.z, w.v);
            expected.set(w.x, w.y, w.z, w.v);
        }
        EXPECT_EQ(chunk->blockLight.holdsBytes(), row.holds);
        // bytes() gives a full layer of zeros even when the chunk holds none, so dark chunks are
        // compared the same way. Where both nibbles are lit, 7 at y 4 and 12 at y 5 make the byte
        // 0xC7.
        EXPECT_EQ(std::memcmp(chunk->blockLight.bytes(), expected.data.get(), ChunkRecord::NIBBLES), 0);
        // Read after all the writes, so a cell written twice is compared at its last value.
        for (const Write& w : row.writes) {
            EXPECT_EQ(chunk->blockLight.get(w.x, w.y, w.z), expected.get(w.x, w.y, w.z)) << testworld::pos(w.x, w.y, w.z);
        }

        std::vector<uint8_t> record;
        ChunkRecord::write(chunk.get(), record);
        ASSERT_EQ(record.size(), ChunkRecord::PAYLOAD);
        const std::vector<uint8_t> want(expected.data.get(), expected.data.get() + ChunkRecord::NIBBLES);
        EXPECT_EQ(blockLightOf(record), want);

        auto back = readBack(record, 2);
        ASSERT_NE(back, nullptr);
        // Writing darkness does not give the bytes back, but loading a layer of zeros does: the
        // last row holds bytes before saving and none afterwards.
        EXPECT_EQ(back->blockLight.holdsBytes(), row.holdsReadBack);
        EXPECT_EQ(std::memcmp(back->blockLight.bytes(), expected.data.get(), ChunkRecord::NIBBLES), 0);
        std::vector<uint8_t> again;
        ChunkRecord::write(back.get(), again);
        EXPECT_EQ(blockLightOf(again), want);
    }
    // A record of the layout before light holds none either.
    std::vector<uint8_t> v0(ChunkRecord::PAYLOAD_V0);
    EXPECT_FALSE(readBack(v0, 0)->blockLight.holdsBytes());
}
