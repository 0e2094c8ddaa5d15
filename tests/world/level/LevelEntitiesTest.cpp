#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "util/_TickPtr.h"
#include "world/TestWorld.h"
#include "world/entity/Entity.h"
#include "world/entity/player/Player.h"
#include "world/tile/entity/TileEntity.h"

using namespace testworld;

namespace {

// An entity that logs its ticks and its deletion.
class LoggingEntity : public Entity {
public:
    LoggingEntity(Log* log, std::string name) : log(log), name(std::move(name)) { setBox(); }
    ~LoggingEntity() override { log->push_back("delete " + name); }
    void tick() override {
        log->push_back("tick " + name);
        if (removeOnTick) removed = true;
        x += moveBy;
    }
    void positionRider(bool) override { log->push_back("positionRider " + name); }
    void setBox() { box = AABB(x - 0.3f, y, z - 0.3f, x + 0.3f, y + 1.8f, z + 0.3f); }
    void place(float px, float py, float pz) {
        x = px;
        y = py;
        z = pz;
        setBox();
    }
    Log* log;
    std::string name;
    bool removeOnTick = false;
    float moveBy = 0;
};

class LoggingPlayer : public Player {
public:
    LoggingPlayer(Log* log, std::string name) : log(log) { this->name = std::move(name); }
    ~LoggingPlayer() override { log->push_back("delete " + name); }
    void tick() override { log->push_back("tick " + name); }
    Log* log;
};

class CountingPtr : public _TickPtr {
public:
    void invalidate() override { invalidated++; }
    int invalidated = 0;
};

// A tile entity that places another one while the tile entities tick.
class SpawningTileEntity : public TileEntity {
public:
    SpawningTileEntity(Log* log, bool spawn) : TileEntity(0), log(log), spawn(spawn) {}
    bool shouldSave() override { return false; }
    void tick() override {
        log->push_back("te tick " + pos(x, y, z));
        if (spawn) {
            spawn = false;
            level->setTileEntity(x + 1, y, z, new SpawningTileEntity(log, false));
        }
    }
    Log* log;
    bool spawn;
};

class LevelEntitiesTest : public WorldTest {
protected:
    std::unique_ptr<Level> loadedLevel() {
        auto level = makeLevel();
        for (int cx = 0; cx < 6; cx++) {
            for (int cz = 0; cz < 6; cz++) level->getChunk(cx, cz);
        }
        level->addListener(&listener);
        return level;
    }
    LoggingEntity* add(Level& level, const std::string& name, float x, float z) {
        auto* e = new LoggingEntity(&log, name);
        e->place(x, 64, z);
        level.addEntity(e);
        return e;
    }

    RecordingListener listener{&log};
};

} // namespace

TEST_F(LevelEntitiesTest, RemovedEntitiesAreUnlinkedThenDeletedNextTick) {
    auto level = loadedLevel();
    LoggingEntity* a = add(*level, "a", 40, 40);
    add(*level, "b", 41, 40);
    a->removeOnTick = true;
    log.clear();

    level->tickEntities();
    EXPECT_EQ(log, Log({"tick a", "listener entityRemoved", "tick b"}));
    EXPECT_EQ(level->entities.size(), 1u);
    EXPECT_EQ(level->getEntity(a->entityId), nullptr);
    EXPECT_EQ(level->getChunk(2, 2)->countEntities(), 1);

    log.clear();
    level->tickEntities();
    EXPECT_EQ(log, Log({"delete a", "tick b"}));
}

TEST_F(LevelEntitiesTest, LeavingPlayersAreDeleted16TicksLaterDeadOnesStay) {
    auto level = loadedLevel();
    auto* leaving = new LoggingPlayer(&log, "leaving");
    auto* dead = new LoggingPlayer(&log, "dead");
    leaving->x = dead->x = 40;
    leaving->z = dead->z = 40;
    level->addEntity(leaving);
    level->addEntity(dead);
    leaving->leftGame = true;
    level->removeEntity(leaving);
    level->removeEntity(dead);
    EXPECT_EQ(level->players.size(), 1u) << "the leaving player goes at once";
    log.clear();

    int deletedAt = -1;
    for (int tick = 1; tick <= 20; tick++) {
        level->tickEntities();
        for (const std::string& line : log) {
            if (line == "delete leaving" && deletedAt < 0) deletedAt = tick;
        }
    }
    EXPECT_EQ(deletedAt, 17) << "unlinked in tick 1, queued in tick 2, 16 ticks later";
    ASSERT_EQ(level->entities.size(), 1u);
    EXPECT_EQ(level->entities[0], dead);
    EXPECT_EQ(level->players.size(), 1u);
    for (const std::string& line : log) EXPECT_NE(line, "tick dead") << "no longer ticked";
}

TEST_F(LevelEntitiesTest, RidersAndMounts) {
    auto level = loadedLevel();
    // The rider comes first, so it meets its removed mount before the mount
    // is unlinked.
    LoggingEntity* rider = add(*level, "rider", 40, 40);
    LoggingEntity* mount = add(*level, "mount", 40, 40);
    rider->ride(mount);
    log.clear();
    level->tickEntities();
    EXPECT_EQ(log, Log({"tick mount", "tick rider", "positionRider mount"}))
        << "the mount ticks its rider, which is then put back on top";

    mount->removed = true;
    log.clear();
    level->tickEntities();
    EXPECT_EQ(log, Log({"positionRider mount", "tick rider", "listener entityRemoved"}));
    EXPECT_EQ(rider->mount, nullptr);
    EXPECT_EQ(mount->rider, nullptr);

    // Removing a mount through the level unmounts its rider at once.
    LoggingEntity* horse = add(*level, "horse", 42, 40);
    rider->ride(horse);
    level->removeEntity(horse);
    EXPECT_EQ(rider->mount, nullptr);
    EXPECT_EQ(horse->rider, nullptr);
}

TEST_F(LevelEntitiesTest, EntitiesMoveBetweenChunksAndFarOnesWait) {
    auto level = loadedLevel();
    LoggingEntity* walker = add(*level, "walker", 47.5f, 40);
    walker->moveBy = 1.0f;
    level->tickEntities();
    EXPECT_EQ(walker->xChunk, 3);
    EXPECT_EQ(level->getChunk(2, 2)->countEntities(), 0);
    EXPECT_EQ(level->getChunk(3, 2)->countEntities(), 1);
    EXPECT_FLOAT_EQ(walker->lastTickX, 47.5f);

    // Chunks within 32 tiles are not all loaded: no tick at all.
    LoggingEntity* far = add(*level, "far", 200, 200);
    log.clear();
    level->tickEntities();
    EXPECT_EQ(log, Log({"tick walker"}));
    EXPECT_FLOAT_EQ(far->lastTickX, 0.0f);
}

TEST_F(LevelEntitiesTest, EntitiesFarOutsideTheWorldTickAsThoseJustOutside) {
    // Outside the world the empty chunk is always there, so an entity just
    // outside ticks; so does one whose 32 tiles around reach past the int
    // range (the sanitizer build stops at the overflow that box once had).
    struct Row {
        const char* name;
        float x, z;
    } rows[] = {
        {"just outside", -100, 40},
        {"far west", -2.1e9f, 40},
        {"far north", 40, -2.1e9f},
        {"far east and south", 2.1e9f, 2.1e9f},
        {"beyond the int range", -1e30f, 1e30f},
        {"endless", -INFINITY, INFINITY},
    };
    for (const Row& r : rows) {
        auto level = loadedLevel();
        LoggingEntity* far = add(*level, "far", 40, 40);
        far->place(r.x, 64, r.z);
        log.clear();
        level->tickEntities();
        EXPECT_EQ(log, Log({"tick far"})) << r.name;
        EXPECT_EQ(far->lastTickX, r.x) << r.name;
    }
}

TEST_F(LevelEntitiesTest, NearestPlayer) {
    auto level = loadedLevel();
    auto* p1 = new LoggingPlayer(&log, "p1");
    auto* p2 = new LoggingPlayer(&log, "p2");
    auto* p3 = new LoggingPlayer(&log, "p3");
    p1->x = 10; // 10 from the origin
    p2->x = -10;
    p3->x = 50;
    for (Player* p : {p1, p2, p3}) level->addEntity(p);
    struct Row {
        const char* name;
        float x, maxDist;
        Player* expected;
    } rows[] = {
        {"any distance: the first of two equally near", 0, -1, p1},
        {"exactly 10 away does not count", 0, 10, nullptr},
        {"just within", 0, 10.01f, p1},
        {"nearer to the second", -8, 5, p2},
        {"the far one at any distance", 45, -1, p3},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(level->getNearestPlayer(r.x, 0, 0, r.maxDist), r.expected) << r.name;
    }
    p1->removed = true;
    EXPECT_EQ(level->getNearestPlayer(0, 0, 0, -1), p2) << "removed players are skipped";
    EXPECT_EQ(level->getPlayer("p3"), p3);
    EXPECT_EQ(level->getPlayer("nobody"), nullptr);
}

TEST_F(LevelEntitiesTest, CountsAndQueries) {
    auto level = loadedLevel();
    struct Animal : LoggingEntity {
        using LoggingEntity::LoggingEntity;
        int getCreatureBaseType() const override { return 2; }
        int getEntityTypeId() const override { return 12; }
    };
    for (int i = 0; i < 3; i++) {
        auto* a = new Animal(&log, "pig");
        a->place(40.5f + i * 3, 64, 40.5f);
        level->addEntity(a);
    }
    add(*level, "other", 41.5f, 40.5f);
    const std::pair<int, int> baseRows[] = {{0, -1}, {4, -1}, {1, 0}, {2, 3}, {3, 0}};
    for (const auto& [type, count] : baseRows) {
        EXPECT_EQ(level->countInstanceOfBaseType(type), count) << type;
    }
    EXPECT_EQ(level->countInstanceOfType(12), 3);
    EXPECT_EQ(level->countInstanceOfType(13), 0);

    std::vector<Entity*>* near = level->getEntities(nullptr, AABB(40, 64, 40, 42, 66, 42));
    EXPECT_EQ(near->size(), 2u);
    std::vector<Entity*>* again = level->getEntities(nullptr, AABB(46, 64, 40, 47, 66, 41));
    EXPECT_EQ(again, near) << "the same buffer";
    EXPECT_EQ(near->size(), 1u) << "overwritten by the second call";
    EXPECT_EQ(level->getEntities((*near)[0], AABB(46, 64, 40, 47, 66, 41))->size(), 0u);

    std::vector<Entity*> animals;
    level->getEntitiesOfClass(2, AABB(40, 64, 40, 41, 65, 41), animals);
    EXPECT_EQ(animals.size(), 3u) << "by kind over whole sections";
    EXPECT_FALSE(level->isUnobstructed(AABB(40, 64, 40, 42, 66, 42)) &&
                 (*level->getEntities(nullptr, AABB(40, 64, 40, 42, 66, 42)))[0]->blocksBuilding);
}

TEST_F(LevelEntitiesTest, TemporaryPointersAreClearedEveryPass) {
    auto level = loadedLevel();
    CountingPtr a, b;
    level->registerTemporaryPointer(&a);
    level->registerTemporaryPointer(&a);
    level->registerTemporaryPointer(&b);
    level->tickEntities();
    level->unregisterTemporaryPointer(&b);
    level->tickEntities();
    EXPECT_EQ(a.invalidated, 2);
    EXPECT_EQ(b.invalidated, 1);
}

TEST_F(LevelEntitiesTest, TileEntitiesPlacedWhileTickingWaitForThePass) {
    auto level = loadedLevel();
    auto* first = new SpawningTileEntity(&log, true);
    level->setTileEntity(20, 64, 20, first);
    first->setLevelAndPos(level.get(), 20, 64, 20);
    log.clear();
    level->tickEntities();
    EXPECT_EQ(log, Log({"te tick 20,64,20", "listener tileChanged 21,64,20"}))
        << "the new one did not tick in the pass that made it";
    EXPECT_EQ(level->tileEntityList.size(), 2u);
    EXPECT_TRUE(level->pendingTileEntities.empty());

    // A removed tile entity leaves the list and is deleted on the next pass.
    first->setRemoved();
    log.clear();
    level->tickEntities();
    EXPECT_EQ(level->tileEntityList.size(), 1u);
    EXPECT_EQ(log, Log({"te tick 21,64,20"}));
}

TEST_F(LevelEntitiesTest, EntityDataAndEventsOnlyOnAHost) {
    RecordingBroadcaster net;
    for (bool client : {false, true}) {
        auto level = makeLevel(client);
        level->rakNetInstance = &net;
        net.sent.clear();
        Entity e;
        level->dispatchEntityData(&e);
        level->broadcastEntityEvent(&e, 3);
        EXPECT_EQ(level->getDirtyEntityDataCount(), client ? 0 : 1) << client;
        EXPECT_EQ(net.sent.size(), client ? 0u : 1u) << client;
    }
}
