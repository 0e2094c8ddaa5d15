#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "math/Mth.h"
#include "world/entity/item/ItemEntity.h"
#include "world/level/Level.h"
#include "world/level/storage/LevelSettings.h"
#include "world/support/BuiltTiles.h"
#include "world/support/EventListener.h"
#include "world/support/GeneratorLog.h"
#include "world/support/TestDimension.h"
#include "world/support/TestLevelStorage.h"
#include "world/support/TestPlayer.h"

namespace testworld {

// An empty level with the built tile kinds registered, a listener for level
// events and helpers that count what was dropped.
class BuiltWorldTest : public ::testing::Test {
protected:
    BuiltWorldTest() {
        Mth::init();
        gen.groundHeight = 2; // stone at y 0 and 1; tests build from y 2
    }

    void SetUp() override {
        events.events.clear();
        events.sources.clear();
        level = makeLevel(false);
    }
    void TearDown() override {
        if (level != nullptr) level->removeListener(&events);
        level.reset();
    }

    std::unique_ptr<Level> makeLevel(bool clientSide) {
        auto l = std::make_unique<Level>(&storage, "test", LevelSettings(12345, 0), clientSide, 1,
                                         new TestDimension(&gen));
        l->addListener(&events);
        return l;
    }

    void set(int x, int y, int z, Tile* tile, int data = 0) {
        level->setTileAndData(x, y, z, tile != nullptr ? tile->id : 0, data, 3);
    }
    void setRaw(int x, int y, int z, Tile* tile, int data = 0) {
        level->setTileAndDataNoUpdate(x, y, z, tile != nullptr ? tile->id : 0, data);
    }

    // Item entities holding the id, and the items they hold in total.
    int drops(int id) const {
        int n = 0;
        for (Entity* e : level->entities) {
            auto* item = dynamic_cast<ItemEntity*>(e);
            if (item != nullptr && item->item.getId() == id) n += item->item.count;
        }
        return n;
    }
    int dropEntities() const {
        int n = 0;
        for (Entity* e : level->entities) n += dynamic_cast<ItemEntity*>(e) != nullptr ? 1 : 0;
        return n;
    }

    BuiltTiles tiles;
    GeneratorLog gen;
    TestLevelStorage storage;
    EventListener events;
    std::unique_ptr<Level> level;
};

} // namespace testworld
