/*
 * Holds the comparison and the replay of a layer's GL state. MobRun looks for an equal state to
 * pick the batch a layer is gathered in, and draws each batch through draw once the run's own mobs
 * are out. Afterwards it calls useLight to bring back the light that was set before.
 */
#include "client/renderer/entity/LaterLayer.h"

#include <cstring>
#include <epoxy/gl.h>

#include "client/model/ModelBatch.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/texture/Textures.h"

bool LaterLayer::operator==(const LaterLayer& o) const {
    // The colours are compared byte by byte, so 0.0 and -0.0 count as different and merely cost a
    // separate draw.
    return light == o.light && std::memcmp(colour, o.colour, sizeof colour) == 0 && texture == o.texture &&
           enable == o.enable && glow == o.glow && cutOut == o.cutOut && twoSided == o.twoSided && unlit == o.unlit;
}

void LaterLayer::useLight(const EntityLighting::Light& light) {
    // The light's direction is kept in the eye's space of the view it was
    // set under.
    if (!light.lit) {
        EntityLighting::apply(light);
        return;
    }
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadMatrixf(light.view);
    EntityLighting::apply(light);
    glPopMatrix();
}

void LaterLayer::draw(ModelBatch& batch) const {
    useLight(light);
    EntityRenderDispatcher* dispatcher = EntityRenderDispatcher::getInstance();
    if (dispatcher->textures != nullptr) dispatcher->textures->bind(texture);
    glColor4f(colour[0], colour[1], colour[2], colour[3]);
    {
        EnableState on(enable);
        EnableState alphaTest(cutOut ? GL_ALPHA_TEST : 0u);
        DisableState cull(cutOut ? GL_CULL_FACE : 0u);
        DisableState lighting(unlit ? GL_LIGHTING : 0u);
        if (twoSided) glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
        if (glow) {
            // Overwrites the ambient value useLight has just set, so it must come after that call.
            const float full[4] = {10.0f, 10.0f, 10.0f, 10.0f};
            glLightfv(GL_LIGHT0, GL_AMBIENT, full);
        }
        batch.flush();
        if (twoSided) glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
    }
    // Puts the ambient light back, so that what is drawn next under this light does not glow.
    if (glow) glLightfv(GL_LIGHT0, GL_AMBIENT, light.ambient);
}
