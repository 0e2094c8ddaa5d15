#pragma once

#include "world/entity/Mob.h"

// A sheep: its wool colour (0..15) and whether it has been shorn.
class Sheep : public Mob {
public:
    static constexpr int TYPE_ID = 13;

    explicit Sheep(Level* level = nullptr) : Mob(level) {}

    int getEntityTypeId() const override { return TYPE_ID; }
    int getCreatureBaseType() const override { return 2; }

    bool isSheared() const { return sheared; }
    void setSheared(bool value) { sheared = value; }
    int getColor() const { return color; }
    void setColor(int value) { color = value & 15; }

private:
    bool sheared = false;
    int color = 0;
};
