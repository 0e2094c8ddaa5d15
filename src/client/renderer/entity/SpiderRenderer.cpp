/*
 * Gives MobRenderer the eyes as armour layer 0, registered once in the constructor, and scales
 * each spider by its own factor.
 */
#include "client/renderer/entity/SpiderRenderer.h"

#include <epoxy/gl.h>

#include "world/entity/monster/Spider.h"

SpiderRenderer::SpiderRenderer(Model* model, float shadow) : MobRenderer(model, shadow) {
    setArmor(&eyes);
}

int SpiderRenderer::prepareArmor(Mob*, int layer, float) {
    if (layer != 0) return -1;
    bindTexture("mob/spider_eyes.png");
    layerColour(1.0f, 1.0f, 1.0f, 1.0f);
    return 1;
}

// A half turn, so that the dead spider ends upside down.
float SpiderRenderer::getFlipDegrees(Mob*) {
    return 180.0f;
}

void SpiderRenderer::scale(Mob* mob, float) {
    auto* spider = dynamic_cast<Spider*>(mob);
    const float s = spider != nullptr ? spider->getModelScale() : 1.0f;
    glScalef(s, s, s);
}
