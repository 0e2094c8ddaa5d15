/*
 * Checks the player entity against a real level: spawning, attacking, being hurt, dropping and
 * picking up items, using items, riding, dying and resetting. Most tests run a table of rows, and
 * each row builds its own player with standing(), sets a few public fields, makes one call and
 * compares the fields afterwards, with the row name printed on failure. The level is shared by the
 * rows of a test unless replaceLevel() swaps it, so entities, tiles and settings left by one row
 * are still there for the next. Small recording classes stand in for targets, listeners and
 * screens, so a test can compare exactly what the player sent out.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/entity/animal/Sheep.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/PlayerScreens.h"
#include "world/inventory/BaseContainerMenu.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/LevelListener.h"
#include "world/entity/player/PlayerWorld.h"

using namespace testworld;

namespace {

class PlayerTest : public PlayerWorldTest {
protected:
    // Entities already flagged as removed are skipped, so calling remove() on leftovers is enough
    // to make the next count start from zero. The pointers are borrowed from the level and must
    // not be deleted by the caller.
    std::vector<ItemEntity*> items() {
        std::vector<ItemEntity*> out;
        for (Entity* e : level->entities) {
            if (e->isItemEntity() && !e->removed) out.push_back(static_cast<ItemEntity*>(e));
        }
        return out;
    }
};

class SoundLog : public LevelListener {
public:
    void playSound(const std::string& name, float, float, float, float, float) override {
        sounds.push_back(name);
    }
    std::vector<std::string> sounds;
};

// Keeps one string per request in call order, so a test can compare the whole sequence at once.
// The pointer arguments are never read, which is why tests can pass null for the tile entities.
class ScreenLog : public PlayerScreens {
public:
    void openWorkbench(int size) override { opened.push_back("workbench " + std::to_string(size)); }
    void openStonecutter() override { opened.push_back("stonecutter"); }
    void openChest(Player*, ChestTileEntity*) override { opened.push_back("chest"); }
    void openFurnace(Player*, FurnaceTileEntity*) override { opened.push_back("furnace"); }
    void openTextEdit(TileEntity*) override { opened.push_back("sign"); }
    std::vector<std::string> opened;
};

} // namespace

TEST_F(PlayerTest, NewPlayerStandsOnTheSharedSpawn) {
    level->setSpawnPos(Pos(20, 70, 30));
    Player p(level.get(), false);
    // The player is centred on the spawn tile and stands one above its y: tile (20, 70, 30) gives
    // x 20.5, feet at 71 and z 30.5. The field y is at eye level, so it is feet plus
    // positionHeight, 71 + 1.62 = 72.62.
    EXPECT_FLOAT_EQ(p.x, 20.5f);
    EXPECT_FLOAT_EQ(feet(p), 71.0f);
    EXPECT_FLOAT_EQ(p.z, 30.5f);
    EXPECT_FLOAT_EQ(p.positionHeight, 1.62f);
    EXPECT_EQ(p.health, 20);
    EXPECT_EQ(p.getMaxHealth(), 20);
    EXPECT_EQ(p.modelName, "humanoid");
    EXPECT_EQ(p.texture, "mob/char.png");
    EXPECT_EQ(p.rendererId, 16);
    EXPECT_EQ(p.ignitionDelay, 20);
    EXPECT_FALSE(p.sendsMovement);
    EXPECT_EQ(p.getEntityTypeId(), 0);
    EXPECT_FALSE(p.hasRespawnPosition());
    // With no respawn point set, the position reads as y -1, so callers need hasRespawnPosition()
    // to tell it from a real one.
    EXPECT_EQ(p.getRespawnPosition(), Pos(0, -1, 0));
    for (int s = 0; s < 4; s++) EXPECT_EQ(p.getArmor(s), nullptr) << s;
    EXPECT_EQ(p.getArmorTypeHash(), 0);
    EXPECT_FALSE(p.isUsingItem());
    EXPECT_FALSE(p.isSleeping());
    // Saved as its own file, never among the level's entities.
    CompoundTag tag;
    EXPECT_FALSE(p.save(&tag));
}

TEST_F(PlayerTest, AttackHitsWithTheSelectedStackAndWearsIt) {
    const int swordDamage = Item::sword_iron->getAttackDamage(nullptr);
    // The sword must do more than the 1 point of an empty hand, or the first two rows could not
    // tell whether the held item was used at all.
    ASSERT_GT(swordDamage, 1);
    struct Row {
        const char* name;
        Item* held;
        bool targetIsMob;
        bool instabuild;
        int damage;
        int wear; // the sword's damage value afterwards
    } rows[] = {
        {"empty hand", nullptr, true, false, 1, 0},
        {"sword on a mob", Item::sword_iron, true, false, swordDamage, 1},
        {"sword on a thing", Item::sword_iron, false, false, swordDamage, 0},
        {"creative sword", Item::sword_iron, true, true, swordDamage, 0},
    };
    for (const Row& r : rows) {
        auto p = standing();
        p->abilities.instabuild = r.instabuild;
        if (r.held != nullptr) hold(*p, ItemInstance(r.held));
        HitTarget mob;
        // Records hits like HitTarget but is not a mob. It separates the two effects of an attack:
        // the full sword damage still arrives, while the sword takes no wear.
        struct Thing : public TypedEntity {
            Thing() : TypedEntity(64) {}
            bool hurt(Entity*, int damage) override {
                hits.push_back(damage);
                return true;
            }
            std::vector<int> hits;
        } thing;
        // The cast gives both branches the common type Entity*; HitTarget* and Thing* do not
        // convert to each other.
        p->attack(r.targetIsMob ? static_cast<Entity*>(&mob) : &thing);
        const std::vector<int>& hits = r.targetIsMob ? mob.hits : thing.hits;
        EXPECT_EQ(hits, std::vector<int>{r.damage}) << r.name;
        if (r.targetIsMob) {
            EXPECT_EQ(mob.sources[0], p.get()) << r.name;
        }
        if (r.held != nullptr) {
            ASSERT_NE(p->getSelectedItem(), nullptr) << r.name;
            // Wear is kept in the stack's aux value, which starts at 0 for a new sword. One hit on
            // a mob makes it 1, and instabuild leaves it at 0 without lowering the damage dealt.
            EXPECT_EQ(p->getSelectedItem()->getAuxValue(), r.wear) << r.name;
        }
    }
}

TEST_F(PlayerTest, AttackWithABreakingWeaponClearsTheSlot) {
    auto p = standing();
    ItemInstance worn(Item::sword_wood);
    // A stack whose aux value equals getMaxDamage() is still usable; the next point of wear takes
    // it past the limit. The hit itself must still land once, although the slot is empty
    // afterwards.
    worn.setAuxValue(Item::sword_wood->getMaxDamage());
    hold(*p, worn);
    HitTarget mob;
    p->attack(&mob);
    EXPECT_EQ(p->getSelectedItem(), nullptr) << "the last hit breaks the sword";
    EXPECT_EQ(mob.hits.size(), 1u);
}

// The target is asked first, and when it answers true the held stack is not touched. Otherwise the
// stack gets its turn, but interact() still returns false even when the dye has worked, so the
// return value only reports the target's answer.
TEST_F(PlayerTest, InteractAsksTheTargetThenTheSelectedStack) {
    struct Row {
        const char* name;
        bool answers;
        int dyeCount;
        bool sheep;
        bool result;
        // Dye and wool count in opposite directions, so dye with aux value 1 gives colour 15 - 1 =
        // 14. A sheep that was not dyed stays at 0.
        int colour;        // the sheep's colour afterwards
        bool dyeLeft;      // the dye slot still holds a stack
    } rows[] = {
        {"the target acts", true, 3, false, true, 0, true},
        {"dye colours a sheep", false, 3, true, false, 15 - 1, true},
        {"the last dye is used up", false, 1, true, false, 15 - 1, false},
        {"nothing selected", false, 0, true, false, 0, false},
    };
    for (const Row& r : rows) {
        auto p = standing();
        // A count of 0 means nothing is put in the hand. With a count of 1 the dye is used up and
        // the selected slot must read as null, not as a stack of zero.
        if (r.dyeCount > 0) hold(*p, ItemInstance(Item::dye_powder, r.dyeCount, 1));
        HitTarget target;
        target.answersInteract = r.answers;
        Sheep sheep;
        Entity* e = r.sheep ? static_cast<Entity*>(&sheep) : &target;
        EXPECT_EQ(p->interact(e), r.result) << r.name;
        if (r.sheep) {
            EXPECT_EQ(sheep.getColor(), r.colour) << r.name;
        }
        EXPECT_EQ(p->getSelectedItem() != nullptr, r.dyeLeft) << r.name;
    }
}

// All of these rows must return false and leave health alone, though for different reasons: a
// state of the player, a difficulty or setting that cancels the damage, or a damage of 0.
TEST_F(PlayerTest, HurtIsRefusedBeforeItReachesTheMob) {
    struct Row {
        const char* name;
        int difficulty;
        bool invulnerable;
        int health;
        int sourceType, sourceBase; // -1: no source
        bool sourceIsMob;
        bool harmlessMobs;
        int damage;
    } rows[] = {
        {"invulnerable", 2, true, 20, -1, 0, false, false, 5},
        {"already dead", 2, false, 0, -1, 0, false, false, 5},
        {"monster on peaceful", 0, false, 20, 32, 1, true, false, 5},
        {"arrow on peaceful", 0, false, 20, 80, 0, false, false, 5},
        {"harmless mobs setting", 3, false, 20, 32, 1, true, true, 5},
        {"no damage", 2, false, 20, -1, 0, false, false, 0},
    };
    for (const Row& r : rows) {
        level->difficulty = r.difficulty;
        level->adventureSettings.noMobDamage = r.harmlessMobs ? 1 : 0;
        auto p = standing();
        p->abilities.invulnerable = r.invulnerable;
        p->health = r.health;
        // A non-zero start makes the reset visible. The invulnerable check comes before the idle
        // clock is cleared, so that row keeps 50, while the other refusals happen after it and
        // read 0.
        p->noActionTime = 50;
        HitTarget mob(r.sourceType, r.sourceBase);
        TypedEntity arrow(r.sourceType);
        // For type -1 the mob and the arrow are still built, but neither is used and the hit has
        // no source.
        Entity* source = r.sourceType < 0 ? nullptr : r.sourceIsMob ? static_cast<Entity*>(&mob) : &arrow;
        EXPECT_FALSE(p->hurt(source, r.damage)) << r.name;
        EXPECT_EQ(p->health, r.health) << r.name;
        // Only an invulnerable player keeps counting idle time.
        EXPECT_EQ(p->noActionTime, r.invulnerable ? 50 : 0) << r.name;
    }
}

TEST_F(PlayerTest, DroppedStackLeavesFromTheChestWithADelay) {
    struct Row {
        const char* name;
        float yaw;
        bool randomly;
    } rows[] = {{"ahead, facing +z", 0.0f, false}, {"ahead, facing -x", 90.0f, false},
                {"randomly", 0.0f, true}};
    for (const Row& r : rows) {
        // Drops of the previous row are still in the level, and the check below expects exactly
        // one item entity.
        for (ItemEntity* e : items()) e->remove();
        auto p = standing();
        p->yaw = r.yaw;
        p->pitch = 0;
        const ItemInstance stack(Item::apple, 3, 0);
        p->drop(&stack, r.randomly);
        EXPECT_EQ(stack.count, 3) << r.name << ": the caller keeps its stack";
        const std::vector<ItemEntity*> dropped = items();
        ASSERT_EQ(dropped.size(), 1u) << r.name;
        const ItemEntity* e = dropped[0];
        EXPECT_EQ(e->item.item, Item::apple) << r.name;
        EXPECT_EQ(e->item.count, 3) << r.name;
        EXPECT_EQ(e->pickupDelay, 40) << r.name;
        // The item starts a little below the eyes: 0.3 down from y, then 0.12 up.
        EXPECT_NEAR(e->y, p->y - 0.3f + 0.12f, 1e-4f) << r.name;
        if (r.randomly) {
            EXPECT_FLOAT_EQ(e->motionY, 0.2f) << r.name;
            // A random throw has no fixed direction, so just the length of the horizontal motion
            // is bounded, at 0.5. The upward part is fixed at 0.2.
            EXPECT_LE(std::hypot(e->motionX, e->motionZ), 0.5f + 1e-5f) << r.name;
        } else {
            // 0.3 along the view plus a spread of at most 0.02.
            const float ahead = r.yaw == 0.0f ? e->motionZ : -e->motionX;
            // Yaw 0 faces +z and yaw 90 faces -x, so the forward and sideways axes swap between
            // the rows. At yaw 90 a throw of 0.3 ahead shows as motionX near -0.3, with the spread
            // on motionZ.
            const float side = r.yaw == 0.0f ? e->motionX : e->motionZ;
            EXPECT_NEAR(ahead, 0.3f, 0.0201f) << r.name;
            EXPECT_NEAR(side, 0.0f, 0.0201f) << r.name;
            // With a level view the upward motion is 0.1, give or take a random 0.1, so anything
            // from 0 to 0.2 passes.
            EXPECT_NEAR(e->motionY, 0.1f, 0.1001f) << r.name;
        }
    }
    auto p = standing();
    // The last row's item is still lying in the level, so the count is compared with this value
    // and not with zero. Both a null pointer and an empty stack must add nothing.
    const size_t before = items().size();
    const ItemInstance empty;
    p->drop(nullptr);
    p->drop(&empty);
    EXPECT_EQ(items().size(), before) << "nothing to drop";
}

// One aiStep() call does the whole pickup: it looks for items close to the player, and one is
// taken only if its delay is 0 and the player is alive.
TEST_F(PlayerTest, AiStepPicksUpTouchedItemsOnly) {
    struct Row {
        const char* name;
        float dx;
        int delay;
        int health;
        bool taken;
    } rows[] = {
        {"beside the player", 0.8f, 0, 20, true},
        {"still delayed", 0.8f, 10, 20, false},
        {"out of reach", 2.5f, 0, 20, false},
        {"dead player", 0.8f, 0, 0, false},
    };
    for (const Row& r : rows) {
        level->difficulty = 1; // no peaceful healing of the dead row
        auto p = standing();
        p->health = r.health;
        // The item is placed 0.2 above the feet, so only the sideways distance dx decides whether
        // it is in reach.
        auto* e = new ItemEntity(level.get(), p->x + r.dx, feet(*p) + 0.2f, p->z, ItemInstance(Item::apple, 2, 0));
        e->pickupDelay = r.delay;
        level->addEntity(e);
        p->aiStep();
        EXPECT_EQ(e->removed, r.taken) << r.name;
        EXPECT_EQ(p->hasResource(Item::apple->id), r.taken) << r.name;
        // Rows where nothing was taken leave the item behind, and the next player stands on the
        // same spot and could pick it up.
        e->remove();
    }
}

// The age is set directly in place of running hundreds of ticks. 480 is a multiple of 240 and
// heals one point, from 19 to 20; 481 is not, so health stays at 19.
TEST_F(PlayerTest, PeacefulWorldsHealEvery240Ticks) {
    struct Row {
        const char* name;
        int difficulty, health, age, after;
    } rows[] = {
        {"on the beat", 0, 19, 480, 20},
        {"between beats", 0, 19, 481, 19},
        {"already full", 0, 20, 240, 20},
        {"not peaceful", 1, 19, 240, 19},
    };
    for (const Row& r : rows) {
        level->difficulty = r.difficulty;
        auto p = standing();
        p->health = r.health;
        p->ageTicks = r.age;
        p->aiStep();
        EXPECT_EQ(p->health, r.after) << r.name;
    }
}

TEST_F(PlayerTest, BobFollowsTheWalkingSpeedOnTheGroundOnly) {
    auto p = standing();
    p->motionX = 0.3f; // capped at 0.1
    p->aiStep();
    // The bob moves 0.4 of the way towards its target in each step. The speed of 0.3 is capped to
    // 0.1, so from 0 it becomes 0.1 * 0.4 = 0.04.
    EXPECT_NEAR(p->bob, 0.04f, 1e-6f);
    EXPECT_NEAR(p->tilt, 0.0f, 1e-6f);
    p->aiStep();
    EXPECT_NEAR(p->previousBob, 0.04f, 1e-6f);
    // The second step starts at 0.04 and the speed is still at the cap: 0.04 + (0.1 - 0.04) * 0.4
    // = 0.064. The old value has been saved in previousBob first.
    EXPECT_NEAR(p->bob, 0.064f, 1e-6f);
    // Falling: the bob fades and the view tilts.
    p->onGround = false;
    p->motionY = -1.0f;
    p->aiStep();
    // Off the ground the target is 0, so 0.6 of the bob is left: 0.064 * 0.6 = 0.0384.
    EXPECT_NEAR(p->bob, 0.064f * 0.6f, 1e-6f);
    // The tilt target is atan(0.2 * falling speed) * 15, and 0.8 of the gap is closed per step.
    // With a fall of 1.0 and a tilt of 0 that gives about 2.37.
    EXPECT_NEAR(p->tilt, std::atan(0.2f) * 15.0f * 0.8f, 1e-5f);
}

TEST_F(PlayerTest, FlyingTravelKeepsMostOfTheVerticalMotion) {
    struct Row {
        const char* name;
        bool flying;
    } rows[] = {{"flying", true}, {"walking", false}};
    for (const Row& r : rows) {
        auto p = standing();
        p->setPos(p->x, p->y + 10.0f, p->z); // in the air
        p->onGround = false;
        p->abilities.flying = r.flying;
        p->motionY = 0.5f;
        p->travel(0.0f, 1.0f);
        if (r.flying) {
            // Flying replaces the usual vertical result with 0.6 of the motion before the call:
            // 0.5 * 0.6 = 0.3.
            EXPECT_FLOAT_EQ(p->motionY, 0.3f) << r.name << ": no gravity";
        } else {
            // Air drag alone would give 0.5 * 0.98 = 0.49, so a value below that shows that
            // gravity was applied as well.
            EXPECT_LT(p->motionY, 0.5f * 0.98f) << r.name << ": gravity pulls";
        }
        // Flying uses a higher air speed during the call. If it were not put back, the player
        // would keep the fast air control after landing or leaving flight.
        EXPECT_FLOAT_EQ(p->flyingSpeed, 0.02f) << r.name << ": the air speed is put back";
        EXPECT_GT(p->motionZ, 0.0f) << r.name;
    }
    // The faster air control of flying shows in the forward push.
    auto walker = standing();
    auto flyer = standing();
    // Both players must be off the ground, since ground movement does not use the air speed that
    // is compared here.
    for (Player* p : {walker.get(), flyer.get()}) {
        p->setPos(p->x, p->y + 10.0f, p->z);
        p->onGround = false;
    }
    flyer->abilities.flying = true;
    walker->travel(0.0f, 1.0f);
    flyer->travel(0.0f, 1.0f);
    EXPECT_GT(flyer->motionZ, walker->motionZ * 2.0f);
}

TEST_F(PlayerTest, DeathDropsTheInventoryAndArmourOnTheHostOnly) {
    struct Row {
        const char* name;
        bool client;
        // The host count is one entity per stack: apples, bread and the helmet make 3. A client
        // creates none, yet its inventory and armour are emptied all the same.
        size_t dropped;
    } rows[] = {{"host", false, 3}, {"client", true, 0}};
    for (const Row& r : rows) {
        // The level is swapped before the player is made, because replaceLevel() clears the player
        // list and drops the level that an existing player would still point to.
        replaceLevel(r.client);
        auto p = standing();
        stash(*p, ItemInstance(Item::apple, 5, 0));
        stash(*p, ItemInstance(Item::bread, 2, 0));
        ItemInstance helmet(Item::helmet_iron);
        p->setArmor(0, &helmet);
        HitTarget killer;
        killer.setPos(p->x + 1.0f, p->y, p->z);
        // The throw direction is hurtDir plus yaw. With both at 0 the push is 0.1 straight along
        // -x, away from the killer standing one tile to the +x side, and z stays 0.
        p->hurtDir = 0;
        p->yaw = 0;
        p->die(&killer);
        EXPECT_EQ(items().size(), r.dropped) << r.name;
        EXPECT_FALSE(p->hasResource(Item::apple->id)) << r.name;
        EXPECT_EQ(p->getArmor(0), nullptr) << r.name;
        EXPECT_FLOAT_EQ(p->boxWidth, 0.2f) << r.name;
        EXPECT_FLOAT_EQ(p->positionHeight, 0.1f) << r.name;
        EXPECT_FLOAT_EQ(p->motionY, 0.1f) << r.name;
        EXPECT_NEAR(p->motionX, -0.1f, 1e-5f) << r.name << ": thrown back from the hit";
        EXPECT_NEAR(p->motionZ, 0.0f, 1e-5f) << r.name;
    }
    auto p = standing();
    // A sideways speed is set beforehand so that the check proves die(nullptr) clears it.
    p->motionX = 0.5f;
    p->die(nullptr);
    EXPECT_EQ(p->motionX, 0.0f) << "no source, no throw";
}

TEST_F(PlayerTest, UsingAnItemKeepsItsClockAndSharedFlag) {
    auto p = standing();
    hold(*p, ItemInstance(Item::bow));
    const ItemInstance bow(Item::bow);
    // The second argument is the length of the use in ticks and counts down. After five updates,
    // ticks used is 5 and the remaining duration is 72000 - 5 = 71995.
    p->startUsingItem(bow, 72000);
    EXPECT_TRUE(p->getSharedFlag(4)) << "the host tells peers an item is in use";
    for (int t = 0; t < 5; t++) p->updateUsingItem();
    EXPECT_EQ(p->getTicksUsingItem(), 5);
    p->startUsingItem(bow, 72000);
    EXPECT_EQ(p->getUseItemDuration(), 71995) << "the same stack again changes nothing";
    // The carried bow gets 3 and the used one 7, so the value read after stopping shows which of
    // them won. The different stack also replaces the use in progress, unlike the identical one
    // above.
    p->getSelectedItem()->setAuxValue(3);
    ItemInstance drawn(Item::bow);
    drawn.setAuxValue(7);
    p->startUsingItem(drawn, 100);
    p->stopUsingItem();
    EXPECT_EQ(p->getSelectedItem()->getAuxValue(), 7) << "the carried stack takes the used stack's aux";
    EXPECT_FALSE(p->isUsingItem());
    EXPECT_FALSE(p->getSharedFlag(4));
    EXPECT_EQ(p->getTicksUsingItem(), 0);

    // Nothing in use: finishing does nothing; event 9 finishes a use.
    p->completeUsingItem();
    EXPECT_FALSE(p->isUsingItem());
    p->health = 10;
    hold(*p, ItemInstance(Item::apple, 2, 0));
    p->startUsingItem(*p->getSelectedItem(), 32);
    // The event takes the same path as a completed meal: one of the two apples is eaten, health
    // rises and the use ends. Health was lowered to 10 first so that healing has room to show.
    p->handleEntityEvent(9);
    EXPECT_FALSE(p->isUsingItem());
    EXPECT_EQ(p->getSelectedItem()->count, 1);
    EXPECT_GT(p->health, 10);
}

TEST_F(PlayerTest, SwitchedSlotKeepsItsStackWhenAMealEnds) {
    auto p = standing();
    p->health = 10;
    hold(*p, ItemInstance(Item::apple, 2, 0));
    p->startUsingItem(*p->getSelectedItem(), 32);
    // The use still refers to the apples while the hand now holds bread. Finishing must not write
    // what is left of the apples into the selected slot, or the four loaves would be lost.
    hold(*p, ItemInstance(Item::bread, 4, 0)); // now selected instead
    p->completeUsingItem();
    ASSERT_NE(p->getSelectedItem(), nullptr);
    EXPECT_EQ(p->getSelectedItem()->item, Item::bread);
    EXPECT_EQ(p->getSelectedItem()->count, 4) << "the other stack is not overwritten";
}

TEST_F(PlayerTest, EatingSpawnsCrumbsAndAChewingSound) {
    // Writes a particle as "type:data", so the kind and the item id are compared together.
    // Returning null is fine here because the test needs no particle object.
    struct Recorder : public LevelListener {
        Particle* addParticle(ParticleType type, float, float, float, float, float, float, int data) override {
            particles.push_back(std::to_string((int)type) + ":" + std::to_string(data));
            return nullptr;
        }
        void playSound(const std::string& name, float, float, float, float, float) override {
            sounds.push_back(name);
        }
        std::vector<std::string> particles, sounds;
    } rec;
    level->addListener(&rec);
    auto p = standing();
    const ItemInstance apple(Item::apple), bow(Item::bow);
    p->spawnEatParticles(&bow, 10);
    EXPECT_TRUE(rec.particles.empty()) << "only eaten things crumble";
    p->spawnEatParticles(&apple, 3);
    const std::string crumb = "9:" + std::to_string(Item::apple->id);
    // Three particles are asked for and exactly three arrive, each carrying the apple's id. The
    // single sound also shows that the earlier call with the bow made no noise.
    EXPECT_EQ(rec.particles, (std::vector<std::string>{crumb, crumb, crumb}));
    EXPECT_EQ(rec.sounds, std::vector<std::string>{"random.eat"});
    // The recorder is a local object, while the level lives longer and would be left with a
    // dangling pointer.
    level->removeListener(&rec);
}

TEST_F(PlayerTest, CarriedItemsThatAllowMoving) {
    struct Row {
        const char* name;
        Item* held;
        bool moving;
    } rows[] = {{"nothing", nullptr, false},
                {"bow", Item::bow, true},
                {"food", Item::bread, true},
                {"sword", Item::sword_iron, false}};
    for (const Row& r : rows) {
        auto p = standing();
        if (r.held != nullptr) hold(*p, ItemInstance(r.held));
        EXPECT_EQ(p->canUseCarriedItemWhileMoving(), r.moving) << r.name;
    }
}

TEST_F(PlayerTest, ArmourSlotsAndTheirHash) {
    const int n = Item::helmet_iron->id;
    struct Row {
        const char* name;
        int slot;
        // Each slot moves the item id up by eight bits: n, n * 256, n << 16, n << 24. The last
        // shift is done on an unsigned value because the result may not fit in a signed int.
        int hash;
    } rows[] = {{"head", 0, n}, {"body", 1, n * 256}, {"legs", 2, n << 16},
                {"feet", 3, (int)((unsigned)n << 24)}};
    for (const Row& r : rows) {
        Player p;
        ItemInstance worn(Item::helmet_iron);
        p.setArmor(r.slot, &worn);
        EXPECT_EQ(p.getArmorTypeHash(), r.hash) << r.name;
        ASSERT_NE(p.getArmor(r.slot), nullptr) << r.name;
        p.setArmor(r.slot, nullptr);
        EXPECT_EQ(p.getArmor(r.slot), nullptr) << r.name << ": null empties the slot";
    }
    Player p;
    ItemInstance worn(Item::helmet_iron);
    // -1 and 4 are the nearest values outside the valid range. Setting them must change nothing,
    // and reading them must return null and not touch memory next to the array.
    p.setArmor(-1, &worn);
    p.setArmor(4, &worn);
    EXPECT_EQ(p.getArmor(-1), nullptr);
    EXPECT_EQ(p.getArmor(4), nullptr);
    EXPECT_EQ(p.getArmorTypeHash(), 0) << "slots outside 0..3 are ignored";
}

TEST_F(PlayerTest, RiderOnAPigKeepsItsViewAndTakesThePigsBody) {
    auto p = standing();
    auto* pig = new TypedMob(12, 2);
    pig->setPos(p->x, p->y, p->z);
    pig->yBodyRot = 33.0f;
    level->addEntity(pig);
    p->ride(pig);
    p->yaw = 10.0f;
    p->pitch = 5.0f;
    // The bob is set by hand so that the ride tick has something to move into previousBob before
    // it ends at 0.
    p->bob = 0.5f;
    p->rideTick();
    EXPECT_EQ(p->mount, pig);
    EXPECT_FLOAT_EQ(p->yaw, 10.0f);
    EXPECT_FLOAT_EQ(p->pitch, 5.0f);
    // Riding overwrites the body rotation with the mount's 33, while yaw and pitch keep the values
    // the player chose.
    EXPECT_FLOAT_EQ(p->yBodyRot, 33.0f);
    EXPECT_GT(p->previousBob, 0.0f) << "the bob of the ride tick is kept as the previous one";
    EXPECT_FLOAT_EQ(p->bob, 0.0f);

    // Sneaking on the host gets off.
    p->setSneaking(true);
    p->rideTick();
    // Getting off clears both ends of the link, player to mount and mount to rider. The sneaking
    // flag is cleared too, so it does not carry over into a later ride.
    EXPECT_EQ(p->mount, nullptr);
    EXPECT_EQ(pig->rider, nullptr);
    EXPECT_FALSE(p->isSneaking());
}

TEST_F(PlayerTest, GettingOffStandsBesideTheMountOrStaysOnIt) {
    struct Row {
        const char* name;
        bool walled;
    } rows[] = {{"a step beside the mount", false}, {"walled in", true}};
    for (const Row& r : rows) {
        auto p = standing(20.5f, 20.5f);
        auto* mount = new TypedMob(11, 2);
        mount->setPos(p->x, feet(*p), p->z);
        level->addEntity(mount);
        p->ride(mount);
        // Moves the rider to its seat first; the tiles below are built from the height this gives.
        mount->positionRider(false);
        const int body = (int)p->y; // the layer the rider's body is at
        if (r.walled) {
            for (int dx = -3; dx <= 3; dx++) {
                for (int dz = -3; dz <= 3; dz++) {
                    for (int y = GROUND; y < body + 4; y++) {
                        // The wall covers three tiles each way and leaves just the mount's own
                        // column open. That includes the spots 1.5 away, so no place to step off
                        // is found.
                        if (dx != 0 || dz != 0) level->setTile(20 + dx, y, 20 + dz, Tile::rock->id, 3);
                    }
                }
            }
        } else {
            // Steps up to the rider's body on two sides; the search order
            // (x -1.5 first, then z -1.5) picks the first.
            for (int y = GROUND; y <= body; y++) {
                level->setTile(19, y, 19, Tile::rock->id, 3);
                level->setTile(21, y, 21, Tile::rock->id, 3);
            }
        }
        // Read before getting off, since ride(nullptr) moves the player.
        const float riding = p->y;
        p->ride(nullptr);
        EXPECT_EQ(p->mount, nullptr) << r.name;
        EXPECT_EQ(mount->rider, nullptr) << r.name;
        if (r.walled) {
            EXPECT_FLOAT_EQ(p->x, 20.5f) << r.name << ": left on the mount";
            EXPECT_FLOAT_EQ(p->z, 20.5f) << r.name;
            EXPECT_NEAR(p->y, mount->y + 0.01f + p->getRidingHeight(), 1e-4f) << r.name;
        } else {
            // The first candidate is 1.5 less on both axes: 20.5 - 1.5 = 19.0.
            EXPECT_FLOAT_EQ(p->x, 19.0f) << r.name;
            EXPECT_FLOAT_EQ(p->z, 19.0f) << r.name;
            // The feet go to the rider's old y plus 1. The step's top is at body + 1, with body
            // being that y cut to a whole number, so the feet are never below it.
            EXPECT_NEAR(feet(*p), riding + 1.0f, 1e-4f) << r.name << ": on top of the step";
        }
        mount->remove();
    }
}

TEST_F(PlayerTest, RemovingHidesAndAFullResetRestores) {
    auto p = standing();
    p->remove();
    EXPECT_TRUE(p->hidden);
    EXPECT_TRUE(p->removed);
    p->health = 0;
    p->deathTime = 15;
    p->score = 7;
    p->bob = 0.3f;
    p->swinging = true;
    p->reset();
    EXPECT_EQ(p->score, 0);
    EXPECT_EQ(p->bob, 0.0f);
    EXPECT_FALSE(p->swinging);
    // The body is shrunk to its lying size after reset(), so the normal size seen at the end must
    // come from resetPos(true).
    p->setSize(0.2f, 0.2f);
    p->resetPos(true);
    EXPECT_FALSE(p->hidden);
    EXPECT_EQ(p->health, 20);
    EXPECT_EQ(p->deathTime, 0);
    EXPECT_FLOAT_EQ(p->boxWidth, 0.6f);
    EXPECT_FLOAT_EQ(p->boxHeight, 1.8f);
    EXPECT_FLOAT_EQ(p->positionHeight, 1.62f);
}

TEST_F(PlayerTest, TickPutsFireOutInCreativeAndSwingsWhileDestroying) {
    struct Row {
        const char* name;
        int gameType;
        bool burning;
    } rows[] = {{"survival", 0, true}, {"creative", 1, false}};
    for (const Row& r : rows) {
        level->getLevelData()->setGameType(r.gameType);
        auto p = standing();
        // A fire of 100 ticks far outlasts the two ticks below, so it can only be out if the game
        // type put it out.
        p->fireTicks = 100;
        p->tick();
        p->tick();
        EXPECT_EQ(p->isOnFire(), r.burning) << r.name;
    }
    auto p = standing();
    p->startDestroying();
    p->tick();
    EXPECT_TRUE(p->swinging);
    p->stopDestroying();
    EXPECT_FALSE(p->destroying);
}

TEST_F(PlayerTest, StoredFoodHealsAHurtPlayerOnTheHost) {
    auto p = standing();
    p->health = 12;
    p->foodData.eat(5);
    p->tick();
    // One tick turns the whole store into health: 12 + 5 = 17. That stays below the maximum of 20,
    // so no cap hides the amount.
    EXPECT_EQ(p->health, 17);
    EXPECT_EQ(p->foodData.food, 0);
}

TEST_F(PlayerTest, KillScoreAndScreenRequests) {
    auto p = standing();
    p->awardKillScore(nullptr, 3);
    p->awardKillScore(nullptr, 4);
    EXPECT_EQ(p->getScore(), 7);

    // Without screens the requests go nowhere; with them they arrive.
    p->startCrafting(1, 2, 3, 9);
    ScreenLog screens;
    p->setScreens(&screens);
    p->startCrafting(1, 2, 3, 9);
    p->startStonecutting(1, 2, 3);
    p->openContainer(nullptr);
    p->openFurnace(nullptr);
    p->openTextEdit(nullptr);
    EXPECT_EQ(screens.opened,
              (std::vector<std::string>{"workbench 9", "stonecutter", "chest", "furnace", "sign"}));
    p->setScreens(nullptr);
    p->startStonecutting(1, 2, 3);
    // After the screens are detached, a request is dropped again and the list stays at five.
    EXPECT_EQ(screens.opened.size(), 5u);
}

TEST_F(PlayerTest, EntityHelpers) {
    Player p;
    Entity thing;
    EXPECT_TRUE(Player::isPlayer(&p));
    EXPECT_FALSE(Player::isPlayer(&thing));
    EXPECT_FALSE(Player::isPlayer(nullptr));
    EXPECT_EQ(Player::asPlayer(&p), &p);
    EXPECT_EQ(Player::asPlayer(&thing), nullptr);
    p.health = 0;
    EXPECT_TRUE(p.isImmobile());
    p.health = 5;
    EXPECT_FALSE(p.isImmobile());
    EXPECT_TRUE(p.isHurt());
}

// Scaling uses whole numbers. On easy, 4 / 3 + 1 = 2 leaves 18; on hard, 5 * 3 / 2 = 7 leaves 13;
// normal passes 5 through. It applies to monsters and arrows, while the cow and the hit without a
// source keep their full damage.
TEST_F(PlayerTest, MonsterAndArrowDamageIsScaledByDifficulty) {
    struct Row {
        const char* name;
        int difficulty;
        int sourceType, sourceBase; // -1: no source
        bool sourceIsMob;
        bool harmlessMobs;
        int damage;
        int health; // afterwards, from 20
    } rows[] = {
        {"zombie, easy: 4 / 3 + 1", 1, 32, 1, true, false, 4, 18},
        {"zombie, normal", 2, 32, 1, true, false, 5, 15},
        {"zombie, hard: 5 * 3 / 2", 3, 32, 1, true, false, 5, 13},
        {"arrow, easy", 1, 80, 0, false, false, 4, 18},
        {"arrow ignores the harmless-mobs setting", 1, 80, 0, false, true, 4, 18},
        {"cow on peaceful is not scaled", 0, 11, 2, true, false, 4, 16},
        {"no source on hard is not scaled", 3, -1, 0, false, false, 5, 15},
    };
    for (const Row& r : rows) {
        level->difficulty = r.difficulty;
        level->adventureSettings.noMobDamage = r.harmlessMobs ? 1 : 0;
        auto p = standing();
        TypedMob mob(r.sourceType, r.sourceBase);
        TypedEntity arrow(r.sourceType);
        Entity* source = r.sourceType < 0 ? nullptr : r.sourceIsMob ? static_cast<Entity*>(&mob) : &arrow;
        if (source != nullptr) source->setPos(p->x + 1.0f, p->y, p->z);
        EXPECT_TRUE(p->hurt(source, r.damage)) << r.name;
        EXPECT_EQ(p->health, r.health) << r.name;
    }
}

TEST_F(PlayerTest, AFatalHitKillsAndDropsThePlayer) {
    level->difficulty = 2;
    auto p = standing();
    stash(*p, ItemInstance(Item::apple, 5, 0));
    // With 3 health left, a hit of 5 is fatal. hurt() itself runs the death, so the lying pose and
    // the dropped stack are there as soon as it returns.
    p->health = 3;
    EXPECT_TRUE(p->hurt(nullptr, 5));
    EXPECT_LE(p->health, 0);
    EXPECT_FALSE(p->isAlive());
    EXPECT_TRUE(p->isImmobile());
    EXPECT_FLOAT_EQ(p->positionHeight, 0.1f) << "lies on the ground";
    EXPECT_EQ(items().size(), 1u) << "the inventory is thrown out";
    EXPECT_FALSE(p->hurt(nullptr, 5)) << "the dead take no more hits";
}

TEST_F(PlayerTest, AMenuOnADestroyedTileEntityCloses) {
    // Answers only for tile entity id 7. It is a local object shared by the rows, so the player
    // must just let go of its pointer when closing and never free the menu.
    struct Menu : public BaseContainerMenu {
        Menu() : BaseContainerMenu(1) {}
        std::vector<ItemInstance> getItems() override { return {}; }
        void setSlot(int, ItemInstance*) override {}
        bool tileEntityDestroyedIsInvalid(int id) override { return id == 7; }
    } menu;
    struct Row {
        const char* name;
        int destroyed;
        bool open;
    } rows[] = {{"another tile entity", 8, true}, {"the menu's own", 7, false}};
    for (const Row& r : rows) {
        auto p = standing();
        p->containerMenu = &menu;
        p->tileEntityDestroyed(r.destroyed);
        EXPECT_EQ(p->containerMenu != nullptr, r.open) << r.name;
    }
    auto p = standing();
    p->tileEntityDestroyed(7); // nothing open: nothing to close
    EXPECT_EQ(p->containerMenu, nullptr);
}

TEST_F(PlayerTest, TheEntityPassPicksUpAnItemOnceItsDelayRunsOut) {
    auto* p = new Player(level.get(), false);
    // The level ticks only entities with every chunk within 32 tiles loaded.
    for (int cx = 0; cx < 8; cx++) {
        for (int cz = 0; cz < 8; cz++) level->getChunk(cx, cz);
    }
    p->setPos(64.5f, (float)GROUND + p->positionHeight, 64.5f);
    level->addEntity(p); // the level owns it now
    auto* e = new ItemEntity(level.get(), 64.5f, (float)GROUND + 0.2f, 64.5f, ItemInstance(Item::apple, 3, 0));
    e->pickupDelay = 10;
    // A new item may start with some motion of its own; at rest it stays on the player's spot
    // until the delay is over.
    e->motionX = e->motionY = e->motionZ = 0;
    level->addEntity(e);
    int ticks = 0;
    // The limit of 40 ends the loop when the item is never taken, so the test fails and does not
    // hang.
    while (!e->removed && ticks < 40) {
        level->tickEntities();
        ticks++;
    }
    EXPECT_TRUE(e->removed);
    EXPECT_GE(ticks, 10) << "not before the delay has run out";
    // Two ticks of slack allow for the order within a tick, in which the player may look for items
    // before the item has counted its delay down.
    EXPECT_LE(ticks, 12);
    EXPECT_TRUE(p->hasResource(Item::apple->id));
}

TEST_F(PlayerTest, AClientLeavesDamageAndWakingToTheHost) {
    replaceLevel(true);
    level->skyDarken = 11;
    // Puts down the head half of a bed: direction 1 with the bit 8 that marks the head, which is
    // the tile passed to startSleepInBed().
    level->setTileAndData(10, GROUND, 10, Tile::bed->id, 1 | 8, 3);
    auto p = standing(12.5f, 10.5f);
    // A result of 0 means the player is asleep. It is asserted because the final check would mean
    // nothing if sleeping had never begun.
    ASSERT_EQ(p->startSleepInBed(10, GROUND, 10), 0);
    EXPECT_FALSE(p->hurt(nullptr, 4));
    EXPECT_EQ(p->health, 20);
    EXPECT_TRUE(p->isSleeping()) << "only the host wakes a hurt sleeper";
}
