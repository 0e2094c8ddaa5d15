#pragma once

#include <string>

#include "world/entity/decoration/HangingEntity.h"

class Motive;

// A picture hanging on a wall; the painting item places it with a random
// picture that fits, peers get it by the picture's name.
class Painting : public HangingEntity {
public:
    static constexpr int TYPE_ID = 83;
    static constexpr int RENDERER_ID = 19;

    // For loading: no picture until the saved data is read.
    explicit Painting(Level* level);
    // A random picture that fits the wall.
    Painting(Level* level, int x, int y, int z, int dir);
    // The named picture (the default one for an unknown name).
    Painting(Level* level, int x, int y, int z, int dir, std::string const& motiveName);

    int getWidth() override;
    int getHeight() override;
    void dropItem() override;
    int getEntityTypeId() const override;
    float getShadowRadius() override;
    bool isPickable() override;
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    void setRandomMotive(int dir);

    Motive const* motive = nullptr; // not owned
};
