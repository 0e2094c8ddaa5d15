/*
 * Checks what sets chickens, cows, pigs and sheep apart: body values and food, eggs, milk, the
 * saddle, wool and its colours, and loot. Interactions go through a player holding one stack, and
 * their results are read from that stack, from the animal's counters or synched byte, or from the
 * item entities that drops() finds in the level. Random outcomes are either repeated until each
 * value has appeared or fixed by a chosen seed. The last test creates the kinds through spawn
 * eggs.
 */
#include <set>
#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/entity/animal/AnimalWorld.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/item/MonsterPlacerItem.h"

using namespace testworld;

namespace {

class FarmAnimalTest : public AnimalWorldTest {
protected:
    // The dropped stacks in the level, as (item id, aux) pairs.
    std::vector<std::pair<int, int>> drops() {
        std::vector<std::pair<int, int>> out;
        for (Entity* e : level->entities) {
            // Removed entities can still be in the list. Several tests clear old drops with
            // remove() and count again without ticking the level, so these have to be skipped. The
            // item check also makes the cast below valid.
            if (e->removed || !e->isItemEntity()) continue;
            const ItemInstance& s = static_cast<ItemEntity*>(e)->item;
            out.push_back({s.getId(), s.getAuxValue()});
        }
        return out;
    }
};

TEST_F(FarmAnimalTest, EachKindHasItsSizeHealthSpeedAndFood) {
    struct Row {
        const char* name;
        Animal* animal;
        int type;
        float width, height;
        int health;
        float speed;
        const Item* food;
        const Item* notFood;
    };
    // These animals live on the stack and are not added to the level, which would otherwise own
    // them.
    Chicken chicken(level.get());
    Cow cow(level.get());
    Pig pig(level.get());
    Sheep sheep(level.get());
    const Row rows[] = {
        {"chicken", &chicken, 10, 0.3f, 0.7f, 4, 0.25f, Item::seeds_wheat, Item::wheat},
        {"cow", &cow, 11, 0.9f, 1.3f, 10, 0.2f, Item::wheat, Item::seeds_wheat},
        {"pig", &pig, 12, 0.9f, 0.9f, 10, 0.25f, Item::potato, Item::wheat},
        {"sheep", &sheep, 13, 0.9f, 1.3f, 8, 0.25f, Item::wheat, Item::carrot},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.animal->getEntityTypeId(), r.type) << r.name;
        EXPECT_FLOAT_EQ(r.animal->boxWidth, r.width) << r.name;
        EXPECT_FLOAT_EQ(r.animal->boxHeight, r.height) << r.name;
        EXPECT_EQ(r.animal->getMaxHealth(), r.health) << r.name;
        EXPECT_FLOAT_EQ(r.animal->getBaseSpeed(), r.speed) << r.name;
        EXPECT_TRUE(r.animal->useNewAi()) << r.name;
        ItemInstance food(r.food, 1), other(r.notFood, 1);
        EXPECT_TRUE(r.animal->isFood(&food)) << r.name;
        EXPECT_FALSE(r.animal->isFood(&other)) << r.name;
        // The offspring is handed over without being added to the level, so the caller owns it and
        // has to free it. Using the animal as its own partner is enough to see the kind of the
        // child.
        std::unique_ptr<Animal> child(r.animal->getBreedOffspring(r.animal));
        ASSERT_NE(child, nullptr) << r.name;
        EXPECT_EQ(child->getEntityTypeId(), r.type) << r.name;
    }
    ItemInstance carrot(Item::carrot, 1), beetroot(Item::beetroot, 1), melonSeeds(Item::seeds_melon, 1);
    EXPECT_TRUE(pig.isFood(&carrot));
    EXPECT_TRUE(pig.isFood(&beetroot));
    EXPECT_TRUE(chicken.isFood(&melonSeeds)) << "any seed feeds a chicken";
    EXPECT_FLOAT_EQ(cow.getSoundVolume(), 0.4f);
    EXPECT_FLOAT_EQ(pig.getSoundVolume(), 1.0f);
}

TEST_F(FarmAnimalTest, ChickensFallSlowlyAndFoldTheirWingsOnTheGround) {
    Chicken* chicken = put<Chicken>();
    // Lifted off the floor and given a downward speed. After one step the speed has to lie between
    // -0.5 and 0: slowed, but still falling.
    chicken->moveTo(8.5f, (float)GROUND + 10.0f, 8.5f, 0, 0);
    chicken->onGround = false;
    chicken->motionY = -0.5f;
    const float before = chicken->motionY;
    chicken->aiStep();
    EXPECT_FLOAT_EQ(chicken->flapSpeed, 1.0f);
    EXPECT_LT(chicken->motionY, 0.0f);
    EXPECT_GT(chicken->motionY, before) << "downward motion slowed";

    Chicken* walker = put<Chicken>(12.5f, 12.5f);
    for (int i = 0; i < 5; i++) walker->aiStep(); // settles on the floor
    ASSERT_TRUE(walker->onGround);
    walker->flapSpeed = 0.7f;
    // The wings lose 0.3 per step on the ground: 0.7, 0.4, 0.1, and then 0 where a plain
    // subtraction would give -0.2. The fourth value shows that it stays at 0.
    const float expected[] = {0.4f, 0.1f, 0.0f, 0.0f};
    for (float e : expected) {
        walker->aiStep();
        EXPECT_NEAR(walker->flapSpeed, e, 1e-5f);
    }
    const int health = walker->health;
    walker->causeFallDamage(20.0f);
    EXPECT_EQ(walker->health, health) << "no fall damage";
}

TEST_F(FarmAnimalTest, AdultChickensLayAnEggWhenTheTimerRunsOut) {
    // The timer is random, so many chickens are made to test its range of 6000 up to 11999.
    for (int i = 0; i < 50; i++) {
        Chicken c(level.get());
        EXPECT_GE(c.eggTime, 6000);
        EXPECT_LE(c.eggTime, 11999);
    }
    Chicken* hen = put<Chicken>();
    Chicken* chick = put<Chicken>(12.5f, 12.5f);
    chick->setAge(-24000);
    // The hen lays when the timer reaches 0: the first step takes it from 2 to 1, the second to 0.
    // The chick starts at 1 and would lay on its first step if its timer ran, but a baby's timer
    // stands still.
    hen->eggTime = 2;
    chick->eggTime = 1;
    hen->aiStep();
    chick->aiStep();
    EXPECT_TRUE(drops().empty()) << "not yet";
    hen->aiStep();
    ASSERT_EQ(drops().size(), 1u);
    EXPECT_EQ(drops()[0].first, Item::egg->id);
    // Laying has to set a new timer in the same range, or the hen would lay again on the following
    // step.
    EXPECT_GE(hen->eggTime, 6000);
    EXPECT_LE(hen->eggTime, 11999);
    EXPECT_EQ(std::count(effects.sounds.begin(), effects.sounds.end(), "mob.chickenplop"), 1);
    EXPECT_EQ(chick->eggTime, 1) << "a chick never lays";
}

TEST_F(FarmAnimalTest, CowsAreMilkedWithOneEmptyBucketAtATime) {
    struct Row {
        const char* name;
        int buckets;
        int aux;
        bool creative;
        bool milked;
        int slotCount, slotAux; // the selected stack afterwards
        bool milkInInventory;
    };
    // Aux 0 is an empty bucket and aux 1 a full one. A single bucket is replaced in the hand, so
    // no milk appears elsewhere; from three, one is taken, two stay in the hand and the milk goes
    // to another slot.
    const Row rows[] = {
        {"one bucket becomes milk", 1, 0, false, true, 1, 1, false},
        {"three buckets: two stay, milk added", 3, 0, false, true, 2, 0, true},
        {"a milk bucket is no empty bucket", 1, 1, false, false, 1, 1, false},
        {"creative does not milk", 1, 0, true, false, 1, 0, false},
    };
    for (const Row& r : rows) {
        Cow* cow = put<Cow>();
        // A new cow refuses until its counter is above 20, so it is moved on to 21 here. Without
        // this the rows that expect milk would fail.
        for (int i = 0; i < 21; i++) cow->milkTime++;
        auto p = playerWith(ItemInstance(Item::bucket, r.buckets, r.aux));
        p->abilities.instabuild = r.creative;
        EXPECT_EQ(cow->interactWithPlayer(p.get()), r.milked) << r.name;
        ItemInstance* held = p->getSelectedItem();
        ASSERT_NE(held, nullptr) << r.name;
        EXPECT_EQ(held->count, r.slotCount) << r.name;
        EXPECT_EQ(held->getAuxValue(), r.slotAux) << r.name;
        bool milkElsewhere = false;
        for (int i = 0; i < p->inventory->getContainerSize(); i++) {
            ItemInstance* s = p->inventory->getItem(i);
            // Leaves out the selected stack, or the row with one bucket would find its milk in the
            // hand and report it as added.
            if (s != nullptr && s != held && s->item == Item::bucket && s->getAuxValue() == 1) milkElsewhere = true;
        }
        EXPECT_EQ(milkElsewhere, r.milkInInventory) << r.name;
    }
}

TEST_F(FarmAnimalTest, ACowGivesMilkAgainOnlyAfter20Ticks) {
    Cow* cow = put<Cow>();
    auto p = playerWith(ItemInstance(Item::bucket, 5, 0));
    EXPECT_FALSE(cow->interactWithPlayer(p.get())) << "just made";
    // Sets the counter just past the limit of 20 without ticking the cow.
    cow->milkTime = 21;
    EXPECT_TRUE(cow->interactWithPlayer(p.get()));
    EXPECT_FALSE(cow->interactWithPlayer(p.get())) << "within 20 ticks";
    // Milking put the counter back, and each tick adds one, so 21 ticks are the fewest that take
    // it past 20 again.
    for (int i = 0; i < 21; i++) cow->tick();
    EXPECT_TRUE(cow->interactWithPlayer(p.get()));
}

TEST_F(FarmAnimalTest, PigsKeepTheWholeSaddleByte) {
    Pig pig(level.get());
    EXPECT_FALSE(pig.hasSaddle());
    pig.setSaddle(1);
    EXPECT_TRUE(pig.hasSaddle());
    // 2 has bit 0 clear, so there is no saddle, yet the byte keeps the 2; setSaddle() stores the
    // value it is given and does not reduce it to a flag.
    pig.setSaddle(2);
    EXPECT_FALSE(pig.hasSaddle()) << "only bit 0 is the saddle";
    EXPECT_EQ(pig.getEntityData()->getByte(Pig::DATA_SADDLE_ID), 2);
    EXPECT_FALSE(pig.canBeControlledByRider()) << "no rider";
}

TEST_F(FarmAnimalTest, SheepColoursAtSpawnFollowTheRoll) {
    // Seeds whose first draw mod 100 gives the roll (and, for the last rows,
    // whose second draw decides pink).
    auto seedFor = [](auto accept) {
        // Tries seeds in order and returns the first whose two draws are accepted, or -1 if none
        // is, which the assertion at the caller catches. A seed for pink is the rarest: 82 of 100
        // rolls and 1 of 500 second draws fit, so about 610 seeds are tried on average.
        for (int seed = 1; seed < 2000000; seed++) {
            Random r(seed);
            // The draws have to be taken in the order in which getSheepColor() takes them, the
            // roll first and the pink chance second. Another draw before them would make every
            // seed found here miss its row.
            const unsigned first = r.genrand_int32() % 100u;
            const unsigned second = r.genrand_int32();
            if (accept(first, second)) return seed;
        }
        return -1;
    };
    struct Row {
        const char* name;
        unsigned lo, hi; // the roll range
        int pink;        // -1 any, 1 second draw divisible by 500, 0 not
        int colour;
    };
    // Colour numbers are wool data values. The rows at 17 and 18 sit on both sides of the border
    // between brown and the rest, and the white row also asks for a second draw that is not
    // divisible by 500, since it would turn pink otherwise.
    const Row rows[] = {
        {"roll 0..4 black", 0, 4, -1, 15},     {"roll 5..9 grey", 5, 9, -1, 7},
        {"roll 10..14 light grey", 10, 14, -1, 8}, {"roll 17 brown", 17, 17, -1, 12},
        {"roll 18 white", 18, 18, 0, 0},       {"roll 18+ pink one in 500", 18, 99, 1, 6},
    };
    for (const Row& r : rows) {
        const int seed = seedFor([&](unsigned first, unsigned second) {
            if (first < r.lo || first > r.hi) return false;
            // For the pink row a second draw of 1500 fits and 1501 does not; for the white row it
            // is the other way round. Rows with -1 accept either.
            return r.pink < 0 || (second % 500u == 0) == (r.pink == 1);
        });
        ASSERT_GT(seed, 0) << r.name;
        // A new generator with the same seed repeats the draws that the search has seen.
        Random random(seed);
        EXPECT_EQ(Sheep::getSheepColor(&random), r.colour) << r.name;
    }
}

TEST_F(FarmAnimalTest, ShearingDropsOneToThreeWoolOfTheColourAndWearsTheShears) {
    std::set<int> counts;
    Sheep* sheep = put<Sheep>();
    sheep->setColor(14);
    for (int i = 0; i < 30; i++) {
        // Takes away the wool of the round before, so that drops() counts only this shearing.
        for (Entity* e : level->entities) if (e->isItemEntity()) e->remove();
        sheep->ate(); // the wool grew back
        // New shears in each round, so the expected wear is 1 every time and does not add up.
        auto p = playerWith(ItemInstance(Item::shears, 1, 0));
        sheep->interactWithPlayer(p.get());
        EXPECT_TRUE(sheep->isSheared());
        EXPECT_EQ(p->getSelectedItem()->getDamageValue(), 1);
        const auto dropped = drops();
        counts.insert((int)dropped.size());
        for (const auto& d : dropped) {
            EXPECT_EQ(d.first, Tile::cloth->id);
            EXPECT_EQ(d.second, 14);
        }
        // The second attempt on the same sheep has to change neither the drops nor the shears.
        sheep->interactWithPlayer(p.get());
        EXPECT_EQ(drops().size(), dropped.size()) << "a shorn sheep gives nothing";
        EXPECT_EQ(p->getSelectedItem()->getDamageValue(), 1) << "and does not wear the shears";
    }
    // With even odds, 30 rounds miss one of the three counts about once in 60000 runs.
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));

    Sheep* lamb = put<Sheep>();
    lamb->setAge(-100);
    auto p = playerWith(ItemInstance(Item::shears, 1, 0));
    lamb->interactWithPlayer(p.get());
    EXPECT_FALSE(lamb->isSheared());
    // The lamb is refused before the shears are used, so they keep a damage of 0.
    EXPECT_EQ(p->getSelectedItem()->getDamageValue(), 0);
}

TEST_F(FarmAnimalTest, WoolStateIsSavedAndLoadedIntoTheSynchedByte) {
    Sheep sheep(level.get());
    CompoundTag tag;
    // The tag is filled by a real save and then changed, so it has every other field that loading
    // may read.
    sheep.addAdditonalSaveData(&tag);
    tag.putByte("Sheared", 1);
    tag.putByte("Color", 14);
    Sheep loaded(level.get());
    loaded.readAdditionalSaveData(&tag);
    // One byte holds both values: the colour 14 is 0x0E in the low four bits and the shorn flag is
    // 0x10, which together give 0x1E.
    EXPECT_EQ(loaded.getEntityData()->getByte(Sheep::DATA_WOOL_ID), 0x1E);
    CompoundTag again;
    loaded.addAdditonalSaveData(&again);
    EXPECT_EQ(again.getByte("Sheared"), 1);
    EXPECT_EQ(again.getByte("Color"), 14);
    EXPECT_EQ(loaded.getTexture(), "mob/sheep_14.png");
}

TEST_F(FarmAnimalTest, ALambOfABlackAndAWhiteSheepIsBlackOrWhite) {
    Sheep* black = put<Sheep>();
    Sheep* white = put<Sheep>(10.5f, 8.5f);
    black->setColor(15);
    white->setColor(0);
    std::set<int> seen;
    for (int i = 0; i < 200; i++) {
        // Each lamb is freed at the end of its round, as it was not added to the level.
        std::unique_ptr<Animal> lamb(black->getBreedOffspring(white));
        seen.insert(static_cast<Sheep*>(lamb.get())->getColor());
    }
    // A lamb takes the colour of one parent and no mixture. After 200 lambs both parents' colours
    // have all but surely appeared.
    EXPECT_EQ(seen, (std::set<int>{0, 15}));
}

TEST_F(FarmAnimalTest, TheHeadGoesDownForTheEatingAnimationOnClients) {
    auto client = makeLevel(true);
    Sheep sheep(client.get());
    EXPECT_FLOAT_EQ(sheep.getHeadEatPositionScale(0.0f), 0.0f);
    // Event 10 is the one that the grazing goal sends when it starts. On a client it sets the
    // animation counter, which aiStep() then counts down without any goal running.
    sheep.handleEntityEvent(10);
    EXPECT_EQ(sheep.getEatAnimationTick(), 40);
    EXPECT_FLOAT_EQ(sheep.getHeadEatPositionScale(0.0f), 0.0f);
    // The angle is already set at the first moment, while the head's position has not moved yet.
    EXPECT_FLOAT_EQ(sheep.getHeadEatAngleScale(0.0f), 0.62832f);
    sheep.aiStep();
    sheep.aiStep();
    EXPECT_EQ(sheep.getEatAnimationTick(), 38);
    // At a counter of 38, 2 steps have passed, and the argument adds half a step. 2.5 divided by 4
    // is 0.625, which fits a head that takes 4 steps to go down.
    EXPECT_FLOAT_EQ(sheep.getHeadEatPositionScale(0.5f), 0.625f);
    EXPECT_TRUE(sheep.shouldHoldGround());
    for (int i = 0; i < 38; i++) sheep.aiStep();
    EXPECT_EQ(sheep.getEatAnimationTick(), 0);
    EXPECT_FALSE(sheep.shouldHoldGround());
}

TEST_F(FarmAnimalTest, DeathLootByKind) {
    Sheep* shorn = put<Sheep>();
    shorn->setSheared(1);
    shorn->dropDeathLoot();
    EXPECT_TRUE(drops().empty()) << "a shorn sheep drops nothing";
    Sheep* woolly = put<Sheep>(12.5f, 8.5f);
    woolly->setColor(3);
    woolly->dropDeathLoot();
    ASSERT_EQ(drops().size(), 1u);
    EXPECT_EQ(drops()[0], std::make_pair(Tile::cloth->id, 3));

    // Amounts are random, so 20 cows are used, burning and not burning in turn, to test the bounds
    // for cooked and for raw beef.
    for (int i = 0; i < 20; i++) {
        // Clears the wool from above and the loot of the round before; the sheep themselves stay.
        for (Entity* e : level->entities) if (e->isItemEntity()) e->remove();
        Cow* cow = put<Cow>(16.5f, 16.5f);
        cow->fireTicks = i % 2 == 0 ? 100 : 0;
        cow->dropDeathLoot();
        int leather = 0, beef = 0;
        for (const auto& d : drops()) {
            leather += d.first == Item::leather->id ? 1 : 0;
            // Counts only the form that fits this cow. Raw beef from a burning cow would not be
            // counted, and the sum compared with all drops below would then be too small.
            beef += d.first == (i % 2 == 0 ? Item::beef_cooked : Item::beef_raw)->id ? 1 : 0;
        }
        EXPECT_LE(leather, 2);
        EXPECT_GE(beef, 1);
        EXPECT_LE(beef, 3);
        EXPECT_EQ((int)drops().size(), leather + beef);
        cow->remove();
    }
}

TEST_F(FarmAnimalTest, SpawnEggsHatchTheRealKindsThroughTheMobFactory) {
    EntityMaker::set(nullptr); // the base maker asks the mob factory
    struct Row {
        int type;
        int health;
    };
    const Row rows[] = {{Chicken::TYPE_ID, 4}, {Cow::TYPE_ID, 10}, {Pig::TYPE_ID, 10}, {Sheep::TYPE_ID, 8}};
    for (const Row& r : rows) {
        // The mob returned is already in the level, as the count of its kind below shows, so the
        // test must not add or free it.
        Mob* mob = MonsterPlacerItem::spawnMobAt(level.get(), r.type, 8.5f, (float)GROUND, 8.5f);
        ASSERT_NE(mob, nullptr) << r.type;
        EXPECT_NE(dynamic_cast<Animal*>(mob), nullptr) << r.type;
        EXPECT_EQ(mob->getEntityTypeId(), r.type);
        EXPECT_EQ(mob->health, r.health) << r.type;
        EXPECT_EQ(countOf(r.type), 1) << r.type;
    }
    // A type that is not one of the four animals gives null and no mob.
    EXPECT_EQ(MonsterPlacerItem::spawnMobAt(level.get(), 32, 8.5f, (float)GROUND, 8.5f), nullptr)
        << "eggs hatch only animals";
}

} // namespace
