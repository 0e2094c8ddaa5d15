#pragma once

#include "client/renderer/entity/MobRenderer.h"

#include <memory>

// The pig: a saddled pig gets a second, inflated pass in the saddle texture.
class PigRenderer : public MobRenderer {
public:
    PigRenderer(Model* model, float shadow);
    ~PigRenderer() override;
    int prepareArmor(Mob* mob, int layer, float a) override;

private:
    std::unique_ptr<Model> saddleModel;
};
