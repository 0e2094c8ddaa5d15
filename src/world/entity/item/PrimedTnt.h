#pragma once

#include "world/entity/Entity.h"

// A lit explosive: it bounces and smokes for its fuse, then a host level
// blows it up with power 3.1.
class PrimedTnt : public Entity {
public:
    static constexpr int TYPE_ID = 65;
    static constexpr float POWER = 3.1f;

    explicit PrimedTnt(Level* level);
    PrimedTnt(Level* level, float x, float y, float z);

    void tick() override;
    float getShadowRadius() override { return 0.0f; }
    float getShadowHeightOffs() override { return 0.0f; }
    bool isPickable() override { return !removed; }
    int getEntityTypeId() const override { return TYPE_ID; }
    // The "Fuse" byte.
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    void explode();

    // Ticks left before it goes off.
    int fuse = 80;

private:
    void initShape();
};
