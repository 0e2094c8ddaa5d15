#pragma once

#include <map>
#include <string>

#include "world/level/Level.h"

// The level of a client that joined a hosted game: it generates nothing,
// runs no tile ticks, follows the host's clock and keeps the host's
// entities under the host's ids.
class MultiPlayerLevel : public Level {
public:
    MultiPlayerLevel(LevelStorage* storage, const std::string& name,
                     const LevelSettings& settings, bool isClientSide, int generatorVersion,
                     Dimension* dimension);
    ~MultiPlayerLevel() override;

    void tick() override;
    bool tickPendingTicks(bool force) override;
    void addToTickNextTick(int x, int y, int z, int tileId, int delay) override;
    ChunkSource* createChunkSource() override;
    void tickTiles() override;

    bool addEntity(Entity* e) { return Level::addEntity(e); }
    // An entity the host announced, under the host's id; an entity the id
    // named before leaves play.
    void putEntity(int id, Entity* e);

    std::map<int, Entity*> entitiesById; // not owned
};
