/*
 * Skips the night once everyone has slept. Players going to bed or getting up refresh a flag
 * through updateSleepingPlayerList(); tick() then waits until each player has also slept long
 * enough, moves the clock on and wakes them all, which lowers the flag again.
 */
#include "world/level/ServerLevel.h"

#include "world/entity/player/Player.h"
#include "world/level/LevelBroadcaster.h"

ServerLevel::ServerLevel(LevelStorage* storage, const std::string& name,
                         const LevelSettings& settings, int generatorVersion, Dimension* dimension)
    : Level(storage, name, settings, false, generatorVersion, dimension) {}

ServerLevel::~ServerLevel() = default;

void ServerLevel::tick() {
    Level::tick();
    // Adding a day before the division rounds up: at 2.5 days, 3.5 is cut to 3. A time exactly on
    // a day boundary still moves on by a whole day.
    if (allPlayersSleeping()) {
        // The sleepers wake at the start of the next day.
        setTime((getTime() + DAY_LENGTH) / DAY_LENGTH * DAY_LENGTH);
        if (rakNetInstance != nullptr) {
            rakNetInstance->sendSetTime(getTime(), levelData.dayCycleStopTime < 0);
        }
        awakenAllPlayers();
    }
}

void ServerLevel::updateSleepingPlayerList() {
    const bool before = allPlayersSleepingFlag;
    allPlayersSleepingFlag = !players.empty();
    for (Player* p : players) {
        if (!p->isSleeping()) {
            allPlayersSleepingFlag = false;
            return;
        }
    }
    // The event and the players' notice go out only when the flag turns from false to true, not on
    // repeated calls.
    if (!allPlayersSleepingFlag || before) return;
    levelEvent(nullptr, 9800, 0, 0, 0, 0);
    for (Player* p : players) p->setAllPlayersSleeping();
}

bool ServerLevel::everyPlayerSleptLongEnough() const {
    // True for an empty list too; the flag, false without players, keeps an empty level from
    // skipping nights.
    for (Player* p : players) {
        if (!p->isSleepingLongEnough()) return false;
    }
    return true;
}

bool ServerLevel::allPlayersSleeping() {
    return allPlayersSleepingFlag && !isClientSide && everyPlayerSleptLongEnough();
}

void ServerLevel::awakenAllPlayers() {
    allPlayersSleepingFlag = false;
    for (Player* p : players) {
        if (!p->isSleeping()) continue;
        p->stopSleepInBed(false, false, true);
        p->health = 20;
        p->lastHealth = 20;
    }
    if (!isClientSide && rakNetInstance != nullptr) rakNetInstance->sendSetHealth(20);
}
