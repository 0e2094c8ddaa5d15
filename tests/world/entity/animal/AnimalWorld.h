#pragma once

#include <memory>

#include "world/entity/animal/Chicken.h"
#include "world/entity/animal/Cow.h"
#include "world/entity/animal/Pig.h"
#include "world/entity/animal/Sheep.h"
#include "world/item/Item.h"
#include "world/support/MobWorld.h"
#include "world/tile/Tile.h"

namespace testworld {

// A host level of stone with a grass floor at y 63, for animals.
class AnimalWorldTest : public MobWorldTest {
protected:
    void SetUp() override {
        MobWorldTest::SetUp();
        fill(0, GROUND - 1, 0, 31, GROUND - 1, 31, Tile::grass->id);
    }

    // An animal of the kind standing on the floor at x, z; the level owns it.
    template <class T>
    T* put(float x = 8.5f, float z = 8.5f, Level* in = nullptr) {
        Level* lvl = in != nullptr ? in : level.get();
        auto* a = new T(lvl);
        a->postInit();
        a->moveTo(x, (float)GROUND, z, 0.0f, 0.0f);
        a->onGround = true;
        lvl->addEntity(a);
        return a;
    }

    int countOf(int typeId) {
        int n = 0;
        for (Entity* e : level->entities) n += (!e->removed && e->getEntityTypeId() == typeId) ? 1 : 0;
        return n;
    }
};

} // namespace testworld
