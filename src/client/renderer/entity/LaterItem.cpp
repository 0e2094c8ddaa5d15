/*
 * Compares and replays the GL state that batched geometry is drawn in. Equality decides whether
 * two items can share a batch, and draw sets the light first, then texture, colour and switches,
 * before flushing the batch.
 */
#include "client/renderer/entity/LaterItem.h"

#include <cstring>
#include <epoxy/gl.h>

#include "client/model/ModelBatch.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/texture/Textures.h"

bool LaterItem::operator==(const LaterItem& o) const {
    return light == o.light && std::memcmp(colour, o.colour, sizeof colour) == 0 && texture == o.texture &&
           cutOut == o.cutOut && twoSided == o.twoSided && unlit == o.unlit;
}

void LaterItem::useLight(const EntityLighting::Light& light) {
    // The light's direction is kept in the eye's space of the view it was
    // set under.
    if (!light.lit) {
        EntityLighting::apply(light);
        return;
    }
    // GL transforms a light's direction by the model-view matrix current when it is set, so the
    // saved view is loaded for the call and the caller's matrix put back.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadMatrixf(light.view);
    EntityLighting::apply(light);
    glPopMatrix();
}

void LaterItem::draw(ModelBatch& batch) const {
    useLight(light);
    EntityRenderDispatcher* dispatcher = EntityRenderDispatcher::getInstance();
    if (dispatcher->textures != nullptr) dispatcher->textures->bind(texture);
    glColor4f(colour[0], colour[1], colour[2], colour[3]);
    EnableState alphaTest(cutOut ? GL_ALPHA_TEST : 0u);
    DisableState cull(cutOut ? GL_CULL_FACE : 0u);
    DisableState lighting(unlit ? GL_LIGHTING : 0u);
    if (twoSided) glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    batch.flush();
    // Goes back to one-sided lighting only after the flush, which needs the two-sided state.
    if (twoSided) glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
}
