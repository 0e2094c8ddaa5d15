/*
 * Draws chests in two stages: the turn, size, texture and lid angle are first worked out without
 * GL, then applied to the matrix and to one of two models. The models are shared by all chests, so
 * the lid angle must be set before each draw. A chest outside a level is not turned or lit and
 * keeps the caller's colour.
 */
#include "client/renderer/tileentity/ChestRenderer.h"

#include <epoxy/gl.h>

#include "world/tile/entity/ChestTileEntity.h"

ChestRenderer::ChestRenderer() : chestModel(false), largeChestModel(true) {}

float ChestRenderer::facingAngle(int facing) {
    switch (facing) {
    case 2: return 180.0f;
    case 4: return 90.0f;
    case 5: return -90.0f;
    default: return 0.0f;
    }
}

float ChestRenderer::lidRotation(float openness) {
    // Openness 0 gives 0, 0.5 gives -(1 - 0.125) * pi / 2, about -1.37 radians, and 1 gives about
    // -1.57.
    const float k = 1.0f - openness;
    return -(1.0f - k * k * k) * 3.1416f / 2.0f;
}

ChestRenderer::Pose ChestRenderer::pose(const ChestTileEntity& chest, float a) {
    Pose p;
    if (!chest.isMaster()) return p;
    p.drawn = true;
    p.placed = chest.level != nullptr;
    // getData caches, so it is not const; reading it changes nothing drawn.
    const int facing = p.placed ? const_cast<ChestTileEntity&>(chest).getData() : 0;
    p.yRotDegrees = p.placed ? facingAngle(facing) : 0.0f;
    p.large = chest.getPartner() != nullptr;
    if (p.large) {
        // The shift runs along the model's x axis after the turn. Facings 2 and 5 point that axis
        // towards negative world x and z, so the sign flips to keep a positive offset going the
        // positive way, as it does for 3 and 4.
        const float s = facing == 2 || facing == 5 ? -1.0f : 1.0f;
        p.offsetX = s * chest.getModelOffsetX();
        p.texture = "item/chest/double_normal.png";
    } else {
        p.texture = "item/chest/normal.png";
    }
    p.lidXRot = lidRotation(chest.oOpenness + (chest.openness - chest.oOpenness) * a);
    return p;
}

void ChestRenderer::render(TileEntity* te, float x, float y, float z, float a, bool) {
    auto* chest = dynamic_cast<ChestTileEntity*>(te);
    if (chest == nullptr) return;
    const Pose p = pose(*chest, a);
    if (!p.drawn) return;
    if (p.placed) setupLighting(te, a);
    glPushMatrix();
    // The y and z axes are mirrored next, so the origin first moves one block along both to keep
    // the model inside its own block.
    glTranslatef(x, y + 1.0f, z + 1.0f);
    glScalef(1.0f, -1.0f, -1.0f);
    glTranslatef(0.5f, 0.5f, 0.5f);
    if (p.placed) {
        glRotatef(p.yRotDegrees, 0.0f, 1.0f, 0.0f);
        glTranslatef(-0.5f, -0.5f, -0.5f);
    } else {
        glTranslatef(-1.0f, 0.0f, 0.0f);
    }
    bindTexture(p.texture);
    ChestModel& model = p.large ? largeChestModel : chestModel;
    if (p.large) glTranslatef(p.offsetX, 0.0f, 0.0f);
    model.lid.xRot = p.lidXRot;
    model.render();
    glPopMatrix();
}
