#pragma once

#include "client/renderer/entity/MobRenderer.h"

#include <memory>

// The sheep: woolly or shorn model by the sheep's state; the texture stays
// the one of its wool colour.
class SheepRenderer : public MobRenderer {
public:
    // Owns both models.
    SheepRenderer(Model* woolly, Model* shorn, float shadow);
    ~SheepRenderer() override;
    void render(Entity* e, float x, float y, float z, float rot, float a) override;
    int prepareArmor(Mob* mob, int layer, float a) override;

private:
    Model* woollyModel;
    std::unique_ptr<Model> shornModel;
};
