/*
 * Follows a player through going to bed, sleeping, waking and respawning, on a host level and on a
 * client level. A host checks a request to lie down and answers with a code, where 0 means the
 * player now lies in the bed; a client skips those checks and copies what the synchronised flag
 * and bed position say. Ticks then run the sleep timer and wake the player when day comes or the
 * bed disappears. Getting up picks a place beside the bed, and that place is where a later respawn
 * puts the player.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/entity/player/PlayerRespawn.h"
#include "world/entity/player/PlayerWorld.h"

using namespace testworld;

namespace {

constexpr int BX = 10, BY = 64, BZ = 10; // the bed's head, on the ground

class PlayerSleepingTest : public PlayerWorldTest {
protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        setNight();
    }
    // A player standing beside the bed, asleep in it when `asleep`.
    std::unique_ptr<Player> sleeper(int dir = 1, bool asleep = true) {
        placeBed(BX, BY, BZ, dir);
        auto p = standing((float)BX + 2.5f, (float)BZ + 0.5f);
        if (asleep) {
            // A helper that returns a value can't use ASSERT, so a refusal is only reported here.
            // The player stands 2.5 from the bed's corner, inside the limit of 3.
            EXPECT_EQ(p->startSleepInBed(BX, BY, BZ), 0);
        }
        return p;
    }
    // Bit 4 of the head tile's data marks the bed as taken; the mask leaves the other bits out of
    // the answer.
    bool bedOccupied() { return (level->getData(BX, BY, BZ) & 4) != 0; }
};

// A player whose sleep requests and wake-ups are recorded.
class CountingPlayer : public Player {
public:
    using Player::Player;
    int startSleepInBed(int x, int y, int z) override {
        calls.push_back("start");
        return Player::startSleepInBed(x, y, z);
    }
    void stopSleepInBed(bool resetTimer, bool updateSleepers, bool setRespawn) override {
        // Only resetTimer is recorded, since it tells a wake-up that clears the timer from one
        // that lets it run on. The entry is made before the base call, so the order of calls is
        // kept.
        calls.push_back(std::string("stop ") + (resetTimer ? "reset" : "keep"));
        Player::stopSleepInBed(resetTimer, updateSleepers, setRespawn);
    }
    std::vector<std::string> calls;
};

} // namespace

TEST_F(PlayerSleepingTest, LyingDownIsCheckedInOrderOnTheHost) {
    struct Row {
        const char* name;
        float px, dy; // the player's x and how far its feet are above the bed
        bool day;
        bool asleep;
        int health;
        float monsterDx, monsterDy; // no monster when both are 0
        // The answers seen here: 0 lies down, 2 by day, 3 too far, 4 already asleep or dead, 5 a
        // monster nearby. Where two reasons apply the earlier check wins: at x 14 by day the code
        // is 3, and by day with a monster it is 2. Distance runs from the corner at x 10, so 13.1
        // is 3.1 away and refused, though it is only 2.6 from the middle of the tile.
        int code;
    } rows[] = {
        {"close enough", 12.9f, 0, false, false, 20, 0, 0, 0},
        {"too far: measured from the bed's corner", 13.1f, 0, false, false, 20, 0, 0, 3},
        {"already asleep", 12.0f, 0, false, true, 20, 0, 0, 4},
        {"dead", 12.0f, 0, false, false, 0, 0, 0, 4},
        {"by day", 12.0f, 0, true, false, 20, 0, 0, 2},
        {"too far outranks the day", 14.0f, 0, true, false, 20, 0, 0, 3},
        {"monster nearby", 12.0f, 0, false, false, 20, 7.5f, 0, 5},
        {"monster behind a wall still counts", 12.0f, 0, false, false, 20, -7.5f, -4.0f, 5},
        {"monster just outside the box", 12.0f, 0, false, false, 20, 9.5f, 0, 0},
        {"monster above the box", 12.0f, 0, false, false, 20, 0.5f, 6.0f, 0},
        {"monster nearby by day: the day is told first", 12.0f, 0, true, false, 20, 2.0f, 0, 2},
    };
    for (const Row& r : rows) {
        // A new level for each row, so that a monster or a bed from the row before can't affect
        // the result.
        replaceLevel(false);
        r.day ? setDay() : setNight();
        placeBed(BX, BY, BZ, 1);
        auto p = standing(r.px, (float)BZ + 0.5f);
        p->setPos(p->x, p->y + r.dy, p->z);
        p->health = r.health;
        // Only the state is set, without lying down, so the box is still 0.6 wide and the checks
        // below hold for the row that is already asleep.
        p->sleeping = r.asleep;
        if (r.monsterDx != 0.0f || r.monsterDy != 0.0f) {
            auto* zombie = new TypedMob(32, 1);
            // Offsets count from the bed's corner: 7.5 to the side is near enough and 9.5 is not,
            // 4 below counts and 6 above does not.
            zombie->setPos((float)BX + r.monsterDx, (float)BY + r.monsterDy, (float)BZ);
            level->addEntity(zombie);
        }
        const float x0 = p->x, y0 = p->y;
        EXPECT_EQ(p->startSleepInBed(BX, BY, BZ), r.code) << r.name;
        // A refusal must change nothing. A player that had been laid down before the check failed
        // would show a new position or a box width of 0.2.
        if (r.code != 0) {
            EXPECT_EQ(p->isSleeping(), r.asleep) << r.name << ": left untouched";
            EXPECT_FLOAT_EQ(p->x, x0) << r.name;
            EXPECT_FLOAT_EQ(p->y, y0) << r.name;
            EXPECT_FLOAT_EQ(p->boxWidth, 0.6f) << r.name;
        }
    }
}

TEST_F(PlayerSleepingTest, HeightAboveTheBedAllowsFourTiles) {
    struct Row {
        const char* name;
        float dy;
        int code;
    } rows[] = {{"four above", 4.0f, 0}, {"five above", 5.0f, 3}, {"four below", -4.0f, 0}};
    for (const Row& r : rows) {
        placeBed(BX, BY, BZ, 1);
        auto p = std::make_unique<Player>(level.get(), false);
        // The offset goes on the player's y, which lies positionHeight above its feet, so the feet
        // are lower than the row's number says. Sideways the player is half a tile from the
        // corner, which leaves height as the only reason to refuse.
        p->setPos((float)BX + 0.5f, (float)BY + r.dy, (float)BZ + 0.5f);
        EXPECT_EQ(p->startSleepInBed(BX, BY, BZ), r.code) << r.name;
    }
}

TEST_F(PlayerSleepingTest, ASleeperLiesInTheBedByItsDirection) {
    struct Row {
        int dir;
        // The sleeper lies 0.4 off the middle of the head tile, along the axis of the bed:
        // direction 1 gives x 10.5 - 0.4 = 10.1 and direction 0 gives z 10.5 + 0.4 = 10.9.
        float x, z;
        // 1.8 along that same axis, pointing back across the middle of the tile: at x 10.1 it is
        // +1.8, at x 10.9 it is -1.8.
        float offX, offZ;
        float rotation;
    } rows[] = {
        {0, 10.5f, 10.9f, 0.0f, -1.8f, 90.0f},
        {1, 10.1f, 10.5f, 1.8f, 0.0f, 0.0f},
        {2, 10.5f, 10.1f, 0.0f, 1.8f, 270.0f},
        {3, 10.9f, 10.5f, -1.8f, 0.0f, 180.0f},
    };
    for (const Row& r : rows) {
        replaceLevel(false);
        setNight();
        auto p = sleeper(r.dir);
        EXPECT_TRUE(p->isSleeping()) << r.dir;
        EXPECT_NEAR(p->x, r.x, 1e-5f) << r.dir;
        // 0.9375 above the bottom of the bed tile at 64.
        EXPECT_NEAR(p->y, 64.9375f, 1e-5f) << r.dir;
        EXPECT_NEAR(p->z, r.z, 1e-5f) << r.dir;
        EXPECT_FLOAT_EQ(p->bedOffsetX, r.offX) << r.dir;
        EXPECT_FLOAT_EQ(p->bedOffsetY, 0.0f) << r.dir;
        EXPECT_FLOAT_EQ(p->bedOffsetZ, r.offZ) << r.dir;
        EXPECT_FLOAT_EQ(p->getSleepRotation(), r.rotation) << r.dir;
        EXPECT_FLOAT_EQ(p->boxWidth, 0.2f) << r.dir;
        EXPECT_FLOAT_EQ(p->positionHeight, 0.2f) << r.dir;
        EXPECT_EQ(p->bedPosition, Pos(BX, BY, BZ)) << r.dir;
        EXPECT_EQ(p->sleepTimer, 0) << r.dir;
        EXPECT_TRUE(p->isImmobile()) << r.dir;
        // Peers learn of it through the synchronised values.
        EXPECT_TRUE(p->getPlayerFlag(Player::PLAYER_SLEEP_FLAG)) << r.dir;
        EXPECT_EQ(p->getSynchedBedPosition(), Pos(BX, BY, BZ)) << r.dir;
        EXPECT_TRUE(p->entityData.isDirty()) << r.dir;
    }
    // A player without a bed reports 0 as well, the same value as direction 1, so the rotation
    // alone doesn't tell whether someone sleeps.
    Player awake;
    EXPECT_FLOAT_EQ(awake.getSleepRotation(), 0.0f);
}

// On a client the host has already decided, so a request from 30 tiles away in daylight succeeds
// although a host would refuse it. From then on each tick brings the player in line with the flag,
// in both directions.
TEST_F(PlayerSleepingTest, AClientFollowsTheHostWithoutChecks) {
    replaceLevel(true);
    setDay();
    placeBed(BX, BY, BZ, 1);
    auto p = standing(40.0f, 40.0f); // far away, by day
    EXPECT_EQ(p->startSleepInBed(BX, BY, BZ), 0);
    EXPECT_TRUE(p->isSleeping());

    // The host's flag says awake: the client gets up on its next tick.
    p->setPlayerFlag(Player::PLAYER_SLEEP_FLAG, false);
    p->tick();
    EXPECT_FALSE(p->isSleeping());

    // And asleep again, in the bed the host names.
    p->setSynchedBedPosition(Pos(BX, BY, BZ));
    p->setPlayerFlag(Player::PLAYER_SLEEP_FLAG, true);
    // Cleared so that the check after the tick proves the bed came from the synchronised position
    // and not from the earlier sleep.
    p->bedPosition = Pos();
    p->tick();
    EXPECT_TRUE(p->isSleeping());
    EXPECT_EQ(p->bedPosition, Pos(BX, BY, BZ));
}

TEST_F(PlayerSleepingTest, GettingUpStandsBesideTheBedAndSetsTheRespawn) {
    auto p = sleeper();
    ASSERT_FALSE(bedOccupied()) << "only the bed tile marks its bed taken";
    // Lying down doesn't set the mark, so it is set by hand to give getting up something to clear.
    // The OR keeps the tile's other bits.
    level->setData(BX, BY, BZ, level->getData(BX, BY, BZ) | 4, 2);
    p->allPlayersSleeping = true;
    // The last argument asks for no respawn position, yet one must be set all the same.
    p->stopSleepInBed(true, true, false);
    EXPECT_FALSE(p->isSleeping());
    EXPECT_FALSE(bedOccupied()) << "the bed is free again";
    EXPECT_FALSE(p->allPlayersSleeping);
    EXPECT_FALSE(p->getPlayerFlag(Player::PLAYER_SLEEP_FLAG));
    EXPECT_FLOAT_EQ(p->boxWidth, 0.6f);
    EXPECT_FLOAT_EQ(p->positionHeight, 1.62f);
    // Standing on the ground next to the bed, where it respawns from now on.
    ASSERT_TRUE(p->hasRespawnPosition()) << "set even when the caller did not ask";
    const Pos spawn = p->getRespawnPosition();
    EXPECT_EQ(spawn.y, BY);
    EXPECT_LE(std::abs(spawn.x - BX) + std::abs(spawn.z - BZ), 3);
    EXPECT_NE(level->getTile(spawn.x, spawn.y, spawn.z), Tile::bed->id);
    EXPECT_FLOAT_EQ(p->x, (float)spawn.x + 0.5f);
    // The player is put down 0.1 above the floor of the chosen tile, not exactly on it.
    EXPECT_NEAR(feet(*p), (float)spawn.y + 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(p->z, (float)spawn.z + 0.5f);

    // Getting up twice does nothing more.
    p->setRespawnPosition(Pos(1, 70, 1));
    // The player is already awake, so the call has to leave early. Otherwise it would replace (1,
    // 70, 1) with a spot beside the bed.
    p->stopSleepInBed(true, true, true);
    EXPECT_EQ(p->getRespawnPosition(), Pos(1, 70, 1));
}

TEST_F(PlayerSleepingTest, NoRoomToStandLeavesThePlayerOnTheBed) {
    auto p = sleeper();
    // Fill every place around both halves of the bed.
    for (int x = BX - 3; x <= BX + 3; x++) {
        for (int z = BZ - 3; z <= BZ + 3; z++) {
            // The bed's own tiles are skipped, since overwriting them would test a missing bed
            // instead of a blocked one. The rock covers x and z from 7 to 13.
            if (level->getTile(x, BY, z) != Tile::bed->id) level->setTile(x, BY, z, Tile::rock->id, 3);
        }
    }
    p->stopSleepInBed(true, true, true);
    // With no free place the bed's own tile becomes the respawn position, and the player ends in
    // the middle of it at 10.5.
    EXPECT_EQ(p->getRespawnPosition(), Pos(BX, BY, BZ));
    EXPECT_FLOAT_EQ(p->x, (float)BX + 0.5f);
    EXPECT_FLOAT_EQ(p->z, (float)BZ + 0.5f);
}

TEST_F(PlayerSleepingTest, TimerAfterWakingByDayOrByHurt) {
    auto p = sleeper();
    for (int t = 0; t < 120; t++) p->tick();
    EXPECT_EQ(p->sleepTimer, 100) << "the timer stops at a full night";
    EXPECT_TRUE(p->isSleepingLongEnough());
    EXPECT_EQ(p->getSleepTimer(), 0) << "reported only once everyone sleeps";
    p->setAllPlayersSleeping();
    // Marking everyone as asleep restarts the count, so the 100 ticks that follow are needed to
    // reach a full night again.
    EXPECT_EQ(p->sleepTimer, 0);
    for (int t = 0; t < 100; t++) p->tick();
    EXPECT_EQ(p->getSleepTimer(), 100);

    // Day breaks: up with a full timer that runs on to 109 and rests.
    setDay();
    // Waking by day keeps the 100, unlike a hit. Nine more ticks take the timer to 109 and the
    // tenth puts it back to 0.
    p->tick();
    EXPECT_FALSE(p->isSleeping());
    EXPECT_EQ(p->sleepTimer, 100);
    for (int expected = 101; expected <= 109; expected++) {
        p->tick();
        EXPECT_EQ(p->sleepTimer, expected);
    }
    p->tick();
    EXPECT_EQ(p->sleepTimer, 0);

    // A hit wakes at once with the timer cleared.
    replaceLevel(false);
    setNight();
    auto hurt = sleeper();
    // Builds up a timer above zero, so that the 0 after the hit is a real reset.
    for (int t = 0; t < 30; t++) hurt->tick();
    EXPECT_TRUE(hurt->hurt(nullptr, 1));
    EXPECT_FALSE(hurt->isSleeping());
    EXPECT_EQ(hurt->sleepTimer, 0);
}

TEST_F(PlayerSleepingTest, ABedTakenAwayWakesTheSleeperWhereItLies) {
    placeBed(BX, BY, BZ, 1);
    CountingPlayer p(level.get(), false);
    // Adding positionHeight puts the feet on the ground at 64, as y is measured above them.
    p.setPos((float)BX + 2.5f, (float)BY + p.positionHeight, (float)BZ + 0.5f);
    level->players.push_back(&p);
    ASSERT_EQ(p.startSleepInBed(BX, BY, BZ), 0);
    const float x0 = p.x, z0 = p.z;
    level->setTileNoUpdate(BX, BY, BZ, 0);
    p.tick();
    // Exactly one wake-up with the timer cleared. The player stays where it lay, because without
    // the bed tile there is no place beside it to look for.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"start", "stop reset"}));
    EXPECT_FALSE(p.isSleeping());
    EXPECT_FLOAT_EQ(p.x, x0) << "no bed to stand up from";
    EXPECT_FLOAT_EQ(p.z, z0);
    EXPECT_EQ(p.sleepTimer, 0);
    // The list holds the address of a local player and the level outlives it, so the entry has to
    // go before the test returns.
    level->players.clear();
}

TEST_F(PlayerSleepingTest, RespawnAtTheBedOrTheSharedSpawn) {
    struct Row {
        const char* name;
        bool slept;
    } rows[] = {{"slept in a bed", true}, {"never slept", false}};
    for (const Row& r : rows) {
        replaceLevel(false);
        setNight();
        level->setSpawnPos(Pos(30, 64, 40));
        // The bed is placed in both rows, so it is having slept that changes the respawn and not a
        // bed standing nearby.
        auto p = sleeper(1, r.slept);
        if (r.slept) p->stopSleepInBed(true, true, true);
        // Read before the player dies, so the expected place doesn't depend on anything that death
        // or the reset changes.
        const Pos expected = r.slept ? p->getRespawnPosition() : Pos(30, 64, 40);
        // Puts the player through a full death, with no health, a run-out death timer and removal,
        // so that each check below has something to undo.
        p->health = 0;
        p->deathTime = 20;
        p->die(nullptr);
        p->remove();
        PlayerRespawn::resetPlayer(level.get(), p.get());
        EXPECT_FLOAT_EQ(p->x, (float)expected.x + 0.5f) << r.name;
        EXPECT_FLOAT_EQ(p->z, (float)expected.z + 0.5f) << r.name;
        EXPECT_GE(feet(*p), (float)expected.y) << r.name << ": out of the ground";
        EXPECT_LT(feet(*p), (float)expected.y + 1.0f) << r.name;
        EXPECT_EQ(p->health, 20) << r.name;
        EXPECT_EQ(p->deathTime, 0) << r.name;
        EXPECT_FALSE(p->hidden) << r.name;
        EXPECT_FALSE(p->removed) << r.name;
        EXPECT_FALSE(p->isSleeping()) << r.name;
        EXPECT_FLOAT_EQ(p->boxHeight, 1.8f) << r.name;
    }
}
