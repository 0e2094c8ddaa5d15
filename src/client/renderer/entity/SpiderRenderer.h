#pragma once

#include "client/renderer/entity/MobRenderer.h"

#include "client/model/SpiderModel.h"

// The spider: glowing eyes as its armour layer, rolls onto its back when it
// dies, and drawn at its own size.
class SpiderRenderer : public MobRenderer {
public:
    SpiderRenderer(Model* model, float shadow);
    int prepareArmor(Mob* mob, int layer, float a) override;
    float getFlipDegrees(Mob* mob) override;
    void scale(Mob* mob, float a) override;
    // The eyes are the head's own box.
    bool layersOnFaces() const override { return true; }

private:
    SpiderModel::Eyes eyes;
};
