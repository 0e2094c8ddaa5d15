/*
 * Draws mobs with a humanoid body and puts the item they carry in the right hand. render sets the
 * pose flags on the model and leaves the drawing to MobRenderer; additionalRendering then hangs
 * the item on the arm as the model was last posed. renderHand draws the right arm alone in a rest
 * pose.
 */
#include "client/renderer/entity/HumanoidMobRenderer.h"

#include <epoxy/gl.h>

#include "client/model/HumanoidModel.h"
#include "client/model/ModelBatch.h"
#include "client/renderer/ItemInHandRenderer.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/tile/TileRenderer.h"
#include "world/entity/Mob.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

HumanoidMobRenderer::HumanoidMobRenderer(HumanoidModel* model, float shadow)
    : MobRenderer(model, shadow), humanoidModel(model) {}

void HumanoidMobRenderer::render(Entity* e, float x, float y, float z, float rot, float a) {
    if (!e->isMob()) return;
    Mob* mob = static_cast<Mob*>(e);
    // One model serves every mob of this renderer, so the flag is cleared again after the draw;
    // otherwise the next empty-handed mob would hold its arm out.
    if (mob->getCarriedItem() != nullptr) humanoidModel->rightHandHolds = true;
    humanoidModel->crouching = mob->isSneaking();
    MobRenderer::render(e, x, y, z, rot, a);
    humanoidModel->rightHandHolds = false;
}

void HumanoidMobRenderer::additionalRendering(Mob* mob, float) {
    ItemInstance* item = mob->getCarriedItem();
    if (item == nullptr || item->count < 1) return;
    ItemInHandRenderer* hand = entityRenderDispatcher != nullptr ? entityRenderDispatcher->itemInHandRenderer : nullptr;
    if (hand == nullptr) return;
    // The item's texture and state are not the ones the batched mobs were
    // drawn in: it goes after them, or they are drawn first.
    const bool afterRun = drawsAfterRun();
    if (!afterRun) ModelBatch::flushOpen();
    glPushMatrix();
    // From here on the matrix follows the right arm, so the offsets below are relative to the arm
    // and not to the mob's body.
    humanoidModel->rightArm.translateTo(0.0625f);
    glTranslatef(-0.0625f, 0.4375f, 0.0625f);
    // The first match wins: tiles that can be drawn as a shape, then the bow, then hand-equipped
    // items, then the rest. Within each case the last call acts on the item first, so reordering
    // the calls moves the item.
    if (item->tile != nullptr && TileRenderer::canRender(item->tile->getRenderShape())) {
        glTranslatef(0.0f, 0.1875f, -0.3125f);
        glRotatef(200.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(45.0f, 0.0f, 1.0f, 0.0f);
        glScalef(0.375f, 0.375f, 0.375f);
    } else if (item->item != nullptr && item->item == Item::bow) {
        glTranslatef(0.2f, 0.125f, -0.3875f);
        glRotatef(-180.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(10.0f, 0.0f, 1.0f, 0.0f);
        glScalef(0.625f, 0.625f, 0.625f);
        glRotatef(-100.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(45.0f, 0.0f, 1.0f, 0.0f);
    } else if (item->item != nullptr && item->item->isHandEquipped()) {
        glRotatef(180.0f, 0.0f, 1.0f, 0.0f);
        glTranslatef(0.1f, 0.265f, 0.0f);
        glScalef(0.625f, 0.625f, 0.625f);
        glRotatef(80.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(45.0f, 0.0f, 1.0f, 0.0f);
    } else {
        glTranslatef(0.25f, 0.1875f, -0.1875f);
        glScalef(0.375f, 0.375f, 0.375f);
        glRotatef(60.0f, 0.0f, 0.0f, 1.0f);
        glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(20.0f, 0.0f, 0.0f, 1.0f);
    }
    hand->renderItem(mob, item, batchParts, afterRun);
    glPopMatrix();
}

void HumanoidMobRenderer::renderHand() {
    // The model keeps the swing of the last mob drawn, so it is zeroed before setupAnim poses the
    // arm.
    humanoidModel->attackAnim = 0.0f;
    humanoidModel->setupAnim(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0625f);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    humanoidModel->rightArm.render(0.0625f);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}
