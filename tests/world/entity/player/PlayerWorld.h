#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/entity/Mob.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/support/RealLevel.h"
#include "world/tile/BedTile.h"
#include "world/tile/Tile.h"

namespace testworld {

// A mob that records the hits it takes instead of taking them.
class HitTarget : public TypedMob {
public:
    HitTarget(int type = 11, int baseType = 2) : TypedMob(type, baseType) {}
    bool hurt(Entity* source, int damage) override {
        sources.push_back(source);
        hits.push_back(damage);
        return true;
    }
    bool interactWithPlayer(Player*) override { return answersInteract; }

    std::vector<Entity*> sources;
    std::vector<int> hits;
    bool answersInteract = false;
};

// An entity of a given type id that is not a mob (an arrow, say).
class TypedEntity : public Entity {
public:
    explicit TypedEntity(int type) : type(type) {}
    int getEntityTypeId() const override { return type; }
    int type;
};

// The real tiles over stone up to y 63, with a player standing on it.
class PlayerWorldTest : public RealLevelTest {
protected:
    // A player with its feet on the ground at (px, pz), in the level's
    // player list (not owned by the level).
    std::unique_ptr<Player> standing(float px = 8.5f, float pz = 8.5f) {
        auto p = std::make_unique<Player>(level.get(), false);
        p->setPos(px, (float)GROUND + p->positionHeight, pz);
        p->onGround = true;
        level->players.push_back(p.get());
        return p;
    }
    // A fresh host or client level in place of the current one; the test's
    // players are not the level's to free.
    void replaceLevel(bool client) {
        level->players.clear();
        level = makeLevel(client);
    }
    float feet(const Player& p) const { return p.y - p.positionHeight; }

    // A bed whose head (the tile a sleeper lies on) is at (x, y, z).
    void placeBed(int x, int y, int z, int dir) {
        level->setTileAndData(x, y, z, Tile::bed->id, dir | 8, 3);
        level->setTileAndData(x - BedTile::HEAD_DIRECTION_OFFSETS[dir][0], y,
                              z - BedTile::HEAD_DIRECTION_OFFSETS[dir][1], Tile::bed->id, dir, 3);
    }
    void setNight() { level->skyDarken = 11; }
    void setDay() { level->skyDarken = 0; }
};

} // namespace testworld
