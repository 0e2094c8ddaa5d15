#pragma once

#include "client/renderer/entity/MobRenderer.h"

// The creeper: it swells and blinks white as its fuse burns.
class CreeperRenderer : public MobRenderer {
public:
    CreeperRenderer(Model* model, float shadow) : MobRenderer(model, shadow) {}
    int getOverlayColor(Mob* mob, float brightness, float a) override;
    void scale(Mob* mob, float a) override;
};
