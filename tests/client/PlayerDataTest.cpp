/*
 * Checks how player state moves between records, saved tags and a live Player. A PlayerData record
 * is filled and loaded into a fresh Player, whose fields are compared with the limited values;
 * SimpleFoodData is fed and then ticked against a Player whose health it raises; Abilities are
 * written under a parent CompoundTag and read back, by flag and by exact byte. The last test gives
 * a TileEvent a translator that records its arguments and then shifts them. The tests share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include "client/ICreator.h"
#include "client/User.h"
#include "nbt/CompoundTag.h"
#include "nbt/Tag.h"
#include "util/BitStream.h"
#include "util/IPosTranslator.h"
#include "util/RakDataOutput.h"
#include "world/entity/player/Abilities.h"
#include "world/entity/player/Player.h"
#include "world/entity/player/PlayerData.h"
#include "world/entity/player/SimpleFoodData.h"
#include "world/item/FoodItem.h"

namespace {

// Loading clamps x and z to 4 through 252 and y to 4 through 126, so (300, 200, -5) becomes (252,
// 126, 4). Values on a bound stay as they are. Exact float comparison is fine here, because each
// expected value is either the input itself or a bound that a float holds exactly.
TEST(PlayerDataTest, PositionIsClampedIntoTheWorld) {
    // NaN makes every ordered comparison false, so a clamp that merely tests for "too small" and
    // "too large" would let it through. The last row requires it to land on the lower bound
    // instead.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        float x, y, z;
        float ex, ey, ez;
    };
    const std::vector<Row> rows = {
        {"inside stays", 100.5f, 70.0f, 8.25f, 100.5f, 70.0f, 8.25f},
        {"far out", 300.0f, 200.0f, -5.0f, 252.0f, 126.0f, 4.0f},
        {"exactly four is four", 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f},
        {"just above four", 4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f},
        {"upper edges", 252.0f, 126.0f, 252.0f, 252.0f, 126.0f, 252.0f},
        {"not a number", nan, nan, nan, 4.0f, 4.0f, 4.0f},
    };
    for (const Row& r : rows) {
        PlayerData record;
        record.x = r.x;
        record.y = r.y;
        record.z = r.z;
        Player player;
        record.loadPlayer(&player);
        EXPECT_EQ(player.x, r.ex) << r.name;
        EXPECT_EQ(player.y, r.ey) << r.name;
        EXPECT_EQ(player.z, r.ez) << r.name;
        // The earlier positions must be set along with the current one; otherwise a freshly loaded
        // player would seem to have moved from wherever it was before. One such field is sampled
        // per axis.
        EXPECT_EQ(player.prevX, r.ex) << r.name;
        EXPECT_EQ(player.lastTickY, r.ey) << r.name;
        EXPECT_EQ(player.prevZ, r.ez) << r.name;
    }
}

// Motion and rotation are limited differently. Motion that is too large is dropped to 0 and not
// cut to the limit: 10 is kept, while -12 and infinity become 0. Rotation is cut to plus or minus
// 100000, so 200000 becomes 100000 and minus infinity becomes -100000. NaN becomes 0 in both.
TEST(PlayerDataTest, MotionRotationAndTheRest) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* name;
        float motion, expectMotion;
        float rotation, expectRotation;
    };
    const std::vector<Row> rows = {
        {"calm", -9.5f, -9.5f, 45.0f, 45.0f},
        {"too fast", -12.0f, 0.0f, 200000.0f, 100000.0f},
        {"ten is kept", 10.0f, 10.0f, -100000.0f, -100000.0f},
        {"infinite", inf, 0.0f, -inf, -100000.0f},
        {"not a number", std::nanf(""), 0.0f, std::nanf(""), 0.0f},
    };
    for (const Row& r : rows) {
        PlayerData record;
        record.xd = record.yd = record.zd = r.motion;
        record.yRot = record.xRot = r.rotation;
        record.fallDistance = 3.5f;
        record.onFire = 40;
        record.airSupply = 250;
        record.onGround = true;
        Player player;
        record.loadPlayer(&player);
        EXPECT_EQ(player.motionX, r.expectMotion) << r.name;
        EXPECT_EQ(player.motionY, r.expectMotion) << r.name;
        EXPECT_EQ(player.motionZ, r.expectMotion) << r.name;
        EXPECT_EQ(player.yaw, r.expectRotation) << r.name;
        EXPECT_EQ(player.prevYaw, r.expectRotation) << r.name;
        EXPECT_EQ(player.pitch, r.expectRotation) << r.name;
        EXPECT_EQ(player.prevPitch, r.expectRotation) << r.name;
        EXPECT_EQ(player.fallDistance, 3.5f);
        EXPECT_EQ(player.fireTicks, 40);
        EXPECT_EQ(player.air, 250);
        EXPECT_TRUE(player.onGround);
    }
    // Loading into a null player must be accepted; there is nothing to compare, so the line passes
    // by returning.
    PlayerData().loadPlayer(nullptr);
}

TEST(SimpleFoodDataTest, EatingAndHealing) {
    struct Row {
        const char* name;
        int food, eaten, expected;
    };
    // Food stops at 20: 15 + 8 would be 23 and is stored as 20, while 0 + 20 reaches the limit
    // exactly.
    for (const Row& r : std::vector<Row>{{"capped at 20", 15, 8, 20}, {"adds", 2, 3, 5}, {"from zero", 0, 20, 20},
                                         {"over the top", 0, 25, 20}}) {
        SimpleFoodData data;
        data.food = r.food;
        data.eat(r.eaten);
        EXPECT_EQ(data.food, r.expected) << r.name;
    }
    FoodItem bread(41, 5);
    SimpleFoodData data;
    // Each bread adds its 5, so two make 10. The null item then has to add nothing for the total
    // to hold.
    data.eat(&bread);
    data.eat(&bread);
    data.eat(static_cast<const FoodItem*>(nullptr));
    EXPECT_EQ(data.food, 10);

    Player player;
    data.food = 6;
    data.tick(&player);  // full health: the food waits
    EXPECT_EQ(data.food, 6);
    EXPECT_EQ(player.health, 20);
    // One tick turns the whole food store into health: 11 + 6 = 17, with 0 food left. The tick
    // after that has no food to spend and leaves health at 17.
    player.health = 11;
    data.tick(&player);
    EXPECT_EQ(player.health, 17);
    EXPECT_EQ(data.food, 0);
    data.tick(&player);
    EXPECT_EQ(player.health, 17);
    // 18 + 9 would be 27, so health stops at 20. The food still drops to 0: the 7 points that
    // healed nothing are spent as well.
    player.health = 18;
    data.food = 9;
    data.tick(&player);  // healing stops at the maximum
    EXPECT_EQ(player.health, 20);
    EXPECT_EQ(data.food, 0);
    // Health 0 is below the maximum, yet neither healing nor spending may happen, so being below
    // full health is not enough for the tick to act.
    player.health = 0;
    data.food = 4;
    data.tick(&player);  // a dead player is not hurt
    EXPECT_EQ(data.food, 4);
}

TEST(UserTest, NameAndSession) {
    const User user("Rowan", "");
    EXPECT_EQ(user.name, "Rowan");
    EXPECT_TRUE(user.sessionId.empty());
}

TEST(AbilitiesTest, SavedAsFourBytes) {
    struct Row {
        bool invulnerable, flying, mayfly, instabuild;
    };
    for (const Row& r : std::vector<Row>{{false, false, false, false}, {true, false, true, true}, {false, true, false, false},
                                         {true, true, true, true}}) {
        Abilities a;
        a.invulnerable = r.invulnerable;
        a.flying = r.flying;
        a.mayfly = r.mayfly;
        a.instabuild = r.instabuild;
        CompoundTag player;
        a.addSaveData(&player);
        ASSERT_TRUE(player.contains("abilities", Tag::TAG_Compound));
        CompoundTag* saved = player.getCompound("abilities");
        // The count rules out extra entries, and the typed lookups below rule out a flag stored as
        // something other than a byte.
        EXPECT_EQ(saved->size(), 4);
        const std::vector<std::pair<const char*, bool>> bytes = {
            {"invulnerable", r.invulnerable}, {"flying", r.flying}, {"mayfly", r.mayfly}, {"instabuild", r.instabuild}};
        for (const auto& [name, value] : bytes) {
            EXPECT_TRUE(saved->contains(name, Tag::TAG_Byte)) << name;
            EXPECT_EQ(saved->getByte(name), value ? 1 : 0) << name;
        }
        Abilities back;
        // These two start as the opposite of the saved value, so a load that skipped them would be
        // noticed. The other two start from their defaults.
        back.invulnerable = !r.invulnerable;
        back.flying = !r.flying;
        back.loadSaveData(&player);
        EXPECT_EQ(back.invulnerable, r.invulnerable);
        EXPECT_EQ(back.flying, r.flying);
        EXPECT_EQ(back.mayfly, r.mayfly);
        EXPECT_EQ(back.instabuild, r.instabuild);
    }
}

TEST(AbilitiesTest, ExactBytesOfTheAbilitiesCompound) {
    Abilities a;
    a.mayfly = true;
    CompoundTag player;
    a.addSaveData(&player);
    BitStream stream;
    RakDataOutput out(&stream);
    // The layout is a type byte, a two-byte name length with the low byte first, the name, then
    // the content. The compound's header takes 12 bytes, the four children 10 + 14 + 16 + 10, and
    // the closing zero 1, which makes 63 in all.
    Tag::writeNamedTag(player.getCompound("abilities"), &out);
    const std::vector<unsigned char> written(stream.getData(), stream.getData() + stream.getNumberOfBytesUsed());
    // Children in name order: flying, instabuild, invulnerable, mayfly.
    std::vector<unsigned char> expected = {0x0A, 0x09, 0x00, 'a', 'b', 'i', 'l', 'i', 't', 'i', 'e', 's'};
    for (const auto& [name, value] : std::vector<std::pair<std::string, unsigned char>>{
             {"flying", 0}, {"instabuild", 0}, {"invulnerable", 0}, {"mayfly", 1}}) {
        expected.push_back(0x01);
        expected.push_back(static_cast<unsigned char>(name.size()));
        // The high byte of the length can be a fixed 0 because these names are far shorter than
        // 256 letters.
        expected.push_back(0x00);
        expected.insert(expected.end(), name.begin(), name.end());
        expected.push_back(value);
    }
    expected.push_back(0x00);
    EXPECT_EQ(written, expected);
}

TEST(AbilitiesTest, LoadingKeepsFlagsWithoutAbilitiesAndReadsMissingBytesAsOff) {
    Abilities set;
    set.invulnerable = set.mayfly = set.instabuild = true;
    CompoundTag none;
    none.putInt("Health", 20);
    // A tag with no abilities compound, like a null tag, leaves the flags untouched. That differs
    // from a compound that lacks some entries, which switches those flags off, as the second half
    // shows.
    set.loadSaveData(&none);
    set.loadSaveData(nullptr);
    EXPECT_TRUE(set.invulnerable && set.mayfly && set.instabuild);

    CompoundTag partial;
    auto abilities = std::make_unique<CompoundTag>();
    // Any nonzero byte should read as on, so 7 is used here and not 1.
    abilities->putByte("mayfly", 7);
    abilities->putInt("instabuild", 1);  // not a byte: reads as 0
    partial.put("abilities", std::move(abilities));
    set.loadSaveData(&partial);
    EXPECT_FALSE(set.invulnerable);
    EXPECT_FALSE(set.flying);
    EXPECT_TRUE(set.mayfly);
    EXPECT_FALSE(set.instabuild);
}

TEST(TileEventTest, WritesNothingAndLeavesThePositionAlone) {
    class RecordingTranslator : public IPosTranslator {
    public:
        // The arguments are references, so shifting them shows whether the event passed its own
        // fields: x would then end as 105 and not 5. Recording first keeps the values as they
        // arrived.
        void to(int& x, int& y, int& z) override {
            seen = {x, y, z};
            x += 100;
            y += 100;
            z += 100;
        }
        void to(float&, float&, float&) override {}
        void from(int&, int&, int&) override {}
        void from(float&, float&, float&) override {}
        std::vector<int> seen;
    };
    ICreator::TileEvent event;
    event.id = 2;
    event.x = 5;
    event.y = 64;
    event.z = -3;
    std::stringstream out;
    RecordingTranslator translator;
    event.write(out, translator);
    EXPECT_EQ(translator.seen, (std::vector<int>{5, 64, -3}));
    EXPECT_EQ(event.x, 5);
    EXPECT_TRUE(out.str().empty());
}

}  // namespace
