/*
 * Checks items whose look or effect depends on the world or on their aux: the frames of the clock
 * and compass, the icon and name of coal, the hinge of a placed door and the soil that seeds need.
 * The frame tests put a Mob in a level and change the time, position or yaw before asking for a
 * frame. The clock's time comes from a float in the fixture that FixedTimeDimension reads. Doors
 * and seeds are used on a level and then read back as tiles and data.
 */
#include <gtest/gtest.h>

#include "world/item/ClockItem.h"
#include "world/item/CompassItem.h"
#include "world/item/DoorItem.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"

using namespace testworld;

namespace {

// A day curve that answers a set time of day.
class FixedTimeDimension : public TestDimension {
public:
    // Keeps the pointer and not the value, so a test can change the time after the level is built.
    // The float must outlive this dimension.
    FixedTimeDimension(GeneratorLog* log, float* time) : TestDimension(log), time(time) {}
    float getTimeOfDay(int, float) override { return *time; }
    float* time;
};

class ShowingItemTest : public RealLevelTest {
protected:
    // The dimension points at the fixture's own timeOfDay. A level held in a local variable of the
    // test is destroyed before the fixture, so the float is still there for it.
    std::unique_ptr<Level> timedLevel() {
        return std::make_unique<Level>(&storage, "test", LevelSettings(1, 0), false, 1,
                                       new FixedTimeDimension(&gen, &timeOfDay));
    }
    float timeOfDay = 0;
};

} // namespace

TEST_F(ShowingItemTest, ClockFrameFollowsTheTimeOfDay) {
    auto timed = timedLevel();
    Mob holder;
    holder.level = timed.get();
    // The frame is the time times 64, cut to an integer and held within 0 to 63: 0.999 * 64 = 63.9
    // gives 63, and 1.0 would give 64 but stays at 63. A negative time gives 0.
    struct Row {
        float time;
        int frame;
    } rows[] = {{0.0f, 0}, {0.5f, 32}, {0.999f, 63}, {1.0f, 63}, {1.7f, 63}, {-0.2f, 0}};
    for (const Row& r : rows) {
        timeOfDay = r.time;
        EXPECT_EQ(Item::clock->getAnimationFrameFor(&holder), r.frame) << r.time;
    }
    const Item* clock = Item::clock;
    EXPECT_EQ(clock->getIcon(0, 5, true), &clock->icon) << "the still icon";
    // The 64 frames fill an 8 x 8 sheet column by column. Frame 9 is in column 1, row 1, and a
    // step is 1 / 8 = 0.125.
    const TextureUVCoordinateSet* f9 = clock->getIcon(0, 9, false);
    EXPECT_FLOAT_EQ(f9->u0, 0.125f) << "column 9 / 8";
    EXPECT_FLOAT_EQ(f9->v0, 0.125f) << "row 9 % 8";
    EXPECT_FLOAT_EQ(f9->width, 128.0f);
}

TEST_F(ShowingItemTest, CompassPointsAtTheSpawn) {
    level->setSpawnPos(Pos(100, 64, 50));
    Mob holder;
    holder.level = level.get();
    // In these rows a quarter turn of yaw moves the needle by 8 of the 32 frames: yaw 0 gives 8,
    // 90 gives 16, 180 gives 24, and 270 wraps round to 0.
    struct Row {
        const char* name;
        float x, z, yaw;
        int frame;
    } rows[] = {
        {"10 east of spawn, facing 90", 110, 50, 90, 16},
        {"10 east of spawn, facing 270", 110, 50, 270, 0},
        {"at the spawn, facing 0", 100, 50, 0, 8},
        {"at the spawn, facing 180", 100, 50, 180, 24},
    };
    for (const Row& r : rows) {
        holder.setPos(r.x, 70, r.z);
        holder.yaw = r.yaw;
        EXPECT_EQ(Item::compass->getAnimationFrameFor(&holder), r.frame) << r.name;
    }
    // The 32 frames stand in one column, each 1 / 32 = 0.03125 high, so frame 3 starts at 0.09375.
    const TextureUVCoordinateSet* f3 = Item::compass->getIcon(0, 3, false);
    EXPECT_FLOAT_EQ(f3->v0, 3 * 0.03125f);
    EXPECT_FLOAT_EQ(f3->height, 512.0f);
}

TEST_F(ShowingItemTest, CoalAndCharcoal) {
    struct Row {
        int aux;
        const char* id;
        bool charcoalIcon;
    } rows[] = {{0, "item.coal", false}, {1, "item.charcoal", true}, {5, "item.coal", false}};
    for (const Row& r : rows) {
        ItemInstance coal(Item::coal, 1, r.aux);
        EXPECT_EQ(coal.getDescriptionId(), r.id) << r.aux;
        // Icons are compared by address: plain coal must return the item's own icon object, and
        // charcoal a different one. Aux 5 counts as plain coal.
        EXPECT_EQ(coal.getIcon(0, false) == &Item::coal->icon, !r.charcoalIcon) << r.aux;
    }
}

TEST_F(ShowingItemTest, DoorHingeFollowsDoorsAndWalls) {
    // Facing yaw 0 gives dir 1: the door's sides are along z (dx 0, dz ±1)
    // for dirs 1 and 3, along x for dirs 0 and 2. Use yaw 90 -> dir 2.
    struct Row {
        const char* name;
        int minusTile; // beside at x + 1 for dir 2 (step (0, -1)): minus side is z + 1
        int plusTile;
        bool doorMinus;
        // 8 marks the upper half, and 1 is added when the hinge is flipped. More wall on the plus
        // side than on the minus side flips it, and so does a door on the minus side; equal walls
        // do not.
        int upper;
    } rows[] = {
        {"between two walls", 1, 1, false, 8},
        {"wall on the plus side only", 0, 1, false, 9},
        {"wall on the minus side only", 1, 0, false, 8},
        {"a door on the minus side", 0, 0, true, 9},
    };
    for (const Row& r : rows) {
        // Each row needs a fresh level, because walls or doors left from the row before would
        // change the hinge.
        level = makeLevel(false);
        auto p = playerWith(ItemInstance());
        p->yaw = 90;
        const int x = 8, y = GROUND - 1, z = 8;
        // dir 2 steps (0, -1): minus side z + 1, plus side z - 1.
        for (int dy = 1; dy <= 2; dy++) {
            // y + 1 and y + 2 are the heights of the door's two halves, so the wall stands beside
            // both.
            if (r.minusTile != 0) level->setTile(x, y + dy, z + 1, r.minusTile, 3);
            if (r.plusTile != 0) level->setTile(x, y + dy, z - 1, r.plusTile, 3);
        }
        if (r.doorMinus) {
            DoorItem::place(level.get(), x, y + 1, z + 1, 2, Tile::door_wood);
        }
        ItemInstance door(Item::door_wood);
        ASSERT_TRUE(door.useOn(p.get(), level.get(), x, y, z, 1, 0, 0, 0)) << r.name;
        // The lower half stores the direction, 2 for yaw 90, and the upper half the hinge.
        EXPECT_EQ(level->getData(x, y + 1, z), 2) << r.name;
        EXPECT_EQ(level->getData(x, y + 2, z), r.upper) << r.name;
        EXPECT_EQ(door.count, 0);
    }
    ItemInstance door(Item::door_iron);
    auto p = playerWith(ItemInstance());
    EXPECT_FALSE(door.useOn(p.get(), level.get(), 3, GROUND - 1, 3, 2, 0, 0, 0)) << "a side face";
}

TEST_F(ShowingItemTest, SeedsPlantOnTopOfFarmlandOnly) {
    struct Row {
        const char* name;
        Item** seed;
        Tile** soil;
        Tile** plant;
        bool planted;
    } rows[] = {{"wheat on farmland", &Item::seeds_wheat, &Tile::farmland, &Tile::crops, true},
                {"wheat on grass", &Item::seeds_wheat, &Tile::grass, &Tile::crops, false},
                {"melon on farmland", &Item::seeds_melon, &Tile::farmland, &Tile::melonStem, true}};
    for (const Row& r : rows) {
        level->setTile(4, GROUND, 4, (*r.soil)->id, 3);
        // Clears the plant of the row before. Otherwise the wheat from the first row would still
        // be found above the grass in the second.
        level->setTile(4, GROUND + 1, 4, 0, 3);
        ItemInstance seeds(*r.seed, 2, 0);
        // No player is passed, so planting has to work with a null one.
        EXPECT_EQ(seeds.useOn(nullptr, level.get(), 4, GROUND, 4, 1, 0, 0, 0), r.planted) << r.name;
        EXPECT_EQ(level->getTile(4, GROUND + 1, 4) == (*r.plant)->id, r.planted) << r.name;
        EXPECT_EQ(seeds.count, r.planted ? 1 : 2) << r.name;
    }
}
