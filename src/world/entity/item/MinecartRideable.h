#pragma once

#include "world/entity/item/Minecart.h"

// The cart a player or mob sits in.
class MinecartRideable : public Minecart {
public:
    explicit MinecartRideable(Level* level) : Minecart(level) {}
    MinecartRideable(Level* level, float x, float y, float z) : Minecart(level, x, y, z) {}

    int getType() override { return 0; }
    bool interactWithPlayer(Player* player) override;
};
