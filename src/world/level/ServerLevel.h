#pragma once

#include <string>

#include "world/level/Level.h"

// The level of a local world, which every local game also hosts: it sleeps
// through the night once every player is in bed.
class ServerLevel : public Level {
public:
    ServerLevel(LevelStorage* storage, const std::string& name, const LevelSettings& settings,
                int generatorVersion, Dimension* dimension);
    ~ServerLevel() override;

    void tick() override;
    // Called by players going to bed or getting up.
    void updateSleepingPlayerList() override;
    // Every player in bed long enough.
    bool allPlayersSleeping();
    void awakenAllPlayers();

    // Set while every player of the level lies in bed; read it through
    // allPlayersSleeping(), which also waits until they slept long enough.
    bool allPlayersSleepingFlag = false;

private:
    bool everyPlayerSleptLongEnough() const;
};
