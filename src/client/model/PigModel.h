#pragma once

#include "client/model/QuadrupedModel.h"

// A short-legged quadruped with a snout; inflated, it is the saddle layer.
class PigModel : public QuadrupedModel {
public:
    explicit PigModel(float grow = 0.0f);
};
