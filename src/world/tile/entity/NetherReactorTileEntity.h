#pragma once

#include <cstdint>

#include "world/item/ItemInstance.h"
#include "world/tile/entity/NetherReactorPattern.h"
#include "world/tile/entity/TileEntity.h"

// The reactor core's run: a netherrack dome around the structure, the
// structure glowing, ten waves of loot and pig zombies, then obsidian and a
// crumbling dome. It runs on the host only; 921 ticks from lighting to end.
class NetherReactorTileEntity : public TileEntity {
public:
    static constexpr int PIG_ZOMBIE = 36;
    static constexpr int RUN_TICKS = 920;

    NetherReactorTileEntity();
    bool shouldSave() override;
    bool save(CompoundTag* tag) override;
    void load(CompoundTag* tag) override;
    void tick() override;
    const char* getName() const { return "NetherReactor"; }

    // Starts a run at the core; a finished reactor stays finished.
    void lightItUp(int x, int y, int z);

    void buildFloorVolume(int x, int y, int z, int r, int h, int id);
    void buildHollowedVolume(int x, int y, int z, int r, int h, int wallId, int innerId);
    void buildCrockedRoofVolume(bool flipped, int x, int y, int z, int r, int h, int id);
    void buildDome(int x, int y, int z);
    void deterioateHollowedVolume(int x, int y, int z, int r, int h, int id);
    void deterioateCrockedRoofVolume(bool flipped, int x, int y, int z, int r, int h, int id);
    void deterioateDome(int x, int y, int z);

    void turnLayerToGlowingObsidian(int layer, int id);
    void tickGlowingRedstoneTransformation(int sec);
    void turnGlowingObsidianLayerToObsidian(int layer);

    static bool checkLevelChange(int sec);
    int getNumItemsPerLevel(int wave);
    int getNumEnemiesPerLevel(int wave);
    void spawnItem();
    void spawnItems(int n);
    ItemInstance getSpawnItem();
    ItemInstance GetLowOddsSpawnItem();
    void spawnEnemy();
    int numOfFreeEnemySlots();
    // A point d = minDist .. minDist + range away at a random angle.
    void getSpawnPosition(float minDist, float range, float yOffset, float& px, float& py,
                          float& pz);
    void finishReactorRun();

    bool isInitialized = false;
    bool hasFinished = false;
    int waveCount = 0;
    int16_t progress = 0;

private:
    // A spawn point 3..7 tiles out, one below the core, inside the world.
    void spawnPointInWorld(float& px, float& py, float& pz);
    void killPigZombies();
    bool playerNear();
    void finishedStep();

    NetherReactorPattern pattern;
    // Ticks of the finished state (progress stays where the run ended).
    int finishedTicks = 0;
};
