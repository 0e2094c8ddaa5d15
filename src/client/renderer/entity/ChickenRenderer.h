#pragma once

#include "client/renderer/entity/MobRenderer.h"

// The chicken: its wing flap is the bob value the model reads.
class ChickenRenderer : public MobRenderer {
public:
    ChickenRenderer(Model* model, float shadow) : MobRenderer(model, shadow) {}
    float getBob(Mob* mob, float a) override;
};
