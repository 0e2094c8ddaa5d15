/*
 * Feeds the creeper's interpolated swelling to MobRenderMaths for the overlay colour and the body
 * scale.
 */
#include "client/renderer/entity/CreeperRenderer.h"

#include <epoxy/gl.h>

#include "client/renderer/entity/MobRenderMaths.h"
#include "world/entity/monster/Creeper.h"

int CreeperRenderer::getOverlayColor(Mob* mob, float, float a) {
    auto* creeper = dynamic_cast<Creeper*>(mob);
    // A mob of another class gets 0, and scale leaves its size alone.
    return creeper != nullptr ? MobRenderMaths::creeperFlash(creeper->getSwelling(a)) : 0;
}

void CreeperRenderer::scale(Mob* mob, float a) {
    auto* creeper = dynamic_cast<Creeper*>(mob);
    if (creeper == nullptr) return;
    const float s = creeper->getSwelling(a);
    const float w = MobRenderMaths::creeperWidthScale(s);
    glScalef(w, MobRenderMaths::creeperHeightScale(s), w);
}
