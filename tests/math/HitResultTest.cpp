/*
 * Checks the three ways to build a HitResult, that a copy carries the mark and other fields along,
 * and that distanceTo gives squared tiles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "math/HitResult.h"
#include "world/entity/Entity.h"

TEST(HitResult, Constructors) {
    Entity entity;
    // The position is set before the hit is built, because the hit's pos is expected to equal it.
    entity.setPos(1.5f, 64, -3);

    const HitResult nothing;
    EXPECT_EQ(nothing.type, HitResult::NOTHING);
    EXPECT_EQ(nothing.pos.x, 0.0f);
    EXPECT_EQ(nothing.pos.y, 0.0f);
    EXPECT_EQ(nothing.pos.z, 0.0f);
    EXPECT_EQ(nothing.entity, nullptr);
    EXPECT_FALSE(nothing.fallbackPick);

    const HitResult tile(4, 70, -9, 3, Vec3(4.5f, 70.25f, -8));
    EXPECT_EQ(tile.type, HitResult::TILE);
    EXPECT_EQ(tile.x, 4);
    EXPECT_EQ(tile.y, 70);
    EXPECT_EQ(tile.z, -9);
    EXPECT_EQ(tile.face, 3);
    EXPECT_EQ(tile.pos.y, 70.25f);
    EXPECT_EQ(tile.entity, nullptr);
    EXPECT_FALSE(tile.fallbackPick);

    const HitResult hitEntity(&entity);
    EXPECT_EQ(hitEntity.type, HitResult::ENTITY);
    EXPECT_EQ(hitEntity.entity, &entity);
    EXPECT_EQ(hitEntity.pos.x, 1.5f);
    EXPECT_EQ(hitEntity.pos.y, 64.0f);
    EXPECT_EQ(hitEntity.pos.z, -3.0f);
    EXPECT_FALSE(hitEntity.fallbackPick);

    // The constructors leave fallbackPick false, so it is set by hand to show that copying carries
    // it.
    HitResult marked = tile;
    marked.fallbackPick = true;
    const HitResult copy = marked;
    EXPECT_EQ(copy.type, HitResult::TILE);
    EXPECT_EQ(copy.face, 3);
    EXPECT_EQ(copy.z, -9);
    EXPECT_TRUE(copy.fallbackPick);
}

// Compare such results with a squared range: offsets of 1, 2 and 2 give 1 + 4 + 4 = 9, a distance
// of 3.
TEST(HitResult, DistanceToIsSquared) {
    Entity target;
    target.setPos(10, 20, 30);
    const HitResult hit(&target);
    struct Row {
        const char* name;
        float x, y, z;
        float expected;
    };
    // Small whole-number offsets keep the sums exact in float, so the check can use equality.
    const std::vector<Row> rows = {
        {"itself", 10, 20, 30, 0},
        {"3 tiles along x", 13, 20, 30, 9},
        {"3 tiles down", 10, 17, 30, 9},
        {"diagonal 1-2-2", 11, 22, 32, 9},
        {"5 tiles", 13, 24, 30, 25},
    };
    for (const Row& row : rows) {
        Entity other;
        other.setPos(row.x, row.y, row.z);
        EXPECT_EQ(hit.distanceTo(&other), row.expected) << row.name;
    }
}
