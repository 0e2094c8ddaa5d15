#pragma once

#include "client/model/QuadrupedModel.h"

// A quadruped with horns, a deep body with an udder and wider-set legs.
class CowModel : public QuadrupedModel {
public:
    CowModel();
};
