/*
 * Uses dyes, beds, signs, buckets, flint and steel and entity-placing items on a level, then reads
 * back tiles, tile data, stack counts and spawned entities. A click is given as the tile, its face
 * and a hit point; face 0 is the bottom, 1 the top and 2 to 5 the sides, and most items act on the
 * cell next to that face. The ground's top layer is at GROUND - 1, so clicking its top places
 * something at GROUND. Tests that reuse one spot make a new level for each row.
 */
#include <gtest/gtest.h>

#include "world/item/BucketItem.h"
#include "world/item/DyePowderItem.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/SignTileEntity.h"

using namespace testworld;

namespace {

// Records the tile entities whose text the player is asked to edit, so a test can tell that
// placing a sign opened the editor.
class TextEditPlayer : public Player {
public:
    void openTextEdit(TileEntity* te) override { edited.push_back(te); }
    std::vector<TileEntity*> edited;
};

class DyePlacingItemTest : public RealLevelTest {
protected:
    // Crops on farmland at (x, GROUND, z) with the given growth.
    void crop(int x, int z, int growth) {
        // The farmland replaces the ground's top layer, so the crops above it have soil when they
        // are set.
        level->setTile(x, GROUND - 1, z, Tile::farmland->id, 3);
        level->setTileAndData(x, GROUND, z, Tile::crops->id, growth, 3);
    }
};

} // namespace

TEST_F(DyePlacingItemTest, DyeColoursSheepOnceAndNotWhenShorn) {
    // Dye data and sheep colour count in opposite directions: colour = 15 - dye, so dye 1 gives 14
    // and dye 4 gives 11. One dye is spent only if the colour really changes and the player is not
    // in instabuild.
    struct Row {
        const char* name;
        int dye;
        int colour;
        bool sheared;
        bool instabuild;
        int colourAfter;
        int countAfter;
    } rows[] = {
        {"red on white", 1, 0, false, false, 14, 4},
        {"red on red", 1, 14, false, false, 14, 5},
        {"black on white", 0, 0, false, false, 15, 4},
        {"white on black", 15, 15, false, false, 0, 4},
        {"shorn sheep", 1, 0, true, false, 0, 5},
        {"creative", 4, 0, false, true, 11, 5},
    };
    for (const Row& r : rows) {
        Sheep sheep;
        sheep.setColor(r.colour);
        sheep.setSheared(r.sheared);
        auto p = playerWith(ItemInstance());
        p->abilities.instabuild = r.instabuild;
        ItemInstance dye(Item::dye_powder, 5, r.dye);
        dye.interactEnemy(&sheep, p.get());
        EXPECT_EQ(sheep.getColor(), r.colourAfter) << r.name;
        EXPECT_EQ(dye.count, r.countAfter) << r.name;
    }
    TypedMob cow(11, 2);
    ItemInstance dye(Item::dye_powder, 5, 1);
    // No player is passed: a mob that is not a sheep leaves the stack as it was.
    dye.interactEnemy(&cow, nullptr);
    EXPECT_EQ(dye.count, 5) << "only sheep take dye";
}

TEST_F(DyePlacingItemTest, BoneMealGrowsPlantsAndIsSpentOnAnyTile) {
    // Starts one stage below full growth, so any step reaches the cap of 7.
    crop(2, 2, 6);
    ItemInstance meal(Item::dye_powder, 3, DyePowderItem::WHITE);
    EXPECT_TRUE(meal.useOn(nullptr, level.get(), 2, GROUND, 2, 1, 0, 0, 0));
    EXPECT_EQ(level->getData(2, GROUND, 2), 7) << "grown, capped at 7";
    EXPECT_EQ(meal.count, 2);

    crop(4, 4, 0);
    // From 0 the crop may end at 2, 3 or 4, so the checks accept that range and not one exact
    // value. This use brings the stack from 2 down to 1.
    meal.useOn(nullptr, level.get(), 4, GROUND, 4, 1, 0, 0, 0);
    EXPECT_GE(level->getData(4, GROUND, 4), 2);
    EXPECT_LE(level->getData(4, GROUND, 4), 4);

    // The return value and the cost are separate: stone gives false, yet the last bone meal is
    // spent.
    EXPECT_FALSE(meal.useOn(nullptr, level.get(), 6, GROUND - 1, 6, 1, 0, 0, 0)) << "stone";
    EXPECT_EQ(meal.count, 0) << "spent on stone all the same";

    // Another dye on a crop neither grows it nor is spent.
    ItemInstance red(Item::dye_powder, 3, 1);
    crop(8, 8, 1);
    EXPECT_FALSE(red.useOn(nullptr, level.get(), 8, GROUND, 8, 1, 0, 0, 0));
    EXPECT_EQ(level->getData(8, GROUND, 8), 1);
    EXPECT_EQ(red.count, 3);

    auto client = makeLevel(true);
    ItemInstance clientMeal(Item::dye_powder, 3, DyePowderItem::WHITE);
    EXPECT_FALSE(clientMeal.useOn(nullptr, client.get(), 2, GROUND - 1, 2, 1, 0, 0, 0));
    EXPECT_EQ(clientMeal.count, 3) << "a client spends nothing";

    auto creative = playerWith(ItemInstance());
    creative->abilities.instabuild = true;
    crop(10, 10, 0);
    ItemInstance free(Item::dye_powder, 3, DyePowderItem::WHITE);
    // Instabuild still grows the crop but keeps all three.
    EXPECT_TRUE(free.useOn(creative.get(), level.get(), 10, GROUND, 10, 1, 0, 0, 0));
    EXPECT_EQ(free.count, 3);
}

TEST_F(DyePlacingItemTest, DyeNamesAndIconsClampTheAux) {
    struct Row {
        int aux;
        const char* word;
        int icon;
    } rows[] = {{12, "lightBlue", 12}, {0, "black", 0}, {20, "white", 15}, {-3, "black", 0}};
    // Data outside 0 to 15 is pulled to the nearest end, for the name and the icon alike: 20
    // becomes 15 and -3 becomes 0.
    for (const Row& r : rows) {
        ItemInstance dye(Item::dye_powder, 1, r.aux);
        EXPECT_EQ(dye.getDescriptionId(), Item::dye_powder->getDescriptionId() + "." + r.word);
        // A row whose icon index is at or above TestAtlas::SETS passes whatever icon it gets, so
        // for such rows only the name is really tested.
        EXPECT_TRUE(RealRegistry::items()->is(*dye.getIcon(0, false), "dye_powder", r.icon) ||
                    r.icon >= TestAtlas::SETS)
            << r.aux;
    }
}

TEST_F(DyePlacingItemTest, BedGoesFootFirstInTheFacingDirection) {
    // The data is yaw / 90, and the head lies one tile away in the direction faced. At yaw 90 the
    // foot gets data 1 and the head, at x - 1, gets 1 + 8 = 9.
    struct Row {
        float yaw;
        int headDx, headDz, data;
    } rows[] = {{0, 0, 1, 0}, {90, -1, 0, 1}, {180, 0, -1, 2}, {270, 1, 0, 3}};
    for (const Row& r : rows) {
        // Otherwise the bed of the row before would still stand on the same spot.
        level = makeLevel(false);
        auto p = playerWith(ItemInstance());
        p->yaw = r.yaw;
        ItemInstance bed(Item::bed);
        const int x = 8, y = GROUND - 1, z = 8;
        EXPECT_TRUE(bed.useOn(p.get(), level.get(), x, y, z, 1, 0, 0, 0)) << r.yaw;
        EXPECT_EQ(level->getTile(x, y + 1, z), Tile::bed->id);
        EXPECT_EQ(level->getData(x, y + 1, z), r.data) << r.yaw;
        EXPECT_EQ(level->getTile(x + r.headDx, y + 1, z + r.headDz), Tile::bed->id) << r.yaw;
        EXPECT_EQ(level->getData(x + r.headDx, y + 1, z + r.headDz), r.data + 8) << r.yaw;
        EXPECT_EQ(bed.count, 0);
    }
    auto p = playerWith(ItemInstance());
    ItemInstance bed(Item::bed);
    EXPECT_FALSE(bed.useOn(p.get(), level.get(), 3, GROUND - 1, 3, 2, 0, 0, 0)) << "side face";
    // This player's yaw was never set, and the head would go to z + 1, as in the yaw 0 row. The
    // rock there must stop the whole bed, foot included.
    level->setTile(3, GROUND, 4, Tile::rock->id, 3);
    EXPECT_FALSE(bed.useOn(p.get(), level.get(), 3, GROUND - 1, 3, 1, 0, 0, 0)) << "head blocked";
    EXPECT_EQ(bed.count, 1);
}

TEST_F(DyePlacingItemTest, SignStandsOnTopOrHangsOnAWallAndOpensItsText) {
    TextEditPlayer p;
    // This player is built directly and not through playerWith, so the test gives it its level.
    p.level = level.get();
    p.yaw = 0;
    ItemInstance signs(Item::sign, 3, 0);
    const int x = 8, y = GROUND - 1, z = 8;
    EXPECT_TRUE(signs.useOn(&p, level.get(), x, y, z, 1, 0, 0, 0));
    EXPECT_EQ(level->getTile(x, y + 1, z), Tile::sign->id);
    EXPECT_EQ(level->getData(x, y + 1, z), 8) << "facing yaw 0";
    ASSERT_EQ(p.edited.size(), 1u);
    EXPECT_TRUE(TileEntity::isType(p.edited[0], 4));

    level->setTile(x, y + 1, z + 3, Tile::rock->id, 3); // a block standing on the ground
    // Clicking the east side, face 5, puts the sign at x + 1, and the wall sign stores the face as
    // its data. A standing sign stores the player's direction instead.
    EXPECT_TRUE(signs.useOn(&p, level.get(), x, y + 1, z + 3, 5, 0, 0, 0));
    EXPECT_EQ(level->getTile(x + 1, y + 1, z + 3), Tile::wallSign->id) << "east face: a wall sign";
    EXPECT_EQ(level->getData(x + 1, y + 1, z + 3), 5);
    EXPECT_EQ(signs.count, 1);

    EXPECT_FALSE(signs.useOn(&p, level.get(), x, y, z, 0, 0, 0, 0)) << "from below";
    EXPECT_FALSE(signs.useOn(&p, level.get(), x, y + 5, z, 1, 0, 0, 0)) << "on air";
    // Two signs were placed out of three, and the two refused clicks cost nothing.
    EXPECT_EQ(signs.count, 1);
}

TEST_F(DyePlacingItemTest, BucketsTakeSourcesAndPour) {
    // A bucket's data tells what is in it: 0 is empty, 1 is milk, and a liquid is stored as its
    // tile id.
    const int water = Tile::water->id;
    const int x = 6, z = 6, y = GROUND - 1;
    // Water data 0 is a source and can be taken, 3 is flowing and cannot. From a stack of three,
    // one bucket is filled and needs a free slot, so a full inventory refuses it. A single bucket
    // is filled in the hand and needs no room.
    struct Row {
        const char* name;
        int count;
        bool fullInventory;
        int data;
        bool used;
        int handCount;
        int handAux;
        bool waterInInventory;
    } rows[] = {
        {"three from a source", 3, false, 0, true, 2, 0, true},
        {"flowing water", 3, false, 3, false, 3, 0, false},
        {"three, full inventory", 3, true, 0, false, 3, 0, false},
        {"one, full inventory", 1, true, 0, true, 1, 0, false},
    };
    for (const Row& r : rows) {
        level = makeLevel(false);
        level->setTileAndData(x, y, z, water, r.data, 2);
        auto p = playerWith(ItemInstance(Item::bucket, r.count, 0));
        // Stacks of 64 rock are added until getFreeSlot turns negative, which means no slot is
        // left.
        if (r.fullInventory) {
            while (p->inventory->getFreeSlot() >= 0) stash(*p, ItemInstance(Tile::rock, 64, 0));
        }
        ItemInstance* hand = p->getSelectedItem();
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->useOn(p.get(), level.get(), x, y, z, 1, 0, 0, 0), r.used) << r.name;
        EXPECT_EQ(hand->count, r.handCount) << r.name;
        // A single bucket that was used becomes the water bucket itself, so its data is the water
        // id and the row's handAux is passed over.
        const int expectAux = r.count == 1 && r.used ? water : r.handAux;
        EXPECT_EQ(hand->getAuxValue(), expectAux) << r.name;
        // The search also finds the bucket in the hand, so a hand that turned into a water bucket
        // counts as well.
        EXPECT_EQ(p->inventory->getSlot(Item::bucket->id, water) >= 0,
                  r.waterInInventory || expectAux == water)
            << r.name;
        // The source disappears exactly when the bucket was used; after a refusal the water is
        // still there.
        EXPECT_EQ(level->getTile(x, y, z) == 0, r.used) << r.name;
    }

    // Pouring: lava beside the clicked face becomes water with a fizz;
    // a solid neighbour refuses; milk is never poured.
    level = makeLevel(false);
    level->setTile(x, GROUND, z, Tile::lava->id, 2);
    auto p = playerWith(ItemInstance());
    ItemInstance full(Item::bucket, 1, water);
    // The click on the ground's top aims at GROUND, where the lava lies.
    EXPECT_TRUE(full.useOn(p.get(), level.get(), x, y, z, 1, 0, 0, 0));
    EXPECT_EQ(level->getTile(x, GROUND, z), water);
    EXPECT_EQ(full.getAuxValue(), 0) << "empty again";
    ItemInstance again(Item::bucket, 1, water);
    EXPECT_FALSE(again.useOn(p.get(), level.get(), x, y - 1, z, 2, 0, 0, 0)) << "stone beside";
    ItemInstance milk(Item::bucket, 1, 1);
    EXPECT_FALSE(milk.useOn(p.get(), level.get(), x, y, z, 1, 0, 0, 0));
    // Milk keeps the plain name, while the water bucket has a name of its own.
    EXPECT_EQ(milk.getDescriptionId(), "item.bucket");
    EXPECT_EQ(ItemInstance(Item::bucket, 1, water).getDescriptionId(), "item.bucketWater");
    EXPECT_EQ(ItemInstance(Item::bucket).getMaxStackSize(), 16);
    // A filled bucket does not stack, which is why one filled from a stack of three has to go to
    // another slot.
    EXPECT_EQ(ItemInstance(Item::bucket, 1, water).getMaxStackSize(), 1);
    // An empty bucket has to be able to aim at a liquid to take it; a full one aims past it.
    EXPECT_TRUE(ItemInstance(Item::bucket).isLiquidClipItem());
    EXPECT_FALSE(ItemInstance(Item::bucket, 1, water).isLiquidClipItem());
}

// Each row clicks a lone rock at GROUND. The click counts as used in all three rows, and wear does
// not depend on fire: from below the neighbour is solid ground, nothing is lit, and the tool still
// wears by 1. Instabuild lights without wear.
TEST_F(DyePlacingItemTest, FlintAndSteelLightsAirBesideTheFaceAndWears) {
    struct Row {
        const char* name;
        int face;
        bool instabuild;
        bool lit;
        int wear;
    } rows[] = {{"side with air", 3, false, true, 1},
                {"into the ground", 0, false, false, 1},
                {"instabuild", 1, true, true, 0}};
    for (const Row& r : rows) {
        level = makeLevel(false);
        auto p = playerWith(ItemInstance());
        p->abilities.instabuild = r.instabuild;
        ItemInstance flint(Item::flintAndSteel);
        const int x = 5, y = GROUND, z = 5;
        level->setTile(x, y, z, Tile::rock->id, 3); // a block standing on the ground
        EXPECT_TRUE(flint.useOn(p.get(), level.get(), x, y, z, r.face, 0, 0, 0)) << r.name;
        // Works out the cell beside the clicked face for the faces in the table alone: 0 goes
        // down, 1 up and 3 to z + 1. A row with another face needs a case here.
        const int tx = x, ty = r.face == 1 ? y + 1 : r.face == 0 ? y - 1 : y,
                  tz = r.face == 3 ? z + 1 : z;
        EXPECT_EQ(level->getTile(tx, ty, tz) == Tile::fire->id, r.lit) << r.name;
        EXPECT_EQ(flint.getAuxValue(), r.wear) << r.name;
    }
}

TEST_F(DyePlacingItemTest, EntityItemsAskTheMaker) {
    auto p = playerWith(ItemInstance());
    // Minecart: only on rails.
    level->setTile(4, GROUND, 4, Tile::goldenRail->id, 3);
    ItemInstance cart(Item::minecart);
    EXPECT_FALSE(cart.useOn(p.get(), level.get(), 4, GROUND - 1, 4, 1, 0, 0, 0)) << "stone";
    EXPECT_TRUE(cart.useOn(p.get(), level.get(), 4, GROUND, 4, 1, 0, 0, 0));
    ASSERT_EQ(maker.calls.back(), "minecart");
    EXPECT_EQ(cart.count, 0);
    // The newest entity is at the end of the level's list; the cart stands in the middle of the
    // rail tile, 4 + 0.5.
    Entity* made = level->entities.back();
    EXPECT_FLOAT_EQ(made->x, 4.5f);
    EXPECT_FLOAT_EQ(made->z, 4.5f);

    // Painting: walls only, faces from outside refused, a misfit keeps the item.
    ItemInstance painting(Item::painting, 2, 0);
    // 0 and 1 are the bottom and the top, where no painting hangs; 6, 255 and -1 are not faces at
    // all and must be refused before they are used as a direction.
    for (int face : {0, 1, 6, 255, -1}) {
        EXPECT_FALSE(painting.useOn(p.get(), level.get(), 2, GROUND - 1, 2, face, 0, 0, 0)) << face;
    }
    maker.paintingFits = false;
    // When the painting does not fit, the click still counts as used, but the stack stays at 2.
    EXPECT_TRUE(painting.useOn(p.get(), level.get(), 2, GROUND - 1, 2, 4, 0, 0, 0));
    EXPECT_EQ(painting.count, 2);
    maker.paintingFits = true;
    EXPECT_TRUE(painting.useOn(p.get(), level.get(), 2, GROUND - 1, 2, 3, 0, 0, 0));
    EXPECT_EQ(painting.count, 1);
    // Both attempts are logged, the misfit too: face 4 became direction 1 and face 3 became 0.
    EXPECT_EQ(maker.dirs, (std::vector<int>{1, 0}));

    // Spawn eggs: animals only, half a tile higher on a fence top.
    level->setTile(10, GROUND, 10, Tile::fence->id, 3);
    // The egg's data is the mob type, and the mob appears in the cell beside the clicked face. On
    // stone at GROUND - 1 that is y = GROUND; on the fence at GROUND it is GROUND + 1, raised by
    // another 0.5.
    struct Row {
        const char* name;
        int aux;
        int x, y, z, face;
        bool instabuild;
        bool spawns;
        float spawnY;
    } rows[] = {
        {"cow on a fence", 11, 10, GROUND, 10, 1, false, true, GROUND + 1.5f},
        {"cow on stone", 11, 12, GROUND - 1, 12, 1, false, true, (float)GROUND},
        {"zombie", 32, 12, GROUND - 1, 12, 1, false, false, 0},
        {"creative sheep", 13, 12, GROUND - 1, 12, 1, true, true, (float)GROUND},
        {"outside face", 11, 12, GROUND - 1, 12, 255, false, false, 0},
    };
    for (const Row& r : rows) {
        p->abilities.instabuild = r.instabuild;
        // Entities from earlier rows stay in the level, so the check compares with the number
        // before this egg.
        const size_t before = level->entities.size();
        ItemInstance egg(Item::mobPlacer, 2, r.aux);
        egg.useOn(p.get(), level.get(), r.x, r.y, r.z, r.face, 0, 0, 0);
        EXPECT_EQ(level->entities.size(), before + (r.spawns ? 1 : 0)) << r.name;
        // An egg is spent when the animal appears outside instabuild; a refused type or face keeps
        // both.
        EXPECT_EQ(egg.count, r.spawns && !r.instabuild ? 1 : 2) << r.name;
        if (r.spawns) {
            EXPECT_FLOAT_EQ(level->entities.back()->y, r.spawnY) << r.name;
        }
    }

    // The camera is put at the player every time and kept.
    ItemInstance camera(Item::camera);
    for (int i = 0; i < 3; i++) {
        // The player moves on each pass, so an entity left by the pass before cannot satisfy the
        // position check.
        p->setPos(1.5f + (float)i, p->y, 2.5f);
        EXPECT_EQ(camera.use(level.get(), p.get()), &camera);
        EXPECT_FLOAT_EQ(level->entities.back()->x, 1.5f + (float)i);
    }
    EXPECT_EQ(camera.count, 1);
}
