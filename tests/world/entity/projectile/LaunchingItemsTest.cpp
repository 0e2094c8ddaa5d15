/*
 * Uses items as a player would and checks the entity that results: its type, motion, owner and
 * placement. Items put their entities into the level, where lastOfType looks them up, while
 * createArrow hands its arrow straight to the caller. The last test sends entities through the
 * factory, a save tag and back.
 */
#include <cmath>
#include <memory>
#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/entity/EntityFactory.h"
#include "world/entity/EntityMaker.h"
#include "world/entity/decoration/Motive.h"
#include "world/entity/decoration/Painting.h"
#include "world/entity/item/Minecart.h"
#include "world/entity/projectile/Arrow.h"
#include "world/entity/projectile/Snowball.h"
#include "world/entity/projectile/ThrownEgg.h"
#include "world/item/Item.h"
#include "world/support/EntityWorld.h"

namespace testworld {
namespace {

// The items with the entity maker the program runs with (not a recording
// one).
class LaunchingItemsTest : public EntityWorldTest {
protected:
    void SetUp() override {
        EntityWorldTest::SetUp();
        // Null brings back the default maker. It has to follow the base SetUp, so that a maker set
        // there does not stay in use.
        EntityMaker::set(nullptr);
    }
    Entity* lastOfType(int typeId) {
        // The search goes on after a match, so the latest entity in list order wins. Without a
        // match the result is null, which the tests check before using it.
        Entity* found = nullptr;
        for (Entity* e : level->entities) {
            if (e->getEntityTypeId() == typeId) found = e;
        }
        return found;
    }
};

TEST_F(LaunchingItemsTest, BowsSnowballsAndEggsLaunchTheirProjectiles) {
    auto player = playerWith(ItemInstance(Item::snowBall, 4));
    player->aimDirection = Vec3(0.0f, 0.0f, 1.0f);
    ItemInstance* held = player->inventory->getSelected();
    Item::snowBall->use(held, level.get(), player.get());
    auto* s = dynamic_cast<Snowball*>(lastOfType(Snowball::TYPE_ID));
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->motionZ, 1.5f, 0.1f);
    EXPECT_EQ(s->getAuxData(), player->entityId);

    ItemInstance eggs(Item::egg, 2);
    Item::egg->use(&eggs, level.get(), player.get());
    EXPECT_NE(dynamic_cast<ThrownEgg*>(lastOfType(ThrownEgg::TYPE_ID)), nullptr);

    Entity* made = EntityMaker::get()->createArrow(level.get(), player.get(), 2.0f, true);
    auto* a = dynamic_cast<Arrow*>(made);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->critical, 1);
    EXPECT_EQ(a->shotByPlayer, 1);
    EXPECT_NEAR(std::sqrt(a->motionX * a->motionX + a->motionY * a->motionY +
                          a->motionZ * a->motionZ),
                3.0f, 0.1f);
    // The test owns this arrow because it came from the maker directly and was not put into the
    // level here.
    delete made;
}

TEST_F(LaunchingItemsTest, MinecartsGoOnRailsAndPaintingsOnWallsTheyFit) {
    level->setTileAndDataNoUpdate(8, GROUND, 8, Tile::rail->id, 0);
    ItemInstance cart(Item::minecart, 1);
    EXPECT_TRUE(Item::minecart->useOn(&cart, nullptr, level.get(), 8, GROUND, 8, 1, 0, 0, 0));
    Entity* c = lastOfType(Minecart::TYPE_ID);
    ASSERT_NE(c, nullptr);
    // The cart is centred on its rail: tile 8 gives 8.5.
    EXPECT_FLOAT_EQ(c->x, 8.5f);
    EXPECT_FLOAT_EQ(c->z, 8.5f);

    fill(0, GROUND, 10, 15, GROUND + 4, 10, Tile::rock);
    ItemInstance picture(Item::painting, 2);
    // Face 3 is the +z side of the wall.
    EXPECT_TRUE(Item::painting->useOn(&picture, nullptr, level.get(), 5, GROUND + 2, 10, 3, 0, 0, 0));
    auto* p = dynamic_cast<Painting*>(lastOfType(Painting::TYPE_ID));
    ASSERT_NE(p, nullptr);
    // Clicked faces and painting directions are numbered differently: face 3 becomes dir 0.
    EXPECT_EQ(p->dir, 0);
    EXPECT_EQ(picture.count, 1);
    // A wall tile of air on its own holds nothing.
    Item::painting->useOn(&picture, nullptr, level.get(), 5, GROUND + 30, 10, 3, 0, 0, 0);
    // The wall ends at GROUND + 4, so the second click, at GROUND + 30, has nothing behind it and
    // must not use up the last painting.
    EXPECT_EQ(picture.count, 1);
}

TEST_F(LaunchingItemsTest, TheFactoryMakesEachKindBackFromItsSavedForm) {
    struct Row {
        int typeId;
    };
    const Row rows[] = {{80}, {81}, {82}, {83}, {84}};
    for (const Row& r : rows) {
        Entity* made = EntityFactory::CreateEntity(r.typeId, level.get());
        ASSERT_NE(made, nullptr) << r.typeId;
        EXPECT_EQ(made->getEntityTypeId(), r.typeId);
        made->setPos(5.5f, GROUND + 1.5f, 5.5f);
        CompoundTag tag;
        // A painting hangs on a tile and not at a free position, so besides setPos it needs a
        // motive, a tile and a direction before it is saved.
        if (r.typeId == 83) {
            auto* p = static_cast<Painting*>(made);
            p->motive = &Motive::Sea;
            p->setPosition(5, GROUND + 1, 5);
            p->setDir(1);
        }
        ASSERT_TRUE(made->save(&tag)) << r.typeId;
        Entity* back = EntityFactory::loadEntity(&tag, level.get());
        ASSERT_NE(back, nullptr) << r.typeId;
        EXPECT_EQ(back->getEntityTypeId(), r.typeId);
        if (r.typeId == 83) {
            // Comparing addresses means that loading must find the shared Motive object again, not
            // build an equal one.
            EXPECT_EQ(static_cast<Painting*>(back)->motive, &Motive::Sea);
        }
        // Neither entity was added to the level, so both are freed here.
        delete back;
        delete made;
    }
}

} // namespace
} // namespace testworld
