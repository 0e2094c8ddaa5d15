/*
 * Drives minecarts over rails laid on the stone and checks their motion, pushing, damage, saved
 * display, riders and network messages. Carts that need the world come from cartAt, which adds
 * them to the level, and the tests then advance them by hand, one step at a time. Rail tests
 * mostly put the cart at z = 8.5, the middle of the rail tile, with data 1 for a straight rail
 * along x. Players are owned by the test while the carts stay in the level, so a rider gets off
 * before its test ends.
 */
#include <cmath>
#include <memory>
#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/entity/EntityFactory.h"
#include "world/entity/item/MinecartRideable.h"
#include "world/entity/player/Player.h"
#include "world/support/EntityWorld.h"
#include "world/support/RecordingBroadcaster.h"
#include "world/tile/Tile.h"

namespace testworld {
namespace {

// Rails lie on the ground layer (y 64) over the stone.
class MinecartTest : public EntityWorldTest {
protected:
    // Stores the current angles as the previous ones before ticking, so a comparison of the two
    // inside the tick spans exactly one step.
    static void step(Entity& e) {
        e.prevYaw = e.yaw;
        e.prevPitch = e.pitch;
        e.tick();
    }
    // Both ends are included: rails(6, 30, ...) lays 25 tiles.
    void rails(int x0, int x1, int z, Tile* tile, int data) {
        for (int x = x0; x <= x1; x++) placeRail(x, z, tile, data);
    }
    // Placing a rail lets it pick its own shape; the shape is set after.
    void placeRail(int x, int z, Tile* tile, int data) {
        level->setTileAndDataNoUpdate(x, GROUND, z, tile->id, data);
        level->setDataNoUpdate(x, GROUND, z, data);
        // An ASSERT in a helper leaves only the helper; the calling test is marked as failed but
        // runs on.
        ASSERT_EQ(level->getData(x, GROUND, z), data);
    }
    // Takes world coordinates, so 8.5 is the middle of tile 8. The test keeps a plain pointer to a
    // cart that has been added to the level and does not delete it.
    MinecartRideable* cartAt(float px, float pz, float mx, float mz) {
        auto* c = new MinecartRideable(level.get(), px, GROUND + 0.5f, pz);
        c->motionX = mx;
        c->motionZ = mz;
        level->addEntity(c);
        return c;
    }
    int droppedItems() {
        int n = 0;
        for (Entity* e : level->entities) n += e->isItemEntity() && !e->removed ? 1 : 0;
        return n;
    }
};

// The rail turns the whole horizontal speed into its own direction: motion (0.3, 0.1) has length
// sqrt(0.1), about 0.316, which after friction of 0.96 leaves about 0.304 along x and nothing
// along z. The cart is also drawn from z 8.3 to the rail's middle at 8.5.
TEST_F(MinecartTest, ACartFollowsAStraightRailAndSlowsByFriction) {
    rails(0, 40, 8, Tile::rail, 1);
    MinecartRideable* c = cartAt(4.5f, 8.3f, 0.3f, 0.1f);
    step(*c);
    EXPECT_EQ(c->motionZ, 0.0f);
    EXPECT_FLOAT_EQ(c->z, 8.5f);
    EXPECT_GT(c->x, 4.5f);
    EXPECT_NEAR(c->motionX, std::sqrt(0.1f) * 0.96f, 0.01f);
    const float before = c->motionX;
    step(*c);
    EXPECT_LT(c->motionX, before);
    EXPECT_GT(c->motionX, 0.0f);
}

// Two separate limits apply. The motion of 5 is cut to 2 and, after friction, kept as 1.92, but
// the cart covers only 0.4 blocks in that tick.
TEST_F(MinecartTest, HorizontalSpeedIsCappedAtTwoAndTheMoveAtFourTenths) {
    rails(0, 40, 8, Tile::rail, 1);
    MinecartRideable* c = cartAt(4.5f, 8.5f, 5.0f, 0.0f);
    const float x0 = c->x;
    step(*c);
    EXPECT_NEAR(c->x - x0, 0.4f, 1e-4f);
    EXPECT_NEAR(c->motionX, 2.0f * 0.96f, 1e-3f);
}

TEST_F(MinecartTest, OnASlopeTheCartIsPulledDownhill) {
    // A slope rising to +x: data 2.
    placeRail(10, 8, Tile::rail, 2);
    MinecartRideable* c = cartAt(10.5f, 8.5f, 0.0f, 0.0f);
    step(*c);
    EXPECT_LT(c->motionX, 0.0f);
    // Coming from the low end it loses speed while it climbs.
    MinecartRideable* up = cartAt(10.2f, 8.5f, 0.1f, 0.0f);
    step(*up);
    // Friction alone would leave 0.096, so a lower value shows the pull of the slope.
    EXPECT_LT(up->motionX, 0.1f * 0.96f);
    EXPECT_GT(up->y, GROUND + 0.5f);
}

// On a plain rail a motion of 0.2 ends as 0.192; the golden rail adds 0.06 after friction, giving
// 0.252. A resting cart has no direction to boost, so it gets a start of 0.02 only when a solid
// tile at the rail's end shows which way is away. The golden rails carry the same data 1 as the
// plain ones.
TEST_F(MinecartTest, GoldenRailsBoostMovingCartsAndStartRestingOnesAwayFromAWall) {
    struct Row {
        const char* name;
        Tile** tile;
        float mx;
        bool wall;
        float expected;
        float tolerance;
    };
    const float plain = 0.2f * 0.96f;
    const Row rows[] = {
        {"plain rail", &Tile::rail, 0.2f, false, plain, 1e-3f},
        {"golden rail", &Tile::goldenRail, 0.2f, false, plain + 0.06f, 1e-3f},
        {"resting by a wall at -x", &Tile::goldenRail, 0.0f, true, 0.02f, 1e-6f},
        {"resting, no wall", &Tile::goldenRail, 0.0f, false, 0.0f, 1e-6f},
    };
    for (const Row& r : rows) {
        // Removes the rails of the previous row before laying this row's kind.
        fill(0, GROUND, 8, 40, GROUND, 8, nullptr);
        rails(6, 30, 8, *r.tile, 1);
        // The rails begin at x 6, so tile 5 lies directly behind the cart at 6.5.
        if (r.wall) level->setTileAndDataNoUpdate(5, GROUND, 8, Tile::rock->id, 0);
        MinecartRideable* c = cartAt(6.5f, 8.5f, r.mx, 0.0f);
        step(*c);
        EXPECT_NEAR(c->motionX, r.expected, r.tolerance) << r.name;
        c->remove();
        // Taken out of the level too, so the next cart starts at this spot with no neighbour to
        // push it.
        level->removeEntity(c);
        level->setTileAndDataNoUpdate(5, GROUND, 8, 0, 0);
    }
}

// Neither cart joins the level or ticks, so any change in motion comes from the one push call.
// What counts is whether the other cart lies along the first one's heading: in line, some of the
// 0.4 passes over; side by side, both motions must stay exactly as they were.
TEST_F(MinecartTest, CartsInLineShareTheirMotionAndCartsSideBySideDoNot) {
    struct Row {
        const char* name;
        float ox, oz; // the other cart relative to the first
        bool shares;
    };
    const Row rows[] = {{"in line", 0.9f, 0.0f, true}, {"side by side", 0.0f, 0.9f, false}};
    for (const Row& r : rows) {
        MinecartRideable a(level.get(), 20.5f, 80.0f, 20.5f);
        MinecartRideable b(level.get(), 20.5f + r.ox, 80.0f, 20.5f + r.oz);
        a.yaw = 0.0f; // along x
        a.motionX = 0.4f;
        b.motionX = 0.0f;
        a.push(&b);
        if (r.shares) {
            EXPECT_GT(b.motionX, 0.15f) << r.name;
            EXPECT_LT(a.motionX, 0.4f) << r.name;
        } else {
            EXPECT_EQ(b.motionX, 0.0f) << r.name;
            EXPECT_EQ(a.motionX, 0.4f) << r.name;
        }
    }
}

// A blow of 2 adds 20 damage, and the cart breaks only above 40: two blows reach 40 and it holds,
// the third makes 60. No ticks run between the blows, so nothing fades. A creative player, or a
// blow without a source, breaks it at once; the creative one yields an item only if the cart has a
// name.
TEST_F(MinecartTest, ACartBreaksOnlyAboveFortyDamage) {
    level->getLevelData()->setGameType(0);
    struct Row {
        const char* name;
        bool creative, named, noSource;
        int blows;
        bool removed;
        int drops;
    };
    const Row rows[] = {
        {"two blows of 2 reach 40", false, false, false, 2, false, 0},
        {"the third breaks it", false, false, false, 3, true, 1},
        {"creative, at once, no item", true, false, false, 1, true, 0},
        {"creative on a named cart drops it", true, true, false, 1, true, 1},
        {"no source: at once, with its item", false, false, true, 1, true, 1},
    };
    for (const Row& r : rows) {
        MinecartRideable* c = cartAt(20.5f, 20.5f, 0.0f, 0.0f);
        if (r.named) c->setCustomName("Ore");
        auto player = playerWith(ItemInstance());
        player->abilities.instabuild = r.creative;
        const int before = droppedItems();
        for (int i = 0; i < r.blows; i++) {
            EXPECT_TRUE(c->hurt(r.noSource ? nullptr : player.get(), 2)) << r.name;
        }
        EXPECT_EQ(c->removed, r.removed) << r.name;
        EXPECT_EQ(droppedItems() - before, r.drops) << r.name;
        if (!r.removed) {
            EXPECT_FLOAT_EQ(c->getDamage(), 40.0f) << r.name;
            EXPECT_EQ(c->getHurtTime(), 10) << r.name;
        }
        c->remove();
    }
}

// A blow of 3 gives 30 damage, which 30 steps bring back to 0, so the next blow of 2 leaves 20.
// Without the fading the sum would be 50 and the cart would break.
TEST_F(MinecartTest, DamageFadesByOneATickSoSpacedBlowsNeverBreakIt) {
    level->getLevelData()->setGameType(0);
    MinecartRideable* c = cartAt(20.5f, 20.5f, 0.0f, 0.0f);
    auto player = playerWith(ItemInstance());
    const int dir = c->getHurtDir();
    c->hurt(player.get(), 3);
    // A blow reverses the sign of the hurt direction.
    EXPECT_EQ(c->getHurtDir(), -dir);
    for (int i = 0; i < 30; i++) step(*c);
    c->hurt(player.get(), 2);
    EXPECT_FALSE(c->removed);
    EXPECT_FLOAT_EQ(c->getDamage(), 20.0f);
}

TEST_F(MinecartTest, TheModelFlipsWhenTheTravelReverses) {
    rails(0, 40, 8, Tile::rail, 1);
    MinecartRideable* c = cartAt(10.5f, 8.5f, 0.3f, 0.0f);
    // Two steps let the heading settle before flipped and yaw are taken as the reference.
    step(*c);
    step(*c);
    const bool flipped = c->flipped;
    const float yaw = c->yaw;
    c->motionX = -0.3f;
    step(*c);
    EXPECT_NE(c->flipped, flipped);
    // The model keeps its heading instead of spinning round.
    EXPECT_NEAR(std::fmod(std::fabs(c->yaw - yaw), 360.0f), 0.0f, 1.0f);
    c->motionX = -0.3f;
    step(*c);
    // A second step in the same direction must not flip the model back.
    EXPECT_NE(c->flipped, flipped);
}

// Starts from the defaults, no display tile and offset 6, then changes each display value and the
// name, so a value lost in saving would show up as a default in the second cart. Changing them
// also marks the entity data as dirty.
TEST_F(MinecartTest, ACustomDisplaySurvivesSavingAndTheTableIsSent) {
    MinecartRideable c(level.get());
    EXPECT_NE(c.getEntityData(), nullptr);
    EXPECT_EQ(c.getDisplayTile(), nullptr);
    EXPECT_EQ(c.getDisplayOffset(), 6);
    c.setDisplayTile(Tile::rock->id);
    c.setDisplayData(3);
    c.setDisplayOffset(9);
    c.setCustomName("Ore");
    EXPECT_TRUE(c.getEntityData()->isDirty());
    CompoundTag tag;
    c.addAdditonalSaveData(&tag);
    MinecartRideable back(level.get());
    back.readAdditionalSaveData(&tag);
    EXPECT_EQ(back.getDisplayTile(), Tile::rock);
    EXPECT_EQ(back.getDisplayData(), 3);
    EXPECT_EQ(back.getDisplayOffset(), 9);
    EXPECT_EQ(back.getCustomName(), "Ore");

    // Ids that name no tile show nothing and are saved as 0.
    MinecartRideable bad(level.get());
    bad.setDisplayTile(255);
    EXPECT_EQ(bad.getDisplayTile(), nullptr);
    CompoundTag badTag;
    bad.addAdditonalSaveData(&badTag);
    EXPECT_EQ(badTag.getInt("DisplayTile"), 0);
}

// A second use by the rider returns true and changes nothing, while another player is refused with
// false and the rider stays.
TEST_F(MinecartTest, APlayerGetsInAnEmptyCartOnly) {
    MinecartRideable* c = cartAt(20.5f, 20.5f, 0.0f, 0.0f);
    auto a = playerWith(ItemInstance());
    auto b = playerWith(ItemInstance());
    EXPECT_TRUE(c->interactWithPlayer(a.get()));
    EXPECT_EQ(c->rider, a.get());
    EXPECT_TRUE(c->interactWithPlayer(a.get()));
    EXPECT_EQ(c->rider, a.get());
    EXPECT_FALSE(c->interactWithPlayer(b.get()));
    // The player is destroyed when the test ends but the cart is still in the level, so the two
    // are parted while both exist.
    a->ride(nullptr);
}

// Counts the cart's movement and riding messages besides the rest.
class CartBroadcaster : public RecordingBroadcaster {
public:
    // Leaves out position and angles; the test only counts messages for one entity id.
    void sendMoveEntityPosRot(int id, float, float, float, float, float) override {
        sent.push_back("move " + std::to_string(id));
    }
    void sendSetEntityLink(int type, int riderId, int mountId) override {
        sent.push_back("link " + std::to_string(type) + " " + std::to_string(riderId) + " " +
                       std::to_string(mountId));
    }
};

// The link message must go out once when the player gets in and not again in the two steps that
// follow. Moves are only given a lower bound, two for three steps.
TEST_F(MinecartTest, TheHostTellsPeersOfMovesAndOfEachNewRider) {
    CartBroadcaster net;
    level->rakNetInstance = &net;
    rails(0, 40, 8, Tile::rail, 1);
    MinecartRideable* c = cartAt(4.5f, 8.5f, 0.3f, 0.0f);
    auto player = playerWith(ItemInstance());
    step(*c);
    c->interactWithPlayer(player.get());
    step(*c);
    step(*c);
    // The level holds a plain pointer to a local object, so it is cleared before that object goes
    // away.
    level->rakNetInstance = nullptr;
    const std::string id = std::to_string(c->entityId);
    const std::string link = "link 0 " + std::to_string(player->entityId) + " " + id;
    int moves = 0, links = 0;
    for (const std::string& line : net.sent) {
        moves += line == "move " + id ? 1 : 0;
        links += line == link ? 1 : 0;
    }
    EXPECT_GE(moves, 2);
    EXPECT_EQ(links, 1);
    player->ride(nullptr);
}

// From the same motion of 0.2 the empty cart moves 0.2 and keeps 0.192, while the ridden one moves
// 0.15 and keeps about 0.199, as its friction factor is 0.997 instead of 0.96. They share one
// track but start 16 blocks apart, so they do not push each other.
TEST_F(MinecartTest, ARiddenCartMovesAtThreeQuartersOfItsMotionAndKeepsMoreSpeed) {
    rails(0, 40, 8, Tile::rail, 1);
    MinecartRideable* empty = cartAt(4.5f, 8.5f, 0.2f, 0.0f);
    MinecartRideable* ridden = cartAt(20.5f, 8.5f, 0.2f, 0.0f);
    auto player = playerWith(ItemInstance(), 20.5f, 8.5f);
    ridden->interactWithPlayer(player.get());
    ASSERT_EQ(ridden->rider, player.get());
    const float e0 = empty->x, r0 = ridden->x;
    step(*empty);
    step(*ridden);
    EXPECT_NEAR(empty->x - e0, 0.2f, 1e-3f);
    EXPECT_NEAR(ridden->x - r0, 0.15f, 1e-3f);
    EXPECT_NEAR(empty->motionX, 0.2f * 0.96f, 1e-3f);
    EXPECT_NEAR(ridden->motionX, 0.2f * 0.997f, 1e-3f);
    player->ride(nullptr);
}

} // namespace
} // namespace testworld
