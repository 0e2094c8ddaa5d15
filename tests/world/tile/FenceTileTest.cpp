/*
 * Checks how fences, gates and panes shape themselves, what they collide with and how gates are
 * used. Neighbours are placed first, then the tile, whose updateShape leaves the outline in its
 * own fields; collision boxes are asked for separately and may differ from that outline. Expected
 * boxes are relative to the cell, so X, Y or Z is added before comparing with world boxes.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/support/BuiltWorld.h"
#include "world/tile/FenceGateTile.h"
#include "world/tile/FenceTile.h"
#include "world/tile/ThinFenceTile.h"

using namespace testworld;

namespace {

constexpr int X = 10, Y = 2, Z = 10;

class FenceTileTest : public BuiltWorldTest {};

struct Side {
    int dx, dz;
    // Holds the address of the static tile pointer and follows it only when the tile is placed,
    // not when the table is built.
    Tile** tile;
};

struct Box {
    float x0, z0, x1, z1;
};

// Reads the fields the last updateShape left in the shared tile, so call it right after that.
// Height is not compared here.
void expectBox(const Tile* t, Box b, const std::string& name) {
    EXPECT_FLOAT_EQ(t->minX, b.x0) << name;
    EXPECT_FLOAT_EQ(t->minZ, b.z0) << name;
    EXPECT_FLOAT_EQ(t->maxX, b.x1) << name;
    EXPECT_FLOAT_EQ(t->maxZ, b.z1) << name;
}

} // namespace

// The post spans 0.375 to 0.625, and a joined side is stretched to the cell's edge. Neighbours
// that do not join, such as melon, glass or stairs, leave the post as it is.
TEST_F(FenceTileTest, FenceReachesTowardJoinableNeighbours) {
    struct Row {
        const char* name;
        std::vector<Side> around;
        Box shape;
    } rows[] = {
        {"lone post", {}, {0.375f, 0.375f, 0.625f, 0.625f}},
        {"stone west and east", {{-1, 0, &Tile::rock}, {1, 0, &Tile::rock}}, {0, 0.375f, 1, 0.625f}},
        {"fence north", {{0, -1, &Tile::fence}}, {0.375f, 0, 0.625f, 0.625f}},
        {"gate south", {{0, 1, &Tile::fenceGate}}, {0.375f, 0.375f, 0.625f, 1}},
        {"melon east", {{1, 0, &Tile::melon}}, {0.375f, 0.375f, 0.625f, 0.625f}},
        {"glass west (not solid-blocking)", {{-1, 0, &Tile::glass}}, {0.375f, 0.375f, 0.625f, 0.625f}},
        {"stairs east (not cube-shaped)", {{1, 0, &Tile::stairs_wood}},
         {0.375f, 0.375f, 0.625f, 0.625f}},
    };
    for (const Row& r : rows) {
        SetUp();
        for (const Side& s : r.around) setRaw(X + s.dx, Y, Z + s.dz, *s.tile);
        setRaw(X, Y, Z, Tile::fence);
        Tile::fence->updateShape(level.get(), X, Y, Z);
        expectBox(Tile::fence, r.shape, r.name);
        EXPECT_FLOAT_EQ(Tile::fence->maxY, 1.0f) << r.name;
        AABB* box = Tile::fence->getAABB(level.get(), X, Y, Z);
        ASSERT_NE(box, nullptr);
        // Collision stands half a tile above the outline: with Y = 2 the box ends at 3.5 while the
        // shape ends at 1.
        EXPECT_FLOAT_EQ(box->maxY, (float)Y + 1.5f) << r.name;
        EXPECT_FLOAT_EQ(box->minX, (float)X + r.shape.x0) << r.name;
        EXPECT_FLOAT_EQ(box->maxZ, (float)Z + r.shape.z1) << r.name;
    }
}

// Even facings lay the closed gate along x and odd ones along z. Bit 4 means open, and then there
// is no collision box.
TEST_F(FenceTileTest, GateCollisionAndUse) {
    struct Box3 {
        float x0, z0, x1, z1;
    };
    struct Row {
        int data;
        bool blocks;
        Box3 box;
    } rows[] = {
        {0, true, {0, 0.375f, 1, 0.625f}},   {2, true, {0, 0.375f, 1, 0.625f}},
        {1, true, {0.375f, 0, 0.625f, 1}},   {3, true, {0.375f, 0, 0.625f, 1}},
        {4, false, {}},                      {5 | 2, false, {}},
    };
    for (const Row& r : rows) {
        setRaw(X, Y, Z, Tile::fenceGate, r.data);
        AABB* box = Tile::fenceGate->getAABB(level.get(), X, Y, Z);
        ASSERT_EQ(box != nullptr, r.blocks) << r.data;
        // The assertion above has already matched null with an open gate, so skipping here hides
        // no failure.
        if (box == nullptr) continue;
        EXPECT_FLOAT_EQ(box->minX, X + r.box.x0) << r.data;
        EXPECT_FLOAT_EQ(box->minZ, Z + r.box.z0) << r.data;
        EXPECT_FLOAT_EQ(box->maxX, X + r.box.x1) << r.data;
        EXPECT_FLOAT_EQ(box->maxZ, Z + r.box.z1) << r.data;
        EXPECT_FLOAT_EQ(box->maxY, Y + 1.5f) << r.data;
    }

    // Opening turns the gate only if the player looks the opposite way: yaw 180 is direction 2, so
    // data 0 becomes 2 + 4 = 6, while yaw 90 gives plain 4. Closing keeps the facing: data 5 at
    // yaw 270 returns to 1, not 3.
    struct Use {
        int data;
        float yaw;
        int expected;
    } uses[] = {
        {0, 180, 2 | 4}, // the player stands opposite: the gate swings away
        {0, 90, 0 | 4},  {0, 0, 0 | 4}, {3, 90, 1 | 4}, {4, 0, 0}, {1 | 4, 270, 1},
    };
    for (const Use& u : uses) {
        SetUp();
        setRaw(X, Y, Z, Tile::fenceGate, u.data);
        TestPlayer player;
        player.yaw = u.yaw;
        EXPECT_TRUE(Tile::fenceGate->use(level.get(), X, Y, Z, &player));
        EXPECT_EQ(level->getData(X, Y, Z), u.expected) << u.data << " yaw " << u.yaw;
        EXPECT_EQ(events.count(1003), 1);
    }

    TestPlayer placer;
    for (float yaw : {0.0f, 44.0f, 45.0f, 90.0f, 180.0f, 270.0f, -90.0f}) {
        placer.yaw = yaw;
        // Rounds the yaw to the nearest quarter turn: 44 gives 0 and 45 gives 1. For -90,
        // floor(-0.5) is -1, and & 3 makes it 3; a plain cast to int would cut toward zero and
        // give 0.
        const int expected = ((int)std::floor(yaw * 4 / 360 + 0.5f)) & 3;
        EXPECT_EQ(Tile::fenceGate->getPlacementDataValue(level.get(), X, Y, Z, 1, 0, 0, 0, &placer,
                                                         0),
                  expected)
            << yaw;
    }
    EXPECT_TRUE(Tile::fenceGate->mayPlace(level.get(), X + 5, Y, Z));
    EXPECT_FALSE(Tile::fenceGate->mayPlace(level.get(), X + 5, Y + 3, Z)) << "nothing solid below";
}

// An arm's collision box ends at the cell's middle, 0.5, while the outline runs on to the far side
// of the post, 0.5625. Two opposite arms merge into one box, arms around a corner stay two, and a
// pane with no attachment has the full cross. Boxes are compared in order, the one along x first.
TEST_F(FenceTileTest, PanesAttachAndCollide) {
    struct Row {
        const char* name;
        std::vector<Side> around;
        Box shape;
        std::vector<Box> boxes; // collision boxes relative to the cell
    } rows[] = {
        {"lone pane", {}, {0, 0, 1, 1},
         {{0, 0.4375f, 1, 0.5625f}, {0.4375f, 0, 0.5625f, 1}}},
        {"glass block west", {{-1, 0, &Tile::glass}}, {0, 0.4375f, 0.5625f, 0.5625f},
         {{0, 0.4375f, 0.5f, 0.5625f}}},
        {"fence east: no attachment", {{1, 0, &Tile::fence}}, {0, 0, 1, 1},
         {{0, 0.4375f, 1, 0.5625f}, {0.4375f, 0, 0.5625f, 1}}},
        {"pane north, stone south", {{0, -1, &Tile::thinGlass}, {0, 1, &Tile::rock}},
         {0.4375f, 0, 0.5625f, 1}, {{0.4375f, 0, 0.5625f, 1}}},
        {"stone east and north", {{1, 0, &Tile::rock}, {0, -1, &Tile::rock}},
         {0.4375f, 0, 1, 0.5625f}, {{0.5f, 0.4375f, 1, 0.5625f}, {0.4375f, 0, 0.5625f, 0.5f}}},
    };
    for (const Row& r : rows) {
        SetUp();
        for (const Side& s : r.around) setRaw(X + s.dx, Y, Z + s.dz, *s.tile);
        setRaw(X, Y, Z, Tile::thinGlass);
        Tile::thinGlass->updateShape(level.get(), X, Y, Z);
        expectBox(Tile::thinGlass, r.shape, r.name);
        std::vector<AABB> out;
        // The query box reaches one tile beyond the cell on each side, so no collision box is left
        // out for lack of overlap.
        AABB all(X - 1.0f, Y - 1.0f, Z - 1.0f, X + 2.0f, Y + 2.0f, Z + 2.0f);
        Tile::thinGlass->addAABBs(level.get(), X, Y, Z, &all, out);
        // Stops on a wrong count, because the loop uses the same index into the expected boxes.
        ASSERT_EQ(out.size(), r.boxes.size()) << r.name;
        for (size_t i = 0; i < out.size(); i++) {
            EXPECT_FLOAT_EQ(out[i].minX, X + r.boxes[i].x0) << r.name << i;
            EXPECT_FLOAT_EQ(out[i].minZ, Z + r.boxes[i].z0) << r.name << i;
            EXPECT_FLOAT_EQ(out[i].maxX, X + r.boxes[i].x1) << r.name << i;
            EXPECT_FLOAT_EQ(out[i].maxZ, Z + r.boxes[i].z1) << r.name << i;
            EXPECT_FLOAT_EQ(out[i].maxY - out[i].minY, 1.0f) << r.name << i;
        }
    }
}

TEST_F(FenceTileTest, PaneDropsAndFaces) {
    auto* pane = static_cast<ThinFenceTile*>(Tile::thinGlass);
    auto* bars = static_cast<ThinFenceTile*>(Tile::ironFence);
    EXPECT_EQ(pane->getResource(0, nullptr), 0) << "glass panes break to nothing";
    EXPECT_EQ(bars->getResource(0, nullptr), bars->id);

    setRaw(X, Y, Z, pane);
    setRaw(X + 1, Y, Z, pane);
    setRaw(X - 1, Y, Z, bars);
    // The position passed is the neighbour's, not the pane's own: face 5 looks to X + 1 and face 4
    // to X - 1. The face is hidden only against the same kind of thin fence.
    EXPECT_FALSE(pane->shouldRenderFace(level.get(), X + 1, Y, Z, 5)) << "pane beside pane";
    EXPECT_TRUE(pane->shouldRenderFace(level.get(), X - 1, Y, Z, 4)) << "pane beside bars";
    EXPECT_TRUE(pane->attachsTo(Tile::rock->id));
    EXPECT_TRUE(pane->attachsTo(Tile::glass->id));
    EXPECT_FALSE(pane->attachsTo(bars->id)) << "another kind of thin fence";
    EXPECT_TRUE(bars->attachsTo(bars->id));
    EXPECT_FALSE(pane->attachsTo(0));
}
