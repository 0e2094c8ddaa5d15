/*
 * Opens the storage before the level that uses it, an order set by the member declarations; play()
 * then needs entities and player loaded before ticking.
 */
#include "support/FuzzWorld.h"

#include "support/LatticeDimension.h"
#include "world/entity/player/Player.h"
#include "world/level/storage/LevelSettings.h"

FuzzWorld::FuzzWorld(const std::string& folder)
    : storage("world", folder),
      level(&storage, "world", LevelSettings(1, 0), false, 1, new LatticeDimension()) {}

void FuzzWorld::play() {
    level.loadEntities();
    level.loadPlayer(new Player(&level), true);
    level.validateSpawn();
    level.tickEntities();
}
