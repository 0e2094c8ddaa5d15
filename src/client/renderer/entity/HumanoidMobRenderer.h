#pragma once

#include "client/renderer/entity/MobRenderer.h"

class HumanoidModel;

// Players, zombies and skeletons: the carried item in the right hand, the
// sneaking pose, and the first-person arm for the item-in-hand renderer.
class HumanoidMobRenderer : public MobRenderer {
public:
    HumanoidMobRenderer(HumanoidModel* model, float shadow);

    void render(Entity* e, float x, float y, float z, float rot, float a) override;
    void additionalRendering(Mob* mob, float a) override;
    // The caller binds the skin and sets the matrix.
    void renderHand();

protected:
    HumanoidModel* humanoidModel;
};
