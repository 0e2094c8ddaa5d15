#pragma once

#include "world/level/dimension/Dimension.h"

// The one world kind of the game: a 19,200-tick day.
class NormalDayCycleDimension : public Dimension {
public:
    float getTimeOfDay(int time, float partialTick) override;
};
