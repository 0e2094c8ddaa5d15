/*
 * Places a torch in a cell held up by chosen neighbours and checks which support it attaches to,
 * when it falls and which box it can be picked by. The supports come from a five-letter string,
 * one letter per neighbour in the order -x, +x, -z, +z, below. The torch's data names its support
 * in the same order: 1 to 4 for the sides, 5 for the tile below. The two tests that count drops
 * call makeLevel() per row, because their expected counts are for a single torch.
 */
#include <gtest/gtest.h>

#include "math/Vec3.h"
#include "world/support/NaturalWorld.h"

using namespace testworld;

namespace {

class TorchTileTest : public NaturalWorld {
protected:
    static constexpr int Y = GROUND + 2; // a cell in the air, two above the floor

    TorchTile* torch() { return static_cast<TorchTile*>(Tile::torch); }

    // Supports around (32, Y, 32): -x, +x, -z, +z, below.
    void supports(const char* which) {
        // The string needs all five letters, since the loop reads s[0] to s[4]. A letter other
        // than S or G writes tile 0, so a new pattern fully replaces the one before it.
        const std::string s(which);
        const int cells[5][3] = {{31, Y, 32}, {33, Y, 32}, {32, Y, 31}, {32, Y, 33}, {32, Y - 1, 32}};
        for (int i = 0; i < 5; i++) {
            const char c = s[i];
            const int id = c == 'S' ? Tile::rock->id : c == 'G' ? Tile::glass->id : 0;
            level->setTileAndDataNoUpdate(cells[i][0], cells[i][1], cells[i][2], id, 0);
        }
    }
};

} // namespace

TEST_F(TorchTileTest, AnUnorientedTorchAttachesInTheFixedOrder) {
    // Supports, in the order -x, +x, -z, +z, below: S stone, G glass, . air.
    struct Row {
        const char* supports;
        int data; // -1: removed
    } rows[] = {
        {"SSSSS", 1}, {".SSSS", 2}, {"..SSS", 3}, {"...SS", 4}, {"....S", 5},
        {"....G", 5}, {".S...", 2}, {"..S..", 3}, {".....", -1}, {"GGGG.", -1},
    };
    for (const Row& r : rows) {
        makeLevel();
        supports(r.supports);
        // Data 0 carries no orientation, so the torch must find a support itself, and the first
        // fit wins: "..SSS" gives 3 although 4 and 5 would fit too. Glass holds a torch from below
        // but not from the side, which is why "GGGG." ends as a dropped item.
        level->setTileAndData(32, Y, 32, Tile::torch->id, 0, 3);
        if (r.data < 0) {
            EXPECT_EQ(level->getTile(32, Y, 32), 0) << r.supports;
            EXPECT_EQ(countDrops(Tile::torch->id), 1) << r.supports;
        } else {
            EXPECT_EQ(level->getData(32, Y, 32), r.data) << r.supports;
        }
    }
}

TEST_F(TorchTileTest, PlacementDataByTheClickedFace) {
    struct Row {
        const char* supports;
        int face, data;
    } rows[] = {
        {"....S", 1, 5}, {"....G", 1, 5}, {".....", 1, 0}, {"...S.", 2, 4}, {"..S..", 3, 3},
        {".S...", 4, 2}, {"S....", 5, 1}, {"S....", 4, 0}, {"....S", 0, 0},
    };
    // The clicked face points away from its support, so face 2 needs the tile at +z and gives 4.
    // No other support is tried: face 4 with stone just at -x gives 0. The level can be reused
    // here, as supports() rewrites the five cells.
    for (const Row& r : rows) {
        supports(r.supports);
        EXPECT_EQ(torch()->getPlacementDataValue(level.get(), 32, Y, 32, r.face, 0, 0, 0, nullptr, 0),
                  r.data)
            << r.supports << " face " << r.face;
    }
}

TEST_F(TorchTileTest, ATorchDropsWhenItsOwnSupportGoes) {
    struct Row {
        const char* name;
        const char* supports;
        int data;
        int removeCell; // index into the support cells
        bool stays;
    } rows[] = {
        {"wall torch loses its wall", "..SS.", 3, 2, false},
        {"wall torch loses another wall", "..SS.", 3, 3, true},
        {"standing torch on glass loses a wall", "S...G", 5, 0, true},
        {"standing torch loses the glass", "S...G", 5, 4, false},
    };
    const int cells[5][3] = {{31, Y, 32}, {33, Y, 32}, {32, Y, 31}, {32, Y, 33}, {32, Y - 1, 32}};
    for (const Row& r : rows) {
        makeLevel();
        supports(r.supports);
        // The data is given outright so that the row, not the attach order, picks the support.
        // "S...G" would otherwise attach to the -x wall as 1, while the row needs a torch standing
        // on glass as 5.
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::torch->id, r.data);
        const int* c = cells[r.removeCell];
        level->setTile(c[0], c[1], c[2], 0, 3);
        EXPECT_EQ(level->getTile(32, Y, 32) == Tile::torch->id, r.stays) << r.name;
        EXPECT_EQ(countDrops(Tile::torch->id), r.stays ? 0 : 1) << r.name;
    }
}

TEST_F(TorchTileTest, PickBoxFollowsTheOrientation) {
    struct Row {
        int data;
        float minX, minZ, maxX, maxZ, maxY;
    } rows[] = {{1, 0, 0.35f, 0.3f, 0.65f, 0.8f},   {2, 0.7f, 0.35f, 1, 0.65f, 0.8f},
                {3, 0.35f, 0, 0.65f, 0.3f, 0.8f},   {4, 0.35f, 0.7f, 0.65f, 1, 0.8f},
                {5, 0.4f, 0.4f, 0.6f, 0.6f, 0.6f}};
    // With stone on all five sides, each data value from 1 to 5 has a support to match.
    supports("SSSSS");
    for (const Row& r : rows) {
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::torch->id, r.data);
        ASSERT_EQ(level->getData(32, Y, 32), r.data);
        // Called for its side effect: it sets the tile's own bounds from the data in the cell.
        // Those bounds belong to the one shared torch tile, so they are read before the next row
        // changes them. The hit result is ignored; the ray down the middle at 32.5 misses the wall
        // torches' boxes.
        torch()->clip(level.get(), 32, Y, 32, Vec3(32.5f, Y + 5.0f, 32.5f), Vec3(32.5f, Y - 5.0f, 32.5f));
        EXPECT_FLOAT_EQ(torch()->minX, r.minX) << r.data;
        EXPECT_FLOAT_EQ(torch()->minZ, r.minZ) << r.data;
        EXPECT_FLOAT_EQ(torch()->maxX, r.maxX) << r.data;
        EXPECT_FLOAT_EQ(torch()->maxZ, r.maxZ) << r.data;
        EXPECT_FLOAT_EQ(torch()->maxY, r.maxY) << r.data;
    }
    // Entities walk through a torch: it has a pick box but no collision box.
    EXPECT_EQ(torch()->getAABB(level.get(), 32, Y, 32), nullptr);
    EXPECT_EQ(Tile::lightEmission[Tile::torch->id], 14);
}
