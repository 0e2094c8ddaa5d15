#include "world/level/MultiPlayerLevel.h"

#include "world/entity/Entity.h"

MultiPlayerLevel::MultiPlayerLevel(LevelStorage* storage, const std::string& name,
                                   const LevelSettings& settings, bool clientSide,
                                   int generatorVersion, Dimension* dimension)
    : Level(storage, name, settings, clientSide, generatorVersion, dimension) {}

MultiPlayerLevel::~MultiPlayerLevel() = default;

void MultiPlayerLevel::tick() {
    if (!isClientSide) {
        Level::tick();
        return;
    }
    // The host's time packets correct the clock; between them it runs on.
    if (adventureSettings.timeRuns) setTime(getTime() + 1);
    updateSkyDarken();
}

bool MultiPlayerLevel::tickPendingTicks(bool) { return false; }

void MultiPlayerLevel::addToTickNextTick(int x, int y, int z, int tileId, int delay) {
    if (!isClientSide) Level::addToTickNextTick(x, y, z, tileId, delay);
}

ChunkSource* MultiPlayerLevel::createChunkSource() { return Level::createChunkSource(); }

void MultiPlayerLevel::tickTiles() {}

void MultiPlayerLevel::putEntity(int id, Entity* e) {
    // The level's own id map forgets an entity once it is unlinked; a copy
    // kept here would outlive the entity and name whatever is made next at
    // its address.
    Entity* known = getEntity(id);
    if (known != nullptr && known != e) removeEntity(known);
    e->entityId = id;
    Level::addEntity(e);
    entitiesById[id] = e;
}
