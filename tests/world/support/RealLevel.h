#pragma once

#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "world/entity/EntityMaker.h"
#include "world/entity/Mob.h"
#include "world/entity/animal/Sheep.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/level/Level.h"
#include "world/level/storage/LevelSettings.h"
#include "world/support/GeneratorLog.h"
#include "world/support/RealRegistry.h"
#include "world/support/TestDimension.h"
#include "world/support/TestLevelStorage.h"

namespace testworld {

// A mob of any saved type, for the entity maker below.
class TypedMob : public Mob {
public:
    TypedMob(int type, int baseType) : type(type), baseType(baseType) {}
    int getEntityTypeId() const override { return type; }
    int getCreatureBaseType() const override { return baseType; }
    int type, baseType;
};

// An entity maker that records every request and makes plain entities.
class RecordingEntityMaker : public EntityMaker {
public:
    Entity* createArrow(Level*, Mob*, float power, bool critical) override {
        calls.push_back("arrow");
        powers.push_back(power);
        criticals.push_back(critical);
        return new Entity();
    }
    Entity* createSnowball(Level*, Mob*) override { return made("snowball"); }
    Entity* createThrownEgg(Level*, Mob*) override { return made("egg"); }
    Entity* createMinecart(Level*, float x, float y, float z, int) override {
        Entity* e = made("minecart");
        e->setPos(x, y, z);
        return e;
    }
    Entity* createPainting(Level*, int, int, int, int dir) override {
        dirs.push_back(dir);
        return made("painting");
    }
    bool survives(Entity*) override { return paintingFits; }
    Mob* createMob(int typeId, Level*) override {
        calls.push_back("mob " + std::to_string(typeId));
        if (typeId == 13) return new Sheep();
        if (typeId >= 10 && typeId <= 12) return new TypedMob(typeId, 2);
        if (typeId >= 32 && typeId <= 36) return new TypedMob(typeId, 1);
        return nullptr;
    }
    Entity* createTripodCamera(Level*, Player*, float x, float y, float z) override {
        Entity* e = made("camera");
        e->setPos(x, y, z);
        return e;
    }

    Entity* made(const std::string& what) {
        calls.push_back(what);
        return new Entity();
    }

    std::vector<std::string> calls;
    std::vector<float> powers;
    std::vector<bool> criticals;
    std::vector<int> dirs;
    bool paintingFits = true;
};

// The real tiles and items over a small level of stone up to y 63, with a
// recording entity maker installed.
class RealLevelTest : public ::testing::Test {
protected:
    static constexpr int GROUND = 64; // the first air layer

    static void SetUpTestSuite() { RealRegistry::build(); }
    static void TearDownTestSuite() { RealRegistry::tearDown(); }

    void SetUp() override {
        gen.groundHeight = GROUND;
        level = makeLevel(false);
        EntityMaker::set(&maker);
    }
    void TearDown() override {
        EntityMaker::set(nullptr);
        if (level) level->players.clear();
    }

    std::unique_ptr<Level> makeLevel(bool clientSide) {
        return std::make_unique<Level>(&storage, "test", LevelSettings(12345, 0), clientSide, 1,
                                       new TestDimension(&gen));
    }

    // A player standing on the ground at x, z, holding the stack.
    std::unique_ptr<Player> playerWith(const ItemInstance& stack, float px = 8.5f,
                                       float pz = 8.5f) {
        auto p = std::make_unique<Player>();
        p->level = level.get();
        p->setPos(px, (float)GROUND + 1.62f, pz);
        p->positionHeight = 1.62f;
        if (stack.item != nullptr) hold(*p, stack);
        return p;
    }

    // Puts a copy of the stack in a free slot shown in the selected hotbar
    // position.
    static void hold(Player& p, const ItemInstance& stack) {
        ItemInstance copy = stack;
        const int slot = p.inventory->getFreeSlot();
        ASSERT_GE(slot, 0);
        p.inventory->setItem(slot, &copy);
        p.inventory->linkSlot(p.inventory->selectedSlot, slot);
    }

    // Puts a copy of the stack in a free storage slot, shown nowhere.
    static void stash(Player& p, const ItemInstance& stack) {
        ItemInstance copy = stack;
        const int slot = p.inventory->getFreeSlot();
        ASSERT_GE(slot, 0);
        p.inventory->setItem(slot, &copy);
    }

    int entitiesOfType(int type) {
        int n = 0;
        for (Entity* e : level->entities) n += e->getEntityTypeId() == type ? 1 : 0;
        return n;
    }

    GeneratorLog gen;
    TestLevelStorage storage;
    std::unique_ptr<Level> level;
    RecordingEntityMaker maker;
};

} // namespace testworld
