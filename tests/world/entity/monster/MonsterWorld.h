#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "world/entity/player/Player.h"
#include "world/level/LightLayer.h"
#include "world/support/MobWorld.h"

namespace testworld {

// A host level on easy difficulty (monsters leave peaceful levels), at
// night unless a test says otherwise, with helpers to place monsters and
// players and to read what they did.
class MonsterWorldTest : public MobWorldTest {
protected:
    void SetUp() override {
        MobWorldTest::SetUp();
        level->difficulty = 1;
        level->skyDarken = 11;
    }

    // A fresh level in the same state, for tables whose rows need one each.
    void resetLevel() {
        level->rakNetInstance = nullptr;
        level->removeListener(&effects);
        level->players.clear();
        level = makeLevel(false);
        level->rakNetInstance = &net;
        level->addListener(&effects);
        level->difficulty = 1;
        level->skyDarken = 11;
    }

    // A monster of the kind in the level, feet on the ground at x, z, with
    // a fixed generator; the level owns it.
    template <typename T>
    T* place(float x, float z, float y = (float)GROUND) {
        auto* m = new T(level.get());
        m->postInit();
        m->random = Random(7);
        m->moveTo(x, y, z, 0.0f, 0.0f);
        level->addEntity(m);
        return m;
    }
    // A monster of the kind the test owns, outside the level's lists.
    template <typename T>
    std::unique_ptr<T> loose(float x, float z, float y = (float)GROUND) {
        auto m = std::make_unique<T>(level.get());
        m->postInit();
        m->random = Random(7);
        m->moveTo(x, y, z, 0.0f, 0.0f);
        return m;
    }
    Player* player(float x, float z) { return addPlayer(x, (float)GROUND + 1.62f, z); }

    bool heard(const std::string& sound) const {
        return std::find(effects.sounds.begin(), effects.sounds.end(), sound) != effects.sounds.end();
    }
    int arrowsMade() const { return (int)std::count(maker.calls.begin(), maker.calls.end(), "arrow"); }

    // Sets both light layers at one tile.
    void light(int x, int y, int z, int sky, int block) {
        level->getChunk(x >> 4, z >> 4);
        level->setBrightness(LightLayer::Sky, x, y, z, sky);
        level->setBrightness(LightLayer::Block, x, y, z, block);
    }
};

} // namespace testworld
