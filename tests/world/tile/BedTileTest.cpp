/*
 * Checks beds as pairs of tiles: where the head lies, how the halves fall together, who may sleep,
 * when a sleeper wakes, where they stand up, and which textures show. Tests place both halves with
 * placeBed and then call the bed tile directly. Sleeper plays the player, with a scripted answer
 * to the request to sleep.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/support/BuiltWorld.h"
#include "world/tile/BedTile.h"

using namespace testworld;

namespace {

constexpr int X = 10, Y = 2, Z = 10; // the foot

class BedTileTest : public BuiltWorldTest {
protected:
    // Places a bed whose foot is at (X, Y, Z); answers the head position.
    void placeBed(int dir, int& hx, int& hz) {
        // Direction 1 has the offset (-1, 0), so a foot at (10, 2, 10) gets its head at (9, 2,
        // 10). Both halves carry the direction; bit 8 marks the head.
        hx = X + BedTile::HEAD_DIRECTION_OFFSETS[dir][0];
        hz = Z + BedTile::HEAD_DIRECTION_OFFSETS[dir][1];
        setRaw(X, Y, Z, Tile::bed, dir);
        setRaw(hx, Y, hz, Tile::bed, dir | 8);
    }
    BedTile* bed() { return static_cast<BedTile*>(Tile::bed); }
};

// A player that can be told how to answer a request to sleep.
class Sleeper : public TestPlayer {
public:
    int startSleepInBed(int x, int y, int z) override {
        asked++;
        // Answer 0 means the player agrees to sleep, and it is the one answer that changes state;
        // other values are just passed back to the bed.
        if (answer == 0) {
            sleeping = true;
            bedPosition = Pos(x, y, z);
        }
        return answer;
    }
    int answer = 0;
    int asked = 0;
};

} // namespace

TEST_F(BedTileTest, HeadDirections) {
    struct Row {
        int dir, dx, dz;
    } rows[] = {{0, 0, 1}, {1, -1, 0}, {2, 0, -1}, {3, 1, 0}};
    for (const Row& r : rows) {
        // The test framework runs SetUp once before the body, so the loop calls it again to give
        // this row a fresh start.
        SetUp();
        int hx, hz;
        placeBed(r.dir, hx, hz);
        EXPECT_EQ(hx - X, r.dx);
        EXPECT_EQ(hz - Z, r.dz);
        // The halves keep each other: a notice changes nothing.
        bed()->neighborChanged(level.get(), X, Y, Z, X, Y + 1, Z, 0);
        bed()->neighborChanged(level.get(), hx, Y, hz, X, Y + 1, Z, 0);
        EXPECT_EQ(level->getTile(X, Y, Z), bed()->id) << r.dir;
        EXPECT_EQ(level->getTile(hx, Y, hz), bed()->id) << r.dir;
    }
}

TEST_F(BedTileTest, BreakingEitherHalfGivesOneBed) {
    for (bool head : {false, true}) {
        SetUp();
        int hx, hz;
        placeBed(1, hx, hz);
        const int bx = head ? hx : X, bz = head ? hz : Z;
        // Read before the tile is removed, because spawnResources needs the data the half had
        // while it stood.
        const int data = level->getData(bx, Y, bz);
        level->setTile(bx, Y, bz, 0, 3);
        bed()->spawnResources(level.get(), bx, Y, bz, data);
        EXPECT_EQ(level->getTile(X, Y, Z), 0) << head;
        EXPECT_EQ(level->getTile(hx, Y, hz), 0) << head;
        EXPECT_EQ(drops(Item::bed->id), 1) << (head ? "head" : "foot");
        EXPECT_EQ(dropEntities(), 1);
    }
    // Head data names no item and foot data names the bed. That keeps the count at one: whichever
    // half is broken, the other goes too, and the head's part of the drop is nothing.
    EXPECT_EQ(bed()->getResource(8, nullptr), 0);
    EXPECT_EQ(bed()->getResource(2, nullptr), Item::bed->id);
}

TEST_F(BedTileTest, UsingABed) {
    struct Row {
        const char* name;
        bool useHead;
        bool occupied;
        bool otherSleeperThere;
        int answer;
        // Null means the player must be told nothing.
        const char* message;
        bool occupiedAfter;
        bool asked;
    } rows[] = {
        {"lies down from the foot", false, false, false, 0, nullptr, true, true},
        {"lies down from the head", true, false, false, 0, nullptr, true, true},
        {"by day", false, false, false, 2, "You can only sleep at night", false, true},
        {"monsters", true, false, false, 5, "You may not rest now, there are monsters nearby", false,
         true},
        {"another refusal says nothing", false, false, false, 3, nullptr, false, true},
        {"occupied by a sleeper", false, true, true, 0, "This bed is occupied", true, false},
        {"stale occupied mark is cleared", false, true, false, 2, "You can only sleep at night",
         false, true},
    };
    for (const Row& r : rows) {
        SetUp();
        int hx, hz;
        placeBed(0, hx, hz);
        Sleeper other;
        // Direction 0 gives the head data 8; bit 4 is the occupied mark, so the head now holds 12.
        // The mark lives on the head even when the foot is used.
        if (r.occupied) level->setData(hx, Y, hz, 8 | 4, 2);
        if (r.otherSleeperThere) {
            // With the mark set but nobody asleep at the head, the mark counts as stale: the bed
            // clears it and asks the player after all.
            other.sleeping = true;
            other.bedPosition = Pos(hx, Y, hz);
        }
        level->players.push_back(&other);
        Sleeper player;
        player.answer = r.answer;
        EXPECT_TRUE(bed()->use(level.get(), r.useHead ? hx : X, Y, r.useHead ? hz : Z, &player));
        if (r.message != nullptr) {
            ASSERT_EQ(player.messages.size(), 1u) << r.name;
            EXPECT_EQ(player.messages[0], r.message) << r.name;
        } else {
            EXPECT_TRUE(player.messages.empty()) << r.name;
        }
        EXPECT_EQ(BedTile::isOccupied(level->getData(hx, Y, hz)), r.occupiedAfter) << r.name;
        EXPECT_EQ(player.asked > 0, r.asked) << r.name;
        if (r.answer == 0 && r.asked) {
            EXPECT_EQ(player.bedPosition.x, hx) << "sleeps at the head";
            EXPECT_EQ(player.bedPosition.z, hz);
        }
        // The list holds the address of a local that dies with this iteration.
        level->players.clear();
    }
}

TEST_F(BedTileTest, FootWithoutHeadAndWaking) {
    setRaw(X, Y, Z, Tile::bed, 0);
    Sleeper player;
    EXPECT_TRUE(bed()->use(level.get(), X, Y, Z, &player));
    EXPECT_EQ(player.asked, 0) << "no head: nothing happens";

    struct Row {
        int dx, dy, dz;
        // The waking rows lie on a single axis, up to two cells from the bed position. Three cells
        // away, or one step on both x and z, leaves the player asleep.
        bool wakes;
    } rows[] = {{0, 0, 0, true}, {0, 0, 1, true}, {2, 0, 0, true}, {3, 0, 0, false},
                {1, 0, 1, false}, {0, 2, 0, true}};
    for (const Row& r : rows) {
        Sleeper s;
        s.sleeping = true;
        s.bedPosition = Pos(X, Y, Z);
        // Any answer but 0 will do: with 0, a request to sleep would set sleeping again and hide
        // the waking.
        s.answer = 4;
        bed()->use(level.get(), X + r.dx, Y + r.dy, Z + r.dz, &s);
        EXPECT_EQ(!s.isSleeping(), r.wakes) << r.dx << "," << r.dy << "," << r.dz;
    }
}

TEST_F(BedTileTest, StandUpSearch) {
    // Head at (X, Y, Z + 1) with direction 0; the floor is solid everywhere.
    int hx, hz;
    placeBed(0, hx, hz);
    Pos out(-1, -1, -1);
    ASSERT_TRUE(BedTile::findStandUpPosition(level.get(), hx, Y, hz, 0, out));
    EXPECT_EQ(out, Pos(hx - 1, Y, hz - 1)) << "the -x, -z corner around the head first";
    ASSERT_TRUE(BedTile::findStandUpPosition(level.get(), hx, Y, hz, 1, out));
    EXPECT_EQ(out, Pos(hx - 1, Y, hz)) << "then on in x-major order";
    // The bed itself fills (X, Z) and (hx, hz): skip past the first column.
    ASSERT_TRUE(BedTile::findStandUpPosition(level.get(), hx, Y, hz, 3, out));
    // The fifth argument is how many free spots to skip. With the head at (10, 2, 11) they come as
    // (9, 10), (9, 11), (9, 12), then (10, 12), as (10, 10) and (10, 11) are the bed. Skipping
    // three lands on the last.
    EXPECT_EQ(out, Pos(hx, Y, hz + 1)) << "the bed's own cells are passed over";

    // Walls all round: nowhere to stand; out is left alone.
    for (int x = X - 2; x <= X + 2; x++) {
        for (int z = Z - 2; z <= Z + 3; z++) {
            // Fills empty cells only, so the bed stays. The area reaches one cell past the 3 by 3
            // squares around both halves.
            if (level->getTile(x, Y, z) == 0) setRaw(x, Y, z, Tile::rock);
        }
    }
    Pos untouched(7, 7, 7);
    EXPECT_FALSE(BedTile::findStandUpPosition(level.get(), hx, Y, hz, 0, untouched));
    EXPECT_EQ(untouched, Pos(7, 7, 7));
}

TEST_F(BedTileTest, Textures) {
    for (int data : {0, 1, 2, 3, 8, 9, 10, 11}) {
        EXPECT_TRUE(tiles.textures.is(bed()->getTexture(0, data), "planks", 0)) << data;
    }
    struct Row {
        // Frame 1 is the foot's outer end and frame 4 the head's, and both turn with the
        // direction. The head's end is face 3 for data 8, face 4 for data 9 and face 2 for data
        // 10; the foot's end is the opposite face.
        int data, face, frame;
    } rows[] = {
        {0, 1, 0}, {0, 2, 1}, {0, 3, 0}, {0, 4, 2}, {8, 1, 3}, {8, 3, 4},
        {8, 2, 3}, {8, 5, 5}, {2, 3, 1}, {10, 2, 4}, {1, 5, 1}, {9, 4, 4},
    };
    for (const Row& r : rows) {
        EXPECT_TRUE(tiles.textures.is(bed()->getTexture(r.face, r.data), "bed", r.frame))
            << "data " << r.data << " face " << r.face;
    }
}
