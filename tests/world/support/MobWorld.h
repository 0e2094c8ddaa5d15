#pragma once

#include <string>
#include <vector>

#include "world/entity/Mob.h"
#include "world/support/EffectListener.h"
#include "world/support/RealLevel.h"
#include "world/support/RecordingBroadcaster.h"

namespace testworld {

// A mob whose kind answers are set by the test.
class ScriptMob : public Mob {
public:
    explicit ScriptMob(Level* level = nullptr) : Mob(level) {}

    float getBaseSpeed() override { return baseSpeed; }
    int getMaxHealth() const override { return maxHealth; }
    int getArmorValue() override { return armor; }
    void hurtArmor(int damage) override { armorWear.push_back(damage); }
    int getDeathLoot() override { return loot; }
    bool isBaby() const override { return baby; }
    bool useNewAi() override { return newAi; }
    bool removeWhenFarAway() override { return removable; }
    const char* getAmbientSound() override { return ambient; }
    void updateAi() override {
        if (!quietAi) Mob::updateAi();
    }
    void awardKillScore(Entity* victim, int score) override {
        awarded.push_back({victim != nullptr ? victim->entityId : 0, score});
    }

    float baseSpeed = 0.25f;
    int maxHealth = 20;
    int armor = 0;
    int loot = 0;
    bool baby = false;
    bool newAi = false;
    bool removable = true;
    bool quietAi = false; // the wander routine does nothing
    const char* ambient = nullptr;
    std::vector<int> armorWear;
    std::vector<std::pair<int, int>> awarded;
};

// A broadcaster that also writes down a mob's movement messages.
class MovementBroadcaster : public RecordingBroadcaster {
public:
    void sendMoveEntityPosRot(int id, float x, float y, float z, float, float) override {
        sent.push_back("move " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y) +
                       " " + std::to_string(z));
    }
    void sendSetEntityMotion(int id, float dx, float dy, float dz) override {
        sent.push_back("motion " + std::to_string(id) + " " + std::to_string(dx) + " " +
                       std::to_string(dy) + " " + std::to_string(dz));
    }
    void sendRotateHead(int id, signed char yaw) override {
        sent.push_back("head " + std::to_string(id) + " " + std::to_string((int)yaw));
    }

    int count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& s : sent) n += s.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

// The real tiles over stone up to y 63, a host level that reports to a
// broadcaster, and a listener for sounds and particles.
class MobWorldTest : public RealLevelTest {
protected:
    void SetUp() override {
        RealLevelTest::SetUp();
        level->rakNetInstance = &net;
        level->addListener(&effects);
    }
    void TearDown() override {
        level->rakNetInstance = nullptr;
        RealLevelTest::TearDown();
    }

    // A mob in the level standing on the ground at x, z; the level owns it.
    ScriptMob* spawn(float x = 8.5f, float z = 8.5f, float y = (float)GROUND) {
        auto* mob = new ScriptMob(level.get());
        mob->postInit();
        mob->moveTo(x, y, z, 0.0f, 0.0f);
        level->addEntity(mob);
        return mob;
    }

    // A player in the level, owned by the level.
    Player* addPlayer(float x, float y, float z) {
        auto* p = new Player();
        p->level = level.get();
        p->moveTo(x, y, z, 0.0f, 0.0f);
        level->addEntity(p);
        return p;
    }

    void fill(int x0, int y0, int z0, int x1, int y1, int z1, int id, int data = 0) {
        for (int x = x0; x <= x1; x++)
            for (int y = y0; y <= y1; y++)
                for (int z = z0; z <= z1; z++) level->setTileAndDataNoUpdate(x, y, z, id, data);
    }

    MovementBroadcaster net;
    EffectListener effects;
};

} // namespace testworld
