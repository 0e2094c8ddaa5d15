#include "client/renderer/entity/MobRenderer.h"

#include <epoxy/gl.h>

#include <optional>

#include "client/model/Model.h"
#include "client/model/ModelBatch.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EntityLighting.h"
#include "client/renderer/GLCapability.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/LaterLayer.h"
#include "client/renderer/entity/MobRenderMaths.h"
#include "client/renderer/entity/MobRun.h"
#include "client/renderer/texture/Textures.h"
#include "world/entity/Mob.h"

bool MobRenderer::menuMode = false;
bool MobRenderer::batchParts = true;

MobRenderer::MobRenderer(Model* model, float /*shadow*/) : ownedModel(model), model(model) {}

MobRenderer::~MobRenderer() = default;

void MobRenderer::useModel(Model* value) {
    model = value;
}

int MobRenderer::prepareArmor(Mob*, int, float) {
    return -1;
}

void MobRenderer::setupPosition(Entity*, float x, float y, float z) {
    glTranslatef(x, y, z);
}

void MobRenderer::setupRotations(Entity* e, float /*bob*/, float bodyYaw, float a) {
    glRotatef(180.0f - bodyYaw, 0.0f, 1.0f, 0.0f);
    if (!e->isMob()) return;
    Mob* mob = static_cast<Mob*>(e);
    if (mob->deathTime > 0) glRotatef(MobRenderMaths::deathTilt(mob->deathTime, a, getFlipDegrees(mob)), 0, 0, 1);
}

float MobRenderer::getAttackAnim(Mob* mob, float a) {
    return mob->getAttackAnim(a);
}

float MobRenderer::getBob(Mob* mob, float a) {
    return static_cast<float>(mob->ageTicks) + a;
}

float MobRenderer::getFlipDegrees(Mob*) {
    return 90.0f;
}

int MobRenderer::getOverlayColor(Mob*, float, float) {
    return 0;
}

void MobRenderer::scale(Mob*, float) {}

void MobRenderer::additionalRendering(Mob*, float) {}

int MobRenderer::getArmorTransparencyMode() {
    return GL_BLEND;
}

void MobRenderer::layerColour(float r, float g, float b, float a) {
    if (noting == nullptr) {
        glColor4f(r, g, b, a);
        return;
    }
    noting->colour[0] = r, noting->colour[1] = g, noting->colour[2] = b, noting->colour[3] = a;
}

bool MobRenderer::drawsAfterRun() const {
    return MobRun::layersLater && batchParts && !overlaid && MobRun::batch() != nullptr;
}

void MobRenderer::renderModel(Model* m, Mob* mob) {
    // The model's parts go to the GL in one draw where they can; the main
    // model into the pass's run, with the mobs before it where their light
    // and texture are the same; a layer drawn after the run into the batch
    // being filled.
    std::optional<ModelBatch> batch;
    const ModelBatch* filled = ModelBatch::current();
    const bool filling = filled != nullptr && filled->isKept();
    if (batchParts && !overlaid && !filling && (m != model || MobRun::batch() == nullptr)) batch.emplace();
    m->render(mob, walkPos, walkSpeed, bob, headRot - bodyRot, headPitch, modelScale);
}

void MobRenderer::render(Entity* e, float x, float y, float z, float /*rot*/, float a) {
    if (model == nullptr || !e->isMob()) return;
    Mob* mob = static_cast<Mob*>(e);
    glPushMatrix();
    model->attackAnim = getAttackAnim(mob, a);
    model->riding = mob->isRiding();
    model->baby = mob->isBaby();
    if (armor != nullptr) {
        armor->attackAnim = model->attackAnim;
        armor->riding = model->riding;
        armor->baby = model->baby;
    }
    bodyRot = MobRenderMaths::lerpYaw(mob->yBodyRotO, mob->yBodyRot, a);
    headRot = MobRenderMaths::lerpYaw(mob->yHeadRotO, mob->yHeadRot, a);
    if (mob->mount != nullptr && mob->mount->isMob()) {
        Mob* vehicle = static_cast<Mob*>(mob->mount);
        bodyRot = MobRenderMaths::lerpYaw(vehicle->yBodyRotO, vehicle->yBodyRot, a);
    }
    bodyRot = MobRenderMaths::clampBodyYaw(bodyRot, headRot);
    headPitch = mob->prevPitch + (mob->pitch - mob->prevPitch) * a;

    const bool fancy = isFancy();
    const float brightness = menuMode ? 1.0f : EntityLighting::setupLighting(mob, fancy, a);
    // A tint is drawn again over the mob's own pixels with an equal depth
    // test: such a mob keeps its parts' own draws in every pass, whose depths
    // the GL works out alike.
    overlaid = mob->hurtTime > 0 || mob->deathTime > 0 || mob->isOnFire() ||
               MobRenderMaths::fromARGB(getOverlayColor(mob, brightness, a)).a > 0.0f;
    if (overlaid) MobRun::close();
    setupPosition(mob, x, y - mob->positionHeight, z);
    bob = getBob(mob, a);
    setupRotations(mob, bob, bodyRot, a);
    modelScale = 0.0625f;
    glScalef(-1.0f, -1.0f, 1.0f);
    scale(mob, a);
    glTranslatef(0.0f, -24.0f * modelScale - 0.0078125f, 0.0f);
    walkSpeed = MobRenderMaths::walkSpeed(mob->walkAnimSpeedO, mob->walkAnimSpeed, a);
    walkPos = MobRenderMaths::walkPos(mob->walkAnimPos, mob->walkAnimSpeed, a, mob->isBaby());

    bindTexture(mob->getTexture());
    model->prepareMobModel(mob, walkPos, walkSpeed, a);
    renderModel(model, mob);

    const bool layersAfterRun = layersOnFaces() && drawsAfterRun();
    for (int layer = 0; layer < 4; ++layer) {
        if (layersAfterRun) {
            renderLayerAfterRun(mob, layer, fancy, a);
            continue;
        }
        if (prepareArmor(mob, layer, a) < 0 || armor == nullptr) continue;
        armor->prepareMobModel(mob, walkPos, walkSpeed, a);
        // The layer's state is not the one the batched mobs were drawn in.
        ModelBatch::flushOpen();
        const int mode = getArmorTransparencyMode();
        if (mode != 0) glEnable(static_cast<GLenum>(mode));
        const bool glow = fancy && armor->glowing;
        if (glow) {
            // The glowing layer is lit by neutral white light, whatever the
            // level's light colour.
            const float full[4] = {10.0f, 10.0f, 10.0f, 10.0f};
            glLightfv(GL_LIGHT0, GL_AMBIENT, full);
        }
        renderModel(armor, mob);
        if (glow) EntityLighting::setupLighting(mob, true, a);
        if (mode != 0) glDisable(static_cast<GLenum>(mode));
    }
    additionalRendering(mob, a);
    renderOverlays(mob, brightness, a);
    glPopMatrix();
}

void MobRenderer::renderLayerAfterRun(Mob* mob, int layer, bool fancy, float a) {
    // What the layer would be drawn in: the mob's light and colour and the
    // bound texture, unless prepareArmor gives it others.
    LaterLayer state;
    state.light = EntityLighting::lastLight();
    glGetFloatv(GL_CURRENT_COLOR, state.colour);
    const Textures* textures = entityRenderDispatcher != nullptr ? entityRenderDispatcher->textures : nullptr;
    if (textures != nullptr) state.texture = textures->getLastBound();
    noting = &state;
    const int shown = prepareArmor(mob, layer, a);
    noting = nullptr;
    if (shown < 0 || armor == nullptr) return;
    armor->prepareMobModel(mob, walkPos, walkSpeed, a);
    state.enable = static_cast<unsigned>(getArmorTransparencyMode());
    state.glow = fancy && armor->glowing;
    // A layer drawn at once leaves its capability off for what follows:
    // where it was on, the mobs held so far are drawn with it on first.
    if (state.enable != 0 && GLCapability::isOn(state.enable)) {
        ModelBatch::flushOpen();
        glDisable(state.enable);
    }
    ModelBatch* later = MobRun::later(state);
    if (later == nullptr) return;
    {
        ModelBatch::Filling filling(*later);
        renderModel(armor, mob);
    }
    // A glowing layer drawn at once sets the mob's light again after it,
    // which eases the light a second step a frame; not given to the GL
    // here, so the mobs after this one keep the light they share.
    if (state.glow) {
        EntityLighting::Light eased;
        EntityLighting::ease(mob, true, a, eased);
    }
}

void MobRenderer::renderOverlays(Mob* mob, float brightness, float a) {
    const Color4 overlay = MobRenderMaths::fromARGB(getOverlayColor(mob, brightness, a));
    const bool tinted = mob->hurtTime > 0 || mob->deathTime > 0;
    const bool burning = mob->isOnFire();
    if (!tinted && !burning && overlay.a <= 0.0f) return;

    const bool fancy = isFancy();
    glEnable(GL_BLEND);
    DisableState texture(GL_TEXTURE_2D);
    DisableState lighting(fancy ? GL_LIGHTING : 0u);
    glDepthFunc(GL_EQUAL);
    if (burning) {
        _renderColorOverlay(mob, MobRenderMaths::fireTint(mob->fireTicks), a);
    } else if (tinted) {
        _renderColorOverlay(mob, MobRenderMaths::hurtTint(brightness), a);
    }
    if (overlay.a > 0.0f) _renderColorOverlay(mob, overlay, a);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
}

void MobRenderer::_renderColorOverlay(Mob* mob, const Color4& colour, float a) {
    glColor4f(colour.r, colour.g, colour.b, colour.a);
    renderModel(model, mob);
    const bool fancy = isFancy();
    for (int layer = 0; layer < 4; ++layer) {
        if (prepareArmor(mob, layer, a) < 0 || armor == nullptr) continue;
        glColor4f(colour.r, colour.g, colour.b, colour.a);
        armor->prepareMobModel(mob, walkPos, walkSpeed, a);
        DisableState lighting(armor->glowing && fancy ? GL_LIGHTING : 0u);
        renderModel(armor, mob);
    }
}
