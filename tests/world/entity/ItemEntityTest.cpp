/*
 * Follows a dropped stack through its life: how it starts, slides, is picked up, burns, is pushed
 * out of solid tiles and finally vanishes. The tests call tick, playerTouch, checkInTile and hurt
 * on the item themselves, so a removed drop stays readable for the checks after it. The helper
 * that makes drops clears the starting motion, because a new item is thrown with a partly random
 * one. Sounds and the counts kept by the test player show whether a pick-up really happened.
 */
#include <memory>

#include <gtest/gtest.h>

#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/support/EntityWorld.h"

using namespace testworld;

namespace {

constexpr float G = 64.0f; // the ground top of the test world

// A player that counts what it took.
class TakingPlayer : public Player {
public:
    // Records each pick-up instead of acting on it, so an empty list means that nothing was taken.
    void take(Entity*, int count) override { taken.push_back(count); }
    std::vector<int> taken;
};

class ItemEntityTest : public EntityWorldTest {
protected:
    // A dropped stack resting on the ground at x, z.
    ItemEntity* dropAt(float x, float z, int count = 3, Level* l = nullptr) {
        // A default argument cannot name a member, so null stands for the fixture's level.
        if (l == nullptr) l = level.get();
        // The item's box is 0.25 high around its position, so 0.125 above the ground top puts its
        // bottom exactly on the ground.
        auto* e = new ItemEntity(l, x, G + 0.125f, z, ItemInstance(Tile::rock->id, count, 0));
        e->motionX = e->motionY = e->motionZ = 0;
        l->addEntity(e);
        return e;
    }

    // The player gets its level by hand and is not added to it; the tests bring it and the drop
    // together by calling playerTouch.
    std::unique_ptr<TakingPlayer> player(Level* l = nullptr) {
        auto p = std::make_unique<TakingPlayer>();
        p->level = l != nullptr ? l : level.get();
        p->setPos(8.5f, G + 1.62f, 8.5f);
        return p;
    }
};

} // namespace

TEST_F(ItemEntityTest, SettingsOfANewDrop) {
    ItemEntity e(level.get(), 8.5f, 70.0f, 8.5f, ItemInstance(Tile::rock->id, 1, 0));
    EXPECT_EQ(e.getEntityTypeId(), 64);
    EXPECT_TRUE(e.isItemEntity());
    EXPECT_EQ(e.rendererId, 4);
    EXPECT_FLOAT_EQ(e.box.maxY - e.box.minY, 0.25f);
    EXPECT_FLOAT_EQ(e.box.minY, 70.0f - 0.125f) << "the position is the centre of the box";
    EXPECT_FLOAT_EQ(e.motionY, 0.2f);
    // The sideways throw is random, so only its bounds can be checked.
    EXPECT_LE(std::abs(e.motionX), 0.1f);
    EXPECT_LE(std::abs(e.motionZ), 0.1f);
    EXPECT_FALSE(e.makesStepSounds);
    EXPECT_EQ(e.getLifeTime(), 6000);
}

// Each tick lowers the delay by one. After nine ticks 1 is left and the touch is refused; the
// tenth brings it to 0 and the next touch takes the whole stack.
TEST_F(ItemEntityTest, TakenAtTheFirstTouchAfterTheDelay) {
    auto p = player();
    ItemEntity* drop = dropAt(8.5f, 8.5f, 3);
    drop->pickupDelay = 10;
    for (int t = 1; t <= 9; t++) {
        drop->tick();
        drop->playerTouch(p.get());
        ASSERT_FALSE(drop->removed) << "tick " << t;
    }
    drop->tick();
    drop->playerTouch(p.get());
    EXPECT_TRUE(drop->removed);
    EXPECT_EQ(p->taken, std::vector<int>{3});
    EXPECT_EQ(soundCount("random.pop"), 1);
    EXPECT_TRUE(p->inventory->hasResource(Tile::rock->id));
}

// Each refusal must leave everything as it was: the drop, its count, the player's record and the
// silence.
TEST_F(ItemEntityTest, NotTakenByTheDeadOnAClientOrWithoutRoom) {
    struct Row {
        const char* name;
        bool client, dead, full;
    } rows[] = {
        {"client level", true, false, false},
        {"dead player", false, true, false},
        {"full inventory", false, false, true},
    };
    for (const Row& r : rows) {
        auto l = makeLevel(r.client);
        loadChunks(*l);
        EffectListener heard;
        l->addListener(&heard);
        auto p = player(l.get());
        if (r.dead) p->remove();
        // Full stacks of another tile in every slot leave no room for even one piece of rock.
        if (r.full) {
            for (int slot = 0; slot < p->inventory->getContainerSize(); slot++) {
                ItemInstance dirt(Tile::dirt->id, 64, 0);
                p->inventory->setItem(slot, &dirt);
            }
        }
        ItemEntity* drop = dropAt(8.5f, 8.5f, 3, l.get());
        drop->playerTouch(p.get());
        EXPECT_FALSE(drop->removed) << r.name;
        EXPECT_TRUE(p->taken.empty()) << r.name;
        EXPECT_TRUE(heard.sounds.empty()) << r.name;
        EXPECT_EQ(drop->item.count, 3) << r.name;
        // The listener dies before the level of this row, so it is unhooked here.
        l->removeListener(&heard);
    }
}

// On the ground the speed is multiplied by the friction of the tile below and by 0.98, in the air
// by 0.98 alone. On stone 0.01 becomes 0.01 * 0.6 * 0.98 = 0.00588.
TEST_F(ItemEntityTest, FrictionOnTheGroundAndInTheAir) {
    // The ice takes the place of the top ground tile, so the item rests on it and not in it.
    fill(20, GROUND - 1, 20, 20, GROUND - 1, 20, Tile::ice);
    struct Row {
        const char* name;
        float x, y;
        float factor;
    } rows[] = {
        {"stone", 8.5f, G + 0.125f, 0.6f * 0.98f},
        {"ice", 20.5f, G + 0.125f, Tile::ice->friction * 0.98f},
        {"air", 8.5f, G + 20.0f, 0.98f},
    };
    for (const Row& r : rows) {
        ItemEntity e(level.get(), r.x, r.y, r.x, ItemInstance(Tile::rock->id, 1, 0));
        // Slow enough to stay over the same tile for the whole tick.
        e.motionX = 0.01f;
        e.motionY = 0;
        e.motionZ = 0;
        e.tick();
        EXPECT_NEAR(e.motionX, 0.01f * r.factor, 1e-6f) << r.name;
    }
    EXPECT_NE(Tile::ice->friction, 0.6f) << "the ice row tells the tiles apart";
}

// One tick in lava must do everything at once: cost health, set the item alight, throw it up and
// hiss. The second tick finishes it.
TEST_F(ItemEntityTest, LavaThrowsItUpAndBurnsItAway) {
    fill(8, GROUND, 8, 8, GROUND, 8, Tile::calmLava);
    ItemEntity* drop = dropAt(8.5f, 8.5f);
    drop->tick();
    EXPECT_FALSE(drop->removed);
    EXPECT_LT(drop->health, 5) << "burning";
    EXPECT_GT(drop->motionY, 0.1f) << "thrown up";
    EXPECT_EQ(soundCount("random.fizz"), 1);
    EXPECT_GT(drop->fireTicks, 0);
    drop->tick();
    EXPECT_TRUE(drop->removed) << "gone on the second tick";
}

// The item leaves through the closest face whose neighbour is free. At 0.8 across the cell the +x
// face is 0.2 away and the -x face 0.8, so it goes to +x. In the middle both are 0.5 away, and -x
// wins because it comes first.
TEST_F(ItemEntityTest, PushedOutOfASolidTileThroughTheNearestFreeFace) {
    struct Row {
        const char* name;
        std::vector<std::array<int, 3>> air; // free neighbours of the cell (8, 50, 8)
        float fx, fy, fz;                    // the point within the cell
        int axis, sign;                      // the pushed motion, or axis -1 for none
    } rows[] = {
        {"air above", {{8, 51, 8}}, 0.5f, 0.5f, 0.5f, 1, +1},
        {"air to -x", {{7, 50, 8}}, 0.5f, 0.5f, 0.5f, 0, -1},
        {"air to +z", {{8, 50, 9}}, 0.5f, 0.5f, 0.5f, 2, +1},
        {"the nearer of -x and +x", {{7, 50, 8}, {9, 50, 8}}, 0.8f, 0.5f, 0.5f, 0, +1},
        {"a tie keeps the earlier face", {{7, 50, 8}, {9, 50, 8}}, 0.5f, 0.5f, 0.5f, 0, -1},
        {"no free face", {}, 0.5f, 0.5f, 0.5f, -1, 0},
    };
    for (const Row& r : rows) {
        // Refilling the block closes the holes that the previous row opened.
        fill(6, 48, 6, 10, 52, 10, Tile::rock);
        for (const auto& a : r.air) fill(a[0], a[1], a[2], a[0], a[1], a[2], nullptr);
        ItemEntity e(level.get(), 8.5f, 50.5f, 8.5f, ItemInstance(Tile::rock->id, 1, 0));
        e.motionX = e.motionY = e.motionZ = 0;
        // The answer is false even when the item was pushed; the result is in the motion.
        EXPECT_FALSE(e.checkInTile(8 + r.fx, 50 + r.fy, 8 + r.fz)) << r.name;
        const float m[3] = {e.motionX, e.motionY, e.motionZ};
        for (int axis = 0; axis < 3; axis++) {
            // With axis -1 this branch is taken for all three axes, so no motion at all is
            // allowed.
            if (axis != r.axis) {
                EXPECT_EQ(m[axis], 0.0f) << r.name << " axis " << axis;
                continue;
            }
            // Multiplying by the sign turns a push along a negative axis positive, so one range
            // from 0.1 to 0.3 fits both directions.
            EXPECT_GE(m[axis] * (float)r.sign, 0.1f) << r.name;
            EXPECT_LT(m[axis] * (float)r.sign, 0.3f) << r.name;
        }
    }
    ItemEntity free(level.get(), 8.5f, 80.5f, 8.5f, ItemInstance(Tile::rock->id, 1, 0));
    free.motionX = free.motionY = free.motionZ = 0;
    free.checkInTile(8.5f, 80.5f, 8.5f);
    EXPECT_EQ(free.motionY, 0.0f) << "nothing happens in air";
}

TEST_F(ItemEntityTest, GoneAtItsLifetimeAndAfterEnoughDamage) {
    ItemEntity* fresh = dropAt(8.5f, 8.5f);
    // Starts at 1 and so runs 5999 ticks, one short of the lifetime.
    for (int t = 1; t < 6000; t++) fresh->tick();
    EXPECT_FALSE(fresh->removed) << "still there at age 5999";
    fresh->tick();
    EXPECT_TRUE(fresh->removed);

    ItemEntity* old = dropAt(10.5f, 10.5f);
    old->age = 5999; // as loaded
    old->tick();
    EXPECT_TRUE(old->removed) << "one more tick";

    ItemEntity* hit = dropAt(12.5f, 12.5f);
    hit->fireImmune = true;
    // A drop starts with 5 health: 3 lost here leave 2, which the burn below takes. The answer is
    // false although the damage counts.
    EXPECT_FALSE(hit->hurt(nullptr, 3));
    EXPECT_FALSE(hit->removed);
    EXPECT_TRUE(hit->markedHurt);
    hit->burn(2);
    EXPECT_TRUE(hit->removed) << "fire takes health whatever its immunity";
}
