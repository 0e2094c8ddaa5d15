/*
 * Draws players with worn armour, a name tag and a pose for sleeping. prepareArmor is called with
 * a layer number, gets the texture name from armorTexture, and shows only the parts of the armour
 * model that belong to that layer. The two armour models are shared by all players this renderer
 * draws, so their state is set again for each layer. The sleeping pose is split between
 * setupPosition and setupRotations, which test the same condition and must agree.
 */
#include "client/renderer/entity/PlayerRenderer.h"

#include <array>

#include <epoxy/gl.h>

#include "client/model/HumanoidModel.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/Font.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "world/entity/player/Player.h"
#include "world/item/ArmorItem.h"
#include "world/item/ItemInstance.h"

namespace {
// Indexed by armour model index × 2, plus 1 for the leggings layer.
const std::array<const char*, 10> ARMOR_TEXTURES = {
    "armor/cloth_1.png", "armor/cloth_2.png", "armor/chain_1.png",   "armor/chain_2.png", "armor/iron_1.png",
    "armor/iron_2.png",  "armor/diamond_1.png", "armor/diamond_2.png", "armor/gold_1.png",  "armor/gold_2.png",
};
// Squared, to be compared with distanceToSqr without a square root.
constexpr float NAME_TAG_RANGE_SQR = 32.0f * 32.0f;
constexpr float NAME_TAG_SCALE = 0.026667f;
} // namespace

PlayerRenderer::PlayerRenderer(HumanoidModel* model, float shadow)
    : HumanoidMobRenderer(model, shadow),
      armorModel(std::make_unique<HumanoidModel>(1.0f, 0.0f)),
      leggingsModel(std::make_unique<HumanoidModel>(0.5f, 0.0f)) {}

PlayerRenderer::~PlayerRenderer() = default;

// Each model index owns two neighbouring entries, and layer 2 takes the second. Index 2 gives
// entry 5, "armor/iron_2.png", in layer 2 and entry 4 in the others; index 5 would give 10 and is
// turned away by the range check.
std::string PlayerRenderer::armorTexture(const ItemInstance* stack, int layer) {
    if (!ItemInstance::isArmorItem(stack)) return {};
    auto* armour = dynamic_cast<const ArmorItem*>(stack->item);
    if (armour == nullptr) return {};
    const int index = armour->modelIndex * 2 + (layer == 2 ? 1 : 0);
    if (index < 0 || index >= static_cast<int>(ARMOR_TEXTURES.size())) return {};
    return ARMOR_TEXTURES[static_cast<size_t>(index)];
}

// Returns -1 when the layer has nothing to draw and 1 once texture and model are ready.
int PlayerRenderer::prepareArmor(Mob* mob, int layer, float) {
    auto* player = dynamic_cast<Player*>(mob);
    if (player == nullptr) return -1;
    const std::string texture = armorTexture(player->getArmor(layer), layer);
    if (texture.empty()) return -1;
    bindTexture(texture);
    // The leggings are inflated by 0.5 against 1.0 for the rest, so they lie beneath the chest
    // piece and boots where these overlap.
    HumanoidModel* m = layer == 2 ? leggingsModel.get() : armorModel.get();
    // Layers 0, 1 and 3 share armorModel, so every flag is written each time; one left alone would
    // keep the value of the layer before.
    m->head.visible = layer == 0;
    m->body.visible = layer == 1 || layer == 2;
    m->rightArm.visible = m->leftArm.visible = layer == 1;
    m->rightLeg.visible = m->leftLeg.visible = layer == 2 || layer == 3;
    setArmor(m);
    // The armour model is separate from the body's and needs the riding pose set on it as well.
    m->riding = player->isRiding();
    return 1;
}

// A null camera shows the tag at any distance, and exactly 32 blocks still counts as in range.
bool PlayerRenderer::showsNameTag(const Entity* e, const Entity* camera) {
    if (e == nullptr || e == camera) return false;
    return camera == nullptr || e->distanceToSqr(camera) <= NAME_TAG_RANGE_SQR;
}

void PlayerRenderer::renderName(Entity* e, float a) {
    EntityRenderDispatcher* d = entityRenderDispatcher;
    auto* player = dynamic_cast<Player*>(e);
    if (d == nullptr || player == nullptr || !showsNameTag(e, d->cameraEntity)) return;
    Font* font = getFont();
    if (font == nullptr) return;
    glPushMatrix();
    // The position is blended between the last tick and this one, then made relative to the view
    // offset: from 10 to 11 with a = 0.25 gives 10.25.
    glTranslatef(e->lastTickX + (e->x - e->lastTickX) * a - EntityRenderDispatcher::xOff,
                 e->lastTickY + (e->y - e->lastTickY) * a - EntityRenderDispatcher::yOff + 1.0f,
                 e->lastTickZ + (e->z - e->lastTickZ) * a - EntityRenderDispatcher::zOff);
    // These turns undo the view's yaw and pitch so that the tag faces the viewer.
    glRotatef(-d->playerRotY, 0.0f, 1.0f, 0.0f);
    glRotatef(d->playerRotX, 1.0f, 0.0f, 0.0f);
    // Text is laid out with y running down, so x and y are both flipped, which keeps the winding.
    // One font pixel becomes 0.026667 block.
    glScalef(-NAME_TAG_SCALE, -NAME_TAG_SCALE, NAME_TAG_SCALE);
    const int width = font->width(player->name);
    // The integer division drops the half of an odd width: 41 gives 20, so the backing reaches
    // from -21 to 21 while the text spans -20.5 to 20.5.
    const float w = static_cast<float>(width / 2);
    {
        // The backing has no texture coordinates. The block ends before the text is drawn because
        // the glyphs need texturing.
        DisableState texture(GL_TEXTURE_2D);
        Tesselator& t = Tesselator::instance;
        t.begin(4);
        t.color(0.0f, 0.0f, 0.0f, 0.25f);
        t.vertex(-w - 1.0f, -1.0f, 0.0f);
        t.vertex(-w - 1.0f, 8.0f, 0.0f);
        t.vertex(w + 1.0f, 8.0f, 0.0f);
        t.vertex(w + 1.0f, -1.0f, 0.0f);
        t.draw();
    }
    const float left = -static_cast<float>(width) * 0.5f;
    font->draw(player->name, left, 0.0f, 0x20FFFFFF);
    font->draw(player->name, left, 0.0f, static_cast<int>(0xFFFFFFFFu));
    glPopMatrix();
}

void PlayerRenderer::setupPosition(Entity* e, float x, float y, float z) {
    auto* player = dynamic_cast<Player*>(e);
    if (player != nullptr && player->isAlive() && player->isSleeping()) {
        x += player->bedOffsetX;
        y += player->bedOffsetY;
        z += player->bedOffsetZ;
    }
    glTranslatef(x, y, z);
}

// GL applies the last rotation to the model first: the 270 degree turn, then the tip about z, then
// the turn to the bed's direction. The base rotations are skipped while asleep; a dead player
// takes them even in a bed.
void PlayerRenderer::setupRotations(Entity* e, float bobValue, float bodyYaw, float a) {
    auto* player = dynamic_cast<Player*>(e);
    if (player != nullptr && player->isAlive() && player->isSleeping()) {
        glRotatef(player->getSleepRotation(), 0.0f, 1.0f, 0.0f);
        glRotatef(getFlipDegrees(player), 0.0f, 0.0f, 1.0f);
        glRotatef(270.0f, 0.0f, 1.0f, 0.0f);
        return;
    }
    MobRenderer::setupRotations(e, bobValue, bodyYaw, a);
}

int PlayerRenderer::getArmorTransparencyMode() {
    return GL_ALPHA_TEST;
}
