/*
 * Writes entities into compound tags, reads them back and checks what survives, what gets repaired
 * and what is refused. Data goes out through save, saveWithoutId or a tag built by hand, and comes
 * back through load, EntityFactory::loadEntity or Level::loadPlayer. Mounts travel nested inside
 * the tag of their rider, so the tests with riders also watch the links and the number of entities
 * in the level. The fixture installs a mob maker before each test and takes it away afterwards,
 * because the maker belongs to MobFactory and not to one test.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "nbt/ListTagFloatAdder.h"
#include "world/entity/EntityFactory.h"
#include "world/entity/MobFactory.h"
#include "world/entity/item/FallingTile.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/item/PrimedTnt.h"
#include "world/support/EntityWorld.h"

using namespace testworld;

namespace {

// NaN compares false with everything, so a plain "too small or too big" check would let it
// through; the repair rows feed it in for that reason.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

class EntitySavingTest : public EntityWorldTest {
protected:
    void SetUp() override {
        EntityWorldTest::SetUp();
        // Ids other than 12 and 32 yield null, which is how the id 0 row of
        // FactoryIdsAndUnknownOnes can expect no entity.
        MobFactory::setMaker([](int typeId, Level* l) -> Mob* {
            if (typeId != 12 && typeId != 32) return nullptr;
            auto* mob = new TypedMob(typeId, typeId == 12 ? 2 : 1);
            // The constructor used here takes no level, so it is set by hand before the mob is
            // handed out.
            mob->level = l;
            return mob;
        });
    }
    void TearDown() override {
        // The maker is set on the class and would otherwise stay installed for later tests in the
        // same process.
        MobFactory::setMaker(nullptr);
        EntityWorldTest::TearDown();
    }

    // Builds a tag with just the three float lists and no id, so load can be given values without
    // going through save first. The order inside the lists matters: x, y, z for Pos and Motion,
    // yaw before pitch for Rotation.
    static std::unique_ptr<CompoundTag> savedAt(float x, float y, float z, float mx, float my,
                                                float mz, float yaw, float pitch) {
        auto tag = std::make_unique<CompoundTag>();
        // The adder's constructor takes the first value and each further call appends one; the
        // move then takes the finished list out of the temporary.
        tag->put("Pos", std::move(ListTagFloatAdder(x)(y)(z).result));
        tag->put("Motion", std::move(ListTagFloatAdder(mx)(my)(mz).result));
        tag->put("Rotation", std::move(ListTagFloatAdder(yaw)(pitch).result));
        return tag;
    }
};

} // namespace

// Each field gets its own value, so two fields swapped on the way out or back would show. The
// second entity is built fresh and can know these values from the tag alone.
TEST_F(EntitySavingTest, CommonTagsRoundTrip) {
    ProbeEntity e(level.get(), 99);
    e.moveTo(40.5f, 70.0f, 41.5f, 33.0f, -12.0f);
    e.motionX = 0.25f;
    e.motionY = -0.5f;
    e.motionZ = 1.5f;
    e.fallDistance = 2.5f;
    e.fireTicks = 120;
    e.air = 250;
    e.onGround = true;
    e.probe = 7;
    CompoundTag tag;
    ASSERT_TRUE(e.save(&tag));
    EXPECT_EQ(tag.getInt("id"), 99);
    EXPECT_EQ(tag.getShort("Fire"), 120);
    EXPECT_EQ(tag.getShort("Air"), 250);
    EXPECT_EQ(tag.getByte("OnGround"), 1);
    EXPECT_FALSE(tag.contains(Entity::RIDING_TAG));

    ProbeEntity back(level.get(), 99);
    EXPECT_TRUE(back.load(&tag));
    EXPECT_FLOAT_EQ(back.x, 40.5f);
    EXPECT_FLOAT_EQ(back.y, 70.0f);
    EXPECT_FLOAT_EQ(back.z, 41.5f);
    // The previous and last-tick positions must follow the loaded one; left at their old values
    // they would make the entity seem to have jumped here.
    EXPECT_FLOAT_EQ(back.prevX, 40.5f);
    EXPECT_FLOAT_EQ(back.lastTickZ, 41.5f);
    EXPECT_FLOAT_EQ(back.box.minY, 70.0f) << "the box is rebuilt";
    EXPECT_FLOAT_EQ(back.motionZ, 1.5f);
    EXPECT_FLOAT_EQ(back.yaw, 33.0f);
    EXPECT_FLOAT_EQ(back.prevPitch, -12.0f);
    EXPECT_FLOAT_EQ(back.fallDistance, 2.5f);
    EXPECT_EQ(back.fireTicks, 120);
    EXPECT_EQ(back.air, 250);
    EXPECT_TRUE(back.onGround);
    EXPECT_EQ(back.probe, 7) << "the kind's own tags follow";
}

// Pins the repairs made by load. x is held between 0.301 and 255.699, y between -64 and 512. A NaN
// x ends at the lower bound and a NaN y at 0. A motion component beyond 10 either way, or not
// finite, becomes 0, while exactly -10 stays. Angles keep their sign and lose whole turns: 725 -
// 720 = 5 and -370 + 360 = -10.
TEST_F(EntitySavingTest, LoadingRepairsWhatTheFileGotWrong) {
    // The first six numbers go into the tag; the six with a leading e are what the entity must
    // hold after load.
    struct Row {
        const char* name;
        float x, y, mx, mz, yaw, pitch;
        float ex, ey, emx, emz, eyaw, epitch;
    } rows[] = {
        {"x beyond the world", 300, 70, 0, 0, 0, 0, 255.699f, 70, 0, 0, 0, 0},
        {"x below the world", -5, 70, 0, 0, 0, 0, 0.301f, 70, 0, 0, 0, 0},
        {"x not a number", NaN, 70, 0, 0, 0, 0, 0.301f, 70, 0, 0, 0, 0},
        {"x infinite", INF, 70, 0, 0, 0, 0, 255.699f, 70, 0, 0, 0, 0},
        {"motion over 10 dropped, 10 kept", 8, 70, 12, -10, 0, 0, 8, 70, 0, -10, 0, 0},
        {"motion not a number", 8, 70, NaN, INF, 0, 0, 8, 70, 0, 0, 0, 0},
        {"yaw 370", 8, 70, 0, 0, 370, 0, 8, 70, 0, 0, 10, 0},
        {"yaw -370", 8, 70, 0, 0, -370, 725, 8, 70, 0, 0, -10, 5},
        {"rotation not a number", 8, 70, 0, 0, NaN, -INF, 8, 70, 0, 0, 0, 0},
        {"y not a number", 8, NaN, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0},
        {"y far above", 8, 1e30f, 0, 0, 0, 0, 8, 512, 0, 0, 0, 0},
        {"y far below", 8, -1e30f, 0, 0, 0, 0, 8, -64, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        // z and the vertical motion are the same in every row, so the -0.5 checked below shows
        // that dropping a bad x or z motion leaves the y component alone.
        auto tag = savedAt(r.x, r.y, 8, r.mx, -0.5f, r.mz, r.yaw, r.pitch);
        ProbeEntity e(level.get(), 99);
        e.load(tag.get());
        EXPECT_NEAR(e.x, r.ex, 1e-3f) << r.name;
        EXPECT_FLOAT_EQ(e.y, r.ey) << r.name;
        EXPECT_FLOAT_EQ(e.motionX, r.emx) << r.name;
        EXPECT_FLOAT_EQ(e.motionY, -0.5f) << r.name;
        EXPECT_FLOAT_EQ(e.motionZ, r.emz) << r.name;
        EXPECT_FLOAT_EQ(e.yaw, r.eyaw) << r.name;
        // A previous yaw left at 370 beside a repaired yaw of 10 would be a whole turn apart.
        EXPECT_FLOAT_EQ(e.prevYaw, r.eyaw) << r.name;
        EXPECT_FLOAT_EQ(e.pitch, r.epitch) << r.name;
        // The box is derived from the position, so a NaN that slipped through the repair would
        // show up here as well.
        EXPECT_TRUE(std::isfinite(e.box.minX) && std::isfinite(e.box.minY)) << r.name;
    }

    // With no lists at all x reads as 0 and is then moved to 0.301, so the repair also covers
    // defaults. A missing Air reads as 0 too.
    CompoundTag empty;
    ProbeEntity e(level.get(), 99);
    e.load(&empty);
    EXPECT_NEAR(e.x, 0.301f, 1e-4f) << "missing lists read as zeros";
    EXPECT_EQ(e.air, 0);
}

// A refused save must answer false before it writes anything, hence the size checks on both tags.
TEST_F(EntitySavingTest, WhatSaveRefuses) {
    Player player;
    CompoundTag forPlayer;
    EXPECT_FALSE(player.save(&forPlayer)) << "type id 0";
    EXPECT_EQ(forPlayer.size(), 0);

    ProbeEntity gone(level.get(), 99);
    gone.remove();
    CompoundTag forGone;
    EXPECT_FALSE(gone.save(&forGone));
    EXPECT_FALSE(gone.saveAsMount(&forGone));
    EXPECT_EQ(forGone.size(), 0);
}

// The pig is allocated and handed to the level, while the zombie is a local that never joins it.
// The rider's tag must hold the whole mount, and reading it back takes two calls: loadEntity for
// the rider, then loadMounts for what it rode.
TEST_F(EntitySavingTest, RidersCarryTheirMountsAndBringThemBack) {
    auto* pig = new TypedMob(12, 2);
    pig->level = level.get();
    pig->setPos(20.5f, 65.0f, 20.5f);
    level->addEntity(pig);
    TypedMob zombie(32, 1);
    zombie.level = level.get();
    zombie.setPos(20.5f, 66.5f, 20.5f);
    zombie.ride(pig);

    CompoundTag pigTag;
    // If the pig were saved here too, the same animal would end up in two tags.
    EXPECT_FALSE(pig->save(&pigTag)) << "the rider writes a ridden mount";
    CompoundTag tag;
    ASSERT_TRUE(zombie.save(&tag));
    ASSERT_TRUE(tag.contains(Entity::RIDING_TAG, Tag::TAG_Compound));
    CompoundTag* riding = tag.getCompound(Entity::RIDING_TAG);
    EXPECT_EQ(riding->getInt("id"), 12);
    // Index 1 is y. The 65.0 belongs to the pig; the rider's own height is 66.5.
    EXPECT_FLOAT_EQ(riding->getList("Pos")->getFloat(1), 65.0f);

    // Counted before both loads, so the later before + 1 also proves that loadEntity did not add
    // the rider to the level.
    const size_t before = level->entities.size();
    std::unique_ptr<Entity> back(EntityFactory::loadEntity(&tag, level.get()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getEntityTypeId(), 32);
    EXPECT_EQ(back->mount, nullptr) << "load alone does not read the mount";
    EXPECT_EQ(EntityFactory::loadMounts(back.get(), &tag, level.get()), 1);
    ASSERT_NE(back->mount, nullptr);
    EXPECT_EQ(back->mount->getEntityTypeId(), 12);
    EXPECT_EQ(back->mount->rider, back.get());
    EXPECT_EQ(level->entities.size(), before + 1) << "the mount is in the level";
    // The loaded rider is deleted at the end of the scope while its mount stays in the level, so
    // the link is cut first.
    back->ride(nullptr);
}

TEST_F(EntitySavingTest, FactoryIdsAndUnknownOnes) {
    struct Row {
        const char* name;
        int id;
        int made; // type id of the result, -1 for null
    } rows[] = {
        {"primed explosive", 65, 65},   {"falling tile", 66, 66},
        {"a mob id", 12, 12},           {"between mobs and entities", 70, -1},
        {"zero asks the mob factory", 0, -1}, {"negative", -3, -1},
        {"an arrow", 80, 80},           {"past the minecart", 85, -1},
        {"far out", 100000, -1},
    };
    for (const Row& r : rows) {
        CompoundTag tag;
        tag.putInt("id", r.id);
        std::unique_ptr<Entity> e(EntityFactory::loadEntity(&tag, level.get()));
        if (r.made < 0) {
            EXPECT_EQ(e, nullptr) << r.name;
        } else {
            // The assertion leaves the test on null, which keeps the next two lines from
            // dereferencing it.
            ASSERT_NE(e, nullptr) << r.name;
            EXPECT_EQ(e->getEntityTypeId(), r.made) << r.name;
            EXPECT_EQ(e->level, level.get()) << r.name;
        }
    }
    EXPECT_EQ(EntityFactory::loadEntity(nullptr, level.get()), nullptr);
    // Id 64 is tried through CreateEntity, which takes no tag. loadEntity would discard an item
    // without a valid stack, as the next test shows.
    std::unique_ptr<Entity> item(EntityFactory::CreateEntity(64, level.get()));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isItemEntity());
    EXPECT_EQ(EntityFactory::CreateEntity(70, level.get()), nullptr);
}

TEST_F(EntitySavingTest, DroppedItemsRoundTripAndBadStacksAreDiscarded) {
    ItemEntity drop(level.get(), 30.5f, 65.125f, 30.5f, ItemInstance(Tile::rock->id, 5, 0));
    // One tick short of the 6000-tick lifetime, so an item about to vanish must come back just as
    // old.
    drop.age = 5999;
    drop.health = 3;
    drop.pickupDelay = 40;
    CompoundTag tag;
    ASSERT_TRUE(drop.save(&tag));
    EXPECT_EQ(tag.getShort("Age"), 5999);
    EXPECT_EQ(tag.getShort("Health"), 3);
    EXPECT_EQ(tag.getCompound("Item")->getByte("Count"), 5);

    std::unique_ptr<Entity> back(EntityFactory::loadEntity(&tag, level.get()));
    ASSERT_NE(back, nullptr);
    auto* item = static_cast<ItemEntity*>(back.get());
    EXPECT_EQ(item->item.getId(), Tile::rock->id);
    EXPECT_EQ(item->item.count, 5);
    EXPECT_EQ(item->age, 5999);
    EXPECT_EQ(item->health, 3);
    EXPECT_EQ(item->pickupDelay, 0) << "not saved";

    struct Row {
        const char* name;
        int id, count;
    } bad[] = {{"no item", 0, 1}, {"unknown item", 4000, 1}, {"nothing in the stack", Tile::rock->id, 0}};
    // Each of the three stacks is unusable in its own way, and the whole entity has to be dropped
    // for it: loadEntity answers null instead of an item entity holding nothing.
    for (const Row& r : bad) {
        CompoundTag t;
        t.putInt("id", 64);
        auto stack = std::make_unique<CompoundTag>("Item");
        stack->putShort("id", (short)r.id);
        stack->putByte("Count", (signed char)r.count);
        t.put("Item", std::move(stack));
        EXPECT_EQ(EntityFactory::loadEntity(&t, level.get()), nullptr) << r.name;
    }
}

TEST_F(EntitySavingTest, ExplosivesAndFallingTilesRoundTrip) {
    PrimedTnt tnt(level.get(), 10.5f, 65.0f, 10.5f);
    tnt.fuse = 23;
    CompoundTag tntTag;
    ASSERT_TRUE(tnt.save(&tntTag));
    std::unique_ptr<Entity> tntBack(EntityFactory::loadEntity(&tntTag, level.get()));
    ASSERT_NE(tntBack, nullptr);
    EXPECT_EQ(static_cast<PrimedTnt*>(tntBack.get())->fuse, 23);
    EXPECT_TRUE(tntBack->blocksBuilding);

    FallingTile falling(level.get(), 10.5f, 70.5f, 10.5f, Tile::sand->id, 2);
    falling.fallTime = 9;
    CompoundTag fallTag;
    ASSERT_TRUE(falling.save(&fallTag));
    std::unique_ptr<Entity> fallBack(EntityFactory::loadEntity(&fallTag, level.get()));
    ASSERT_NE(fallBack, nullptr);
    auto* f = static_cast<FallingTile*>(fallBack.get());
    EXPECT_EQ(f->tileId, Tile::sand->id);
    EXPECT_EQ(f->tileData, 2);
    EXPECT_EQ(f->fallTime, 9);
    EXPECT_FLOAT_EQ(f->y, 70.5f);
    // The box is 0.98 high, so its bottom lies 0.49 below the centre: 70.5 - 0.49 = 70.01.
    EXPECT_FLOAT_EQ(f->box.minY, 70.01f) << "the position is the centre of the box";
}

TEST_F(EntitySavingTest, TheStoredPlayerComesBackOnItsMount) {
    TypedMob pig(12, 2);
    pig.level = level.get();
    pig.setPos(30.5f, 65.0f, 30.5f);
    Player saved(level.get());
    saved.setPos(30.5f, 66.5f, 30.5f);
    saved.ride(&pig);
    auto* tag = new CompoundTag();
    // Plain save refuses a player because its type id is 0, so the player's data goes through
    // saveWithoutId.
    saved.saveWithoutId(tag);
    // The tag already holds the pig's data, so the link can go. The mount found later is a new
    // entity made from that tag.
    saved.ride(nullptr);
    ASSERT_TRUE(tag->contains(Entity::RIDING_TAG));
    level->getLevelData()->setLoadedPlayerTag(tag);

    Player back(level.get());
    const size_t before = level->entities.size();
    level->loadPlayer(&back, false);
    EXPECT_FLOAT_EQ(back.x, 30.5f);
    ASSERT_NE(back.mount, nullptr);
    EXPECT_EQ(back.mount->getEntityTypeId(), 12);
    EXPECT_EQ(level->entities.size(), before + 1) << "the mount joins the level";
    EXPECT_EQ(level->getLevelData()->getLoadedPlayerTag(), nullptr) << "used once";
    // The player is a local and its mount stays in the level, so they are parted before the scope
    // ends.
    back.ride(nullptr);

    // Without a stored player nothing is read and nothing joins.
    Player fresh(level.get());
    fresh.setPos(5.5f, 70.0f, 5.5f);
    // The first loadPlayer used up the stored tag, so this call finds none.
    level->loadPlayer(&fresh, false);
    EXPECT_FLOAT_EQ(fresh.x, 5.5f);
    EXPECT_EQ(fresh.mount, nullptr);
    EXPECT_EQ(level->entities.size(), before + 1);
}
