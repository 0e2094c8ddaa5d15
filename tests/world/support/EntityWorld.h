#pragma once

#include <string>
#include <vector>

#include "nbt/CompoundTag.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"
#include "world/support/EffectListener.h"
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"

namespace testworld {

// An entity that records what happens to it: each hurt with the fire ticks
// it came at, each fall handed on.
class ProbeEntity : public Entity {
public:
    explicit ProbeEntity(Level* level, int typeId = 0) : Entity(level), typeId(typeId) {}

    bool hurt(Entity* source, int damage) override {
        hurts.push_back(damage);
        hurtAtFire.push_back(fireTicks);
        return Entity::hurt(source, damage);
    }
    void causeFallDamage(float distance) override {
        falls.push_back(distance);
        Entity::causeFallDamage(distance);
    }
    bool isSneaking() override { return sneaking; }
    int getEntityTypeId() const override { return typeId; }
    void addAdditonalSaveData(CompoundTag* tag) override { tag->putInt("Probe", probe); }
    void readAdditionalSaveData(CompoundTag* tag) override { probe = tag->getInt("Probe"); }

    int typeId;
    int probe = 0;
    bool sneaking = false;
    std::vector<int> hurts;
    std::vector<int> hurtAtFire;
    std::vector<float> falls;
};

// The real tiles over stone up to y 63 (the ground top is at 64), chunks
// 0..3 loaded, with the level's sounds and particles recorded.
class EntityWorldTest : public RealLevelTest {
protected:
    void SetUp() override {
        RealLevelTest::SetUp();
        loadChunks(*level);
        level->addListener(&effects);
    }
    void TearDown() override {
        level->removeListener(&effects);
        RealLevelTest::TearDown();
    }

    static void loadChunks(Level& l) {
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) l.getChunk(cx, cz);
        }
    }

    // Sets tiles in a box without neighbour updates.
    void fill(int x0, int y0, int z0, int x1, int y1, int z1, Tile* tile, int data = 0) {
        for (int x = x0; x <= x1; x++) {
            for (int y = y0; y <= y1; y++) {
                for (int z = z0; z <= z1; z++) {
                    level->setTileAndDataNoUpdate(x, y, z, tile != nullptr ? tile->id : 0, data);
                }
            }
        }
    }

    int soundCount(const std::string& name) const {
        int n = 0;
        for (const std::string& s : effects.sounds) n += s == name ? 1 : 0;
        return n;
    }

    EffectListener effects;
};

} // namespace testworld
