/*
 * Draws a sign in two passes under one matrix: the model first, then the text just in front of it.
 * Tile and data pick the turn and whether the post shows. The text pass changes blending, depth
 * writes and client arrays, and puts them back before returning, even when there is no font.
 */
#include "client/renderer/tileentity/SignRenderer.h"

#include <epoxy/gl.h>

#include "client/renderer/Font.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/SignTileEntity.h"

bool SignRenderer::isStanding(const Tile* tile) {
    // The null test matters if Tile::sign is itself null: two null pointers would otherwise
    // compare equal and give a standing sign.
    return tile != nullptr && tile == Tile::sign;
}

SignRenderer::Pose SignRenderer::pose(bool standing, int data) {
    Pose p;
    p.standing = standing;
    if (standing) {
        // The cast comes before the division, so fractions survive: data 1 gives -22.5 degrees and
        // data 4 gives -90.
        p.yRotDegrees = -static_cast<float>(data * 360) / 16.0f; // 16 directions
        return p;
    }
    switch (data) {
    // The signs are opposite to the chest's angles because the chest is turned inside a frame with
    // y and z mirrored, which reverses a turn about y.
    case 2: p.yRotDegrees = -180.0f; break;
    case 4: p.yRotDegrees = -90.0f; break;
    case 5: p.yRotDegrees = 90.0f; break;
    default: p.yRotDegrees = 0.0f; break;
    }
    return p;
}

std::string SignRenderer::lineText(const SignTileEntity& sign, int i) {
    if (i < 0 || i >= SignTileEntity::NUM_LINES) return std::string();
    const std::string& line = sign.lines[i];
    // The markers are part of the measured text, so a marked line is still centred as a whole.
    return i == sign.selectedLine ? "> " + line + " <" : line;
}

void SignRenderer::render(TileEntity* te, float x, float y, float z, float a, bool fancy) {
    auto* sign = dynamic_cast<SignTileEntity*>(te);
    if (sign == nullptr) return;
    const Pose p = pose(isStanding(sign->getTile()), sign->getData());
    setupLighting(te, a);
    glPushMatrix();
    glTranslatef(x + 0.5f, y + 0.5f, z + 0.5f);
    glRotatef(p.yRotDegrees, 0.0f, 1.0f, 0.0f);
    // This follows the turn, so it moves the board along its own back direction: for data 4 the
    // 0.4375 ends up towards positive x.
    if (!p.standing) glTranslatef(0.0f, -0.3125f, -0.4375f);
    // One model serves every sign, so the post must be switched on or off for each draw.
    signModel.stick.visible = p.standing;

    bindTexture("item/sign.png");
    // The inner matrix keeps the model's scale and flipped axes away from the text below.
    glPushMatrix();
    glScalef(0.66667f, -0.66667f, -0.66667f);
    signModel.render();
    glPopMatrix();

    // One font unit is 1/90 of a block, y down, just in front of the board.
    glTranslatef(0.0f, 0.33333f, 0.046667f);
    glScalef(0.011111f, -0.011111f, 0.011111f);
    glEnable(GL_BLEND);
    glEnableClientState(GL_COLOR_ARRAY);
    // The text is still tested against depth but writes none, so its blended quads do not hide
    // what is drawn later.
    glDepthMask(GL_FALSE);
    // Only state that was on is put back.
    const bool lit = fancy && glIsEnabled(GL_LIGHTING);
    const bool normals = fancy && glIsEnabled(GL_NORMAL_ARRAY);
    if (fancy) {
        glDisable(GL_LIGHTING);
        glDisableClientState(GL_NORMAL_ARRAY);
    }
    Font* font = getFont();
    if (font != nullptr) {
        for (int i = 0; i < SignTileEntity::NUM_LINES; i++) {
            const std::string text = lineText(*sign, i);
            font->setArrayEnabling(false); // the arrays set here stay as they are
            font->draw(text, static_cast<float>(-font->width(text) / 2), lineY(i), TEXT_COLOUR);
        }
    }
    if (normals) glEnableClientState(GL_NORMAL_ARRAY);
    if (lit) glEnable(GL_LIGHTING);
    glDepthMask(GL_TRUE);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisable(GL_BLEND);
    glPopMatrix();
}
