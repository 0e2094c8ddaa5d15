/*
 * Sets up a quadruped with legs six units long and adds a snout box to its head.
 */
#include "client/model/PigModel.h"

PigModel::PigModel(float grow) : QuadrupedModel(6, grow, 64, 32) {
    head.texOffs(16, 16)->addBox(-2, 0, -9, 4, 3, 1, grow);
    babyHeadY = 4.0f;
}
