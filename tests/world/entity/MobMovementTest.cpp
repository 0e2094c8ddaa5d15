/*
 * Drives mobs by hand through their per-tick steps and compares the resulting motion, position,
 * health, messages and sounds with worked-out numbers. A test spawns ScriptMobs into the fixture's
 * level, sets their fields directly, calls one step such as travel, baseTick, updateAi or
 * checkDespawn, and reads the fields back. What a mob sends or plays is collected in the fixture's
 * net and effects, which keep growing during a test, so checks use totals, differences or a
 * cleared list. GROUND is the height at which feet rest, with solid tiles up to GROUND - 1.
 * Table-driven tests remove their mobs after each row so that they cannot disturb the next one.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "world/support/MobWorld.h"
#include "world/tile/Tile.h"

using namespace testworld;

namespace {

class MobMovementTest : public MobWorldTest {};

TEST_F(MobMovementTest, WalkingConvergesToTheSpeedTheGroundAllows) {
    struct Row {
        const char* name;
        bool ice;
        bool newAi;
        float speed; // the goal speed of goal-driven mobs
        float expected;
    };
    // The settled speed is proportional to the mob's own speed on the same ground: 0.1 is 0.4
    // times 0.25, and 0.08418 is 0.4 times 0.21046.
    const Row rows[] = {
        {"on stone at base speed 0.25", false, false, 0.0f, 0.21046f},
        {"on ice the ground lets it run faster", true, false, 0.0f, 0.33102f},
        {"a goal-driven mob walks at its goal speed", false, true, 0.1f, 0.08418f},
    };
    for (const Row& row : rows) {
        // The strip is long in z because the mob really travels: at about 0.33 a tick on ice it
        // covers some 50 blocks in 150 ticks and must not run off the end.
        fill(0, GROUND - 1, 0, 31, GROUND - 1, 63, row.ice ? Tile::ice->id : Tile::rock->id);
        ScriptMob* mob = spawn(8.5f, 2.5f);
        mob->newAi = row.newAi;
        mob->speed = row.speed;
        mob->onGround = true;
        for (int tick = 0; tick < 150; tick++) {
            // Yaw 0 faces +z, so the whole walking speed shows up in motionZ and motionX has to
            // stay at zero.
            mob->yaw = 0.0f;
            mob->travel(0.0f, 1.0f);
        }
        EXPECT_NEAR(mob->motionZ, row.expected, 2e-4) << row.name;
        EXPECT_NEAR(mob->motionX, 0.0f, 1e-5) << row.name;
        EXPECT_TRUE(mob->onGround) << row.name;
        mob->remove();
    }
}

TEST_F(MobMovementTest, AJumpPeaksAtAboutOneAndAQuarterBlocksAndLands) {
    ScriptMob* mob = spawn();
    mob->onGround = true;
    mob->jumping = true;
    mob->aiStep(); // the wander routine keeps the jump input on dry land
    // Starting from the height after aiStep counts any rise made in that first step.
    float apex = mob->box.minY;
    int airborne = 0;
    // The limit of 40 ticks ends the loop even if the mob never lands, and the onGround check
    // below then fails.
    for (int tick = 0; tick < 40 && !mob->onGround; tick++) {
        mob->travel(0.0f, 0.0f);
        apex = std::max(apex, mob->box.minY);
        airborne++;
    }
    EXPECT_NEAR(apex - (float)GROUND, 1.2522f, 0.01f);
    EXPECT_TRUE(mob->onGround);
    EXPECT_NEAR(mob->box.minY, (float)GROUND, 1e-4);
    EXPECT_GE(airborne, 10);
    EXPECT_LE(airborne, 13);
}

TEST_F(MobMovementTest, LaddersCapTheFallStopSneakersAndLiftClimbers) {
    fill(8, GROUND, 9, 8, GROUND + 8, 9, Tile::rock->id);
    // The ladder column stands in front of the rock column at z 9, which gives the third row a
    // wall to push against.
    fill(8, GROUND, 8, 8, GROUND + 8, 8, Tile::ladder->id, 2);
    struct Row {
        const char* name;
        bool sneaking;
        float forward;
        float perTick; // the height change per tick once settled
    };
    const Row rows[] = {
        {"falling on a ladder is capped", false, 0.0f, -0.15f},
        {"sneaking on a ladder stops the descent", true, 0.0f, 0.0f},
        {"pushing against the wall climbs", false, 1.0f, 0.1176f},
    };
    for (const Row& row : rows) {
        // The ladder's thin box lies against the wall, z 8.875 to 9.
        ScriptMob* mob = spawn(8.5f, 8.55f, (float)GROUND + 4.0f);
        mob->setSneaking(row.sneaking);
        // A fall of 0.6 a tick is well above the cap of 0.15, so the first row passes only if the
        // ladder really slows the mob.
        mob->motionY = -0.6f;
        mob->fallDistance = 3.0f;
        ASSERT_TRUE(mob->onLadder()) << row.name;
        mob->yaw = 0.0f; // facing +z, the wall
        // Four ticks let the starting speed die away, and only the fifth is measured.
        for (int tick = 0; tick < 4; tick++) mob->travel(0.0f, row.forward);
        const float before = mob->box.minY;
        mob->travel(0.0f, row.forward);
        EXPECT_NEAR(mob->box.minY - before, row.perTick, 1e-4) << row.name;
        // Reset every tick before the move, so it never builds up.
        EXPECT_LE(mob->fallDistance, 0.16f) << row.name;
        mob->remove();
    }
}

TEST_F(MobMovementTest, SwimmersAreDampedAndClimbOutAtALowLedge) {
    // A pool two deep dug into the ground from x 20 to 24, z 8 to 12.
    fill(20, GROUND - 2, 8, 24, GROUND - 1, 12, Tile::calmWater->id);
    fill(30, GROUND - 2, 8, 34, GROUND - 1, 12, Tile::calmLava->id);

    struct Damping {
        const char* name;
        float x;
        float factor;
    };
    const Damping damping[] = {{"water keeps 0.8", 22.5f, 0.8f}, {"lava keeps 0.5", 32.5f, 0.5f}};
    for (const Damping& row : damping) {
        // In the middle of a pool five tiles wide, one tick at 0.1 touches no wall, so only the
        // liquid changes the motion.
        ScriptMob* mob = spawn(row.x, 10.5f, (float)GROUND - 1.5f);
        mob->motionX = 0.1f;
        mob->motionY = 0.0f;
        mob->travel(0.0f, 0.0f);
        EXPECT_NEAR(mob->motionX, 0.1f * row.factor, 1e-3) << row.name;
        // Vertical motion starts at zero, so the damping has nothing to act on and the sinking
        // pull of 0.02 is seen alone, the same in both liquids.
        EXPECT_NEAR(mob->motionY, -0.02f, 1e-3) << row.name;
        mob->remove();
    }

    struct Ledge {
        const char* name;
        float z;
        bool climbs;
    };
    // The last water tile spans z 12 to 13. From 12.6 the swimmer runs into the bank within one
    // tick, while from 10.5 it still has 2.5 blocks of water ahead.
    const Ledge ledges[] = {
        {"bumping the ledge at the surface lifts the swimmer out", 12.6f, true},
        {"in open water there is nothing to climb", 10.5f, false},
    };
    for (const Ledge& row : ledges) {
        ScriptMob* mob = spawn(22.5f, row.z, (float)GROUND - 0.55f);
        ASSERT_TRUE(mob->isInWater()) << row.name;
        mob->yaw = 0.0f;
        mob->motionZ = 0.2f;
        mob->travel(0.0f, 1.0f);
        EXPECT_EQ(mob->collidedHorizontally, row.climbs) << row.name;
        if (row.climbs) {
            // The climb sets the upward speed to 0.3 outright, whatever the swimmer's vertical
            // motion was before.
            EXPECT_FLOAT_EQ(mob->motionY, 0.3f) << row.name;
        } else {
            EXPECT_LT(mob->motionY, 0.0f) << row.name;
        }
        mob->remove();
    }
}

TEST_F(MobMovementTest, DrowningCostsTwoEveryTwentyTicksWithBubbles) {
    fill(40, GROUND - 4, 8, 44, GROUND - 1, 12, Tile::calmWater->id);
    ScriptMob* mob = spawn(42.5f, 10.5f, (float)GROUND - 4.0f);
    ASSERT_TRUE(mob->isUnderLiquid(Material::water));
    // With the air already used up, and the mob marked as having been in the water before, the
    // loop measures the drowning rhythm alone and not the wait for the air to run out.
    mob->air = 0;
    mob->wasInWater = true;
    mob->firstTick = false;
    std::vector<int> hurtTicks;
    std::vector<int> bubblesPerHurt;
    for (int tick = 1; tick <= 60; tick++) {
        const int health = mob->health;
        // Counts are taken before each tick, so the difference afterwards holds just the bubbles
        // of the tick that hurt.
        const int bubbles = effects.count(1);
        mob->baseTick();
        if (mob->health < health) {
            hurtTicks.push_back(tick);
            EXPECT_EQ(health - mob->health, 2) << "tick " << tick;
            bubblesPerHurt.push_back(effects.count(1) - bubbles);
        }
    }
    // Empty air does not hurt at once: the first damage comes on the twentieth tick, and each
    // later one a further twenty ticks on.
    EXPECT_EQ(hurtTicks, (std::vector<int>{20, 40, 60}));
    EXPECT_EQ(bubblesPerHurt, (std::vector<int>{8, 8, 8}));

    // Out of the water the air comes back at once.
    mob->moveTo(8.5f, (float)GROUND, 8.5f, 0, 0);
    mob->baseTick();
    EXPECT_EQ(mob->air, mob->maxAir);
}

TEST_F(MobMovementTest, DespawningByDistanceAndIdleness) {
    struct Row {
        const char* name;
        float distance;
        int idle;
        bool removable;
        bool removed;
        int idleAfter;
    };
    // Removal needs more than 96 blocks, so 96 itself stays, and the idle count is reset up to and
    // including 32 blocks. The distances are exact in float, for instance 104.5 - 8.5 = 96, so the
    // edge rows do not hang on rounding.
    const Row rows[] = {
        {"95 blocks away stays", 95.0f, 0, true, false, 0},
        {"exactly 96 blocks away stays", 96.0f, 0, true, false, 0},
        {"97 blocks away goes", 97.0f, 0, true, true, 0},
        {"a kind that stays never goes", 200.0f, 0, false, false, 0},
        {"a player near by resets the idle count", 10.0f, 700, true, false, 0},
        {"32 blocks still counts as near", 32.0f, 90, true, false, 0},
        {"farther off the idle count is kept", 40.0f, 90, true, false, 90},
    };
    for (const Row& row : rows) {
        ScriptMob* mob = spawn(8.5f, 8.5f);
        // The watcher is a plain mob in the player's place, since checkDespawn measures the
        // distance to whatever entity it is handed.
        ScriptMob* watcher = spawn(8.5f + row.distance, 8.5f);
        mob->removable = row.removable;
        mob->noActionTime = row.idle;
        mob->checkDespawn(watcher);
        EXPECT_EQ(mob->removed, row.removed) << row.name;
        if (!row.removed) {
            EXPECT_EQ(mob->noActionTime, row.idleAfter) << row.name;
        }
        mob->remove();
        watcher->remove();
    }

    // Without a player nothing happens.
    ScriptMob* alone = spawn();
    alone->noActionTime = 5;
    alone->checkDespawn(nullptr);
    EXPECT_FALSE(alone->removed);
    EXPECT_EQ(alone->noActionTime, 5);
}

TEST_F(MobMovementTest, IdleMobsFarFromPlayersWanderOffInTime) {
    struct Row {
        const char* name;
        float distance;
        bool removable;
        bool goes;
    };
    const Row rows[] = {
        {"idle beyond 32 blocks goes in the end", 40.0f, true, true},
        {"idle within 32 blocks stays", 20.0f, true, false},
        {"a kind that stays never goes", 40.0f, false, false},
    };
    for (const Row& row : rows) {
        ScriptMob* mob = spawn(8.5f, 8.5f);
        ScriptMob* watcher = spawn(8.5f + row.distance, 8.5f);
        mob->removable = row.removable;
        // Removal of an idle mob is left to chance, so a fixed seed makes each run the same, and
        // the limit of 20000 rounds gives it ample time to happen.
        mob->random.setSeed(99);
        mob->noActionTime = 601;
        for (int i = 0; i < 20000 && !mob->removed; i++) {
            mob->checkDespawn(watcher);
            // For the mob at 20 blocks each check puts the count back to 0 and this raises it to
            // 1, so it never grows idle enough. At 40 blocks the count keeps climbing from 601.
            mob->noActionTime++;
        }
        EXPECT_EQ(mob->removed, row.goes) << row.name;
        mob->remove();
        watcher->remove();
    }
}

TEST_F(MobMovementTest, ClientMobsGlideToThePositionsTheHostSends) {
    std::unique_ptr<Level> client = makeLevel(true);
    auto* mob = new ScriptMob(client.get());
    mob->moveTo(8.5f, (float)GROUND, 8.5f, 170.0f, 0.0f);
    client->addEntity(mob);
    mob->onGround = true;
    // The mob covers the remaining way divided by the remaining steps: x goes 3/3, 2/2, 1/1, one
    // block each tick. Yaw takes the short way from 170 to -170, 20 degrees through 180, which is
    // 6.667 a tick.
    mob->lerpTo(11.5f, (float)GROUND, 8.5f, -170.0f, 30.0f, 3);

    const float xs[] = {9.5f, 10.5f, 11.5f};
    const float yaws[] = {176.667f, 183.333f, 190.0f};
    const float pitches[] = {10.0f, 20.0f, 30.0f};
    for (int tick = 0; tick < 3; tick++) {
        mob->tick();
        EXPECT_NEAR(mob->x, xs[tick], 1e-3) << "tick " << tick;
        EXPECT_NEAR(mob->y, (float)GROUND, 1e-3) << "tick " << tick;
        // Wrapped before comparing, because 190 and -170 are the same direction and either may be
        // stored.
        EXPECT_NEAR(Mth::wrapDegrees(mob->yaw - yaws[tick]), 0.0f, 1e-2) << "tick " << tick;
        EXPECT_NEAR(mob->pitch, pitches[tick], 1e-3) << "tick " << tick;
    }
    EXPECT_EQ(mob->lSteps, 0);
    // Clients run no AI of their own.
    mob->tick();
    // With no steps left, a further tick must leave the mob where the host put it.
    EXPECT_NEAR(mob->x, 11.5f, 1e-3);
}

TEST_F(MobMovementTest, HostsSendMovementOnlyPastTheThresholds) {
    ScriptMob* mob = spawn();
    // Messages carry the entity id, so the counts below take in this mob's traffic only.
    const std::string id = std::to_string(mob->entityId);
    mob->motionX = mob->motionY = mob->motionZ = 0.0f;
    mob->yHeadRot = 0.0f;
    mob->baseTick();
    EXPECT_EQ(net.count("move " + id), 1); // the first position
    EXPECT_EQ(net.count("head " + id), 0);
    EXPECT_EQ(net.count("motion " + id), 0);

    struct Step {
        const char* name;
        float dx, dy;
        float motionX;
        float headYaw;
        int moves, motions, heads; // totals so far
    };
    // Each value is compared with the one last sent, not with the previous tick's. The 0.09 of the
    // first step is held back, and the 0.02 of the second brings the gap to 0.11, which is sent.
    // Height has a finer threshold, as 0.06 is enough there.
    const Step steps[] = {
        {"less than a tenth of a block is not worth a message", 0.09f, 0.0f, 0.0f, 0.0f, 1, 0, 0},
        {"past a tenth it is", 0.02f, 0.0f, 0.0f, 0.0f, 2, 0, 0},
        {"a vertical step of 0.06 is sent", 0.0f, 0.06f, 0.0f, 0.0f, 3, 0, 0},
        {"a motion change is sent", 0.0f, 0.0f, 0.3f, 0.0f, 3, 1, 0},
        {"the same motion is not", 0.0f, 0.0f, 0.3f, 0.0f, 3, 1, 0},
        {"stopping sends the zeros once", 0.0f, 0.0f, 0.0f, 0.0f, 3, 2, 0},
        {"standing still sends nothing", 0.0f, 0.0f, 0.0f, 0.0f, 3, 2, 0},
        {"three 256ths of head turn are not sent", 0.0f, 0.0f, 0.0f, 3 * 360.0f / 256.0f, 3, 2, 0},
        {"four are", 0.0f, 0.0f, 0.0f, 4 * 360.0f / 256.0f + 0.01f, 3, 2, 1},
    };
    for (const Step& step : steps) {
        mob->x += step.dx;
        mob->y += step.dy;
        mob->motionX = step.motionX;
        mob->yHeadRot = step.headYaw;
        mob->baseTick();
        EXPECT_EQ(net.count("move " + id), step.moves) << step.name;
        EXPECT_EQ(net.count("motion " + id), step.motions) << step.name;
        EXPECT_EQ(net.count("head " + id), step.heads) << step.name;
    }
    // The zeros must go out once, or clients would keep the last motion of 0.3 for a mob that has
    // stopped.
    EXPECT_EQ(std::count(net.sent.begin(), net.sent.end(), "motion " + id + " 0.000000 0.000000 0.000000"), 1);

    // Players send no position of their own through this path.
    mob->sendsMovement = false;
    // Five blocks is far past the threshold, so only the cleared flag can hold the message back.
    mob->x += 5.0f;
    mob->baseTick();
    EXPECT_EQ(net.count("move " + id), 3);
}

TEST_F(MobMovementTest, WanderingMobsLookOnlyAtPlayersWithinEightBlocks) {
    struct Row {
        const char* name;
        float distance;
        bool looks;
    };
    const Row rows[] = {{"seven blocks", 7.0f, true}, {"nine blocks", 9.0f, false}};
    for (const Row& row : rows) {
        ScriptMob* mob = spawn(100.5f, 100.5f);
        Player* player = addPlayer(100.5f + row.distance, (float)GROUND, 100.5f);
        mob->random.setSeed(3);
        bool looked = false;
        for (int i = 0; i < 600; i++) {
            mob->updateAi();
            // Looks start by chance and end again, so a look in any of the 600 calls counts.
            looked = looked || mob->lookingAtId == player->entityId;
        }
        EXPECT_EQ(looked, row.looks) << row.name;
        mob->remove();
        player->remove();
        // The list is emptied by hand so that the next row's mob cannot find this row's player.
        level->players.clear();
    }
}

TEST_F(MobMovementTest, LookingAtAnEntityTurnsByAtMostTheSteps) {
    ScriptMob* mob = spawn(8.5f, 8.5f);
    ScriptMob* east = spawn(18.5f, 8.5f);
    mob->yaw = 0.0f;
    mob->lookAt(east, 10.0f, 40.0f);
    EXPECT_NEAR(mob->yaw, -10.0f, 1e-3); // toward -90, ten degrees
    // Ten more steps of 10 degrees are more than the 80 still missing, so this also shows that the
    // turn stops at -90 and does not overshoot.
    for (int i = 0; i < 10; i++) mob->lookAt(east, 10.0f, 40.0f);
    EXPECT_NEAR(Mth::wrapDegrees(mob->yaw + 90.0f), 0.0f, 0.05f);
}

TEST_F(MobMovementTest, MobsPushNeighboursApart) {
    ScriptMob* mob = spawn(8.5f, 8.5f);
    // The two stand 0.4 blocks apart along x, so their boxes overlap and the push has a clear
    // direction: the neighbour toward +x, the mob toward -x.
    ScriptMob* neighbour = spawn(8.9f, 8.5f);
    mob->pushEntities();
    EXPECT_GT(neighbour->motionX, 0.0f);
    EXPECT_LT(mob->motionX, 0.0f);

    // Removed neighbours are left alone.
    ScriptMob* gone = spawn(4.5f, 4.5f);
    ScriptMob* pusher = spawn(4.9f, 4.5f);
    gone->remove();
    pusher->pushEntities();
    EXPECT_EQ(gone->motionX, 0.0f);
}

TEST_F(MobMovementTest, DeadMobsStopTheirInputs) {
    ScriptMob* mob = spawn();
    mob->xxa = mob->yya = mob->yRotA = 1.0f;
    mob->jumping = true;
    // Health is set to zero directly, so aiStep alone has to notice the death and clear the inputs
    // given above.
    mob->health = 0;
    mob->aiStep();
    EXPECT_EQ(mob->xxa, 0.0f);
    EXPECT_EQ(mob->yya, 0.0f);
    EXPECT_FALSE(mob->jumping);
}

TEST_F(MobMovementTest, SpawnPlacesMustBeFreeOfTilesEntitiesAndLiquid) {
    fill(60, GROUND, 8, 60, GROUND, 8, Tile::rock->id);
    fill(70, GROUND, 8, 70, GROUND, 8, Tile::calmWater->id);
    spawn(80.5f, 8.5f); // a mob already standing there
    struct Row {
        const char* name;
        float x;
        bool ok;
    };
    const Row rows[] = {
        {"open ground", 50.5f, true},
        {"inside rock", 60.5f, false},
        {"in water", 70.5f, false},
        {"on another mob", 80.5f, false},
    };
    for (const Row& row : rows) {
        // The probe is given the level but not added to it, so the search for entities in the way
        // cannot find the probe itself.
        ScriptMob probe(level.get());
        probe.moveTo(row.x, (float)GROUND, 8.5f, 0, 0);
        EXPECT_EQ(probe.canSpawn(), row.ok) << row.name;
    }
}

TEST_F(MobMovementTest, LineOfSightStopsAtWalls) {
    ScriptMob* mob = spawn(8.5f, 8.5f);
    ScriptMob* open = spawn(16.5f, 8.5f);
    ScriptMob* hidden = spawn(8.5f, 16.5f);
    // The wall crosses x 6 to 10 at z 12, so it cuts the line to the mob at z 16.5, while the line
    // to the other one runs along z 8.5 and never reaches it.
    fill(6, GROUND, 12, 10, GROUND + 3, 12, Tile::rock->id);
    EXPECT_TRUE(mob->canSee(open));
    EXPECT_FALSE(mob->canSee(hidden));
}

TEST_F(MobMovementTest, AmbientSoundsComeNowAndThenAndOnlyWhenTheKindHasOne) {
    struct Row {
        const char* name;
        const char* sound;
        bool heard;
    };
    const Row rows[] = {{"a kind with a sound", "mob.test", true}, {"a silent kind", nullptr, false}};
    for (const Row& row : rows) {
        // Sounds left from the first row would make the silent kind seem heard.
        effects.sounds.clear();
        ScriptMob* mob = spawn(100.5f, 100.5f);
        mob->ambient = row.sound;
        mob->random.setSeed(11);
        bool rewound = false;
        for (int i = 0; i < 4000; i++) {
            mob->baseTick();
            // Looked at after every tick, because the count moves on from -160 and a single look
            // at the end would miss the restart.
            rewound = rewound || mob->ambientSoundTime == -160;
        }
        const bool heard = std::count(effects.sounds.begin(), effects.sounds.end(), "mob.test") > 0;
        EXPECT_EQ(heard, row.heard) << row.name;
        EXPECT_TRUE(rewound) << row.name; // the count restarts either way
        mob->remove();
    }
}

TEST_F(MobMovementTest, LegsSwingWithTheDistanceWalkedAndFasterWhenHurt) {
    struct Row {
        const char* name;
        float stepPerTick;
        float turnPerTick;
        int hurtTime;
        bool onGround;
        float motionY;
        float target;
    };
    // A step of 0.1 settles at 0.4, four times the step; 0.3 would give 1.2 but is held at 1.
    // Being hurt raises that same walk by half, to 1.5.
    const Row rows[] = {
        {"a brisk walk swings fully", 0.3f, 0.0f, 0, true, 0.0f, 1.0f},
        {"a slow walk swings less", 0.1f, 0.0f, 0, true, 0.0f, 0.4f},
        {"a hurt mob swings harder", 0.3f, 0.0f, 5, true, 0.0f, 1.5f},
        {"rising off the ground swings little", 0.3f, 0.0f, 0, false, 0.2f, 0.35f},
        {"turning on the spot moves the legs", 0.0f, 2.0f, 0, true, 0.0f, 0.3f},
        {"turning fast caps at half", 0.0f, 10.0f, 0, true, 0.0f, 0.5f},
    };
    for (const Row& row : rows) {
        // This mob has no level at all: the leg animation works from its own fields alone.
        ScriptMob mob;
        mob.hurtTime = row.hurtTime;
        mob.onGround = row.onGround;
        mob.motionY = row.motionY;
        for (int tick = 0; tick < 40; tick++) {
            // The old position and body angle are stored before each change, so updateWalkAnim
            // sees exactly one tick's step and turn.
            mob.prevX = mob.x;
            mob.x += row.stepPerTick;
            mob.yBodyRotO = mob.yBodyRot;
            mob.yBodyRot += row.turnPerTick;
            mob.updateWalkAnim();
        }
        EXPECT_NEAR(mob.walkAnimSpeed, row.target, 1e-3) << row.name;
        EXPECT_GT(mob.walkAnimPos, 0.0f) << row.name;
    }
}

TEST_F(MobMovementTest, WanderingMobsStopLookingWhenTimeIsUpOrThePlayerWalksOff) {
    struct Row {
        const char* name;
        float distance;
        int lookTime;
        int callsLooking; // updateAi calls after which the mob still looks
    };
    const Row rows[] = {
        {"a player walking past 8 blocks is let go at once", 9.0f, 20, 0},
        {"the look lasts its time", 5.0f, 3, 3},
    };
    for (const Row& row : rows) {
        ScriptMob* mob = spawn(100.5f, 100.5f);
        Player* player = addPlayer(100.5f + row.distance, (float)GROUND, 100.5f);
        mob->random.setSeed(5);
        mob->lookingAtId = player->entityId;
        mob->lookTime = row.lookTime;
        int looking = 0;
        // The cap of 40 keeps the test from hanging if the mob never lets go.
        while (looking < 40) {
            mob->updateAi();
            if (mob->lookingAtId != player->entityId) break;
            looking++;
        }
        EXPECT_EQ(looking, row.callsLooking) << row.name;
        mob->remove();
        player->remove();
        level->players.clear();
    }
}

TEST_F(MobMovementTest, WithoutGoalsTheBodyTurnsTowardItsWayAndKeepsNearTheHead) {
    struct Row {
        const char* name;
        float motionX;
        float body;
        float bodyAfter;
        float run;
    };
    // Walking east means yaw -90, and one tick turns the body three tenths of the way, to -27. A
    // body at 100 is first pulled to 75 from the head and then a fifth back, 75 - 15 = 60; one at
    // 55 skips the first pull and ends at 55 - 11 = 44.
    const Row rows[] = {
        {"walking east turns the body part of the way", 0.3f, 0.0f, -27.0f, 0.3f},
        {"a body far behind the head is pulled within 75 and a fifth more", 0.0f, 100.0f, 60.0f, 0.0f},
        {"a body more than 50 off is pulled a fifth back", 0.0f, 55.0f, 44.0f, 0.0f},
        {"a body near the head stays", 0.0f, 30.0f, 30.0f, 0.0f},
    };
    for (const Row& row : rows) {
        ScriptMob* mob = spawn(40.5f, 40.5f);
        mob->quietAi = true;
        mob->onGround = true;
        mob->yaw = 0.0f;
        mob->yBodyRot = row.body;
        mob->motionX = row.motionX;
        mob->motionY = -0.1f; // pressed to the ground, as gravity keeps it
        // A single tick, since the expected angles are those after one step; further ticks would
        // turn the body on.
        mob->tick();
        EXPECT_NEAR(mob->yBodyRot, row.bodyAfter, 0.05f) << row.name;
        EXPECT_NEAR(mob->run, row.run, 1e-4) << row.name;
        EXPECT_EQ(mob->yHeadRot, mob->yaw) << row.name;
        mob->remove();
    }
}

} // namespace
