/*
 * Draws primed TNT from its fuse alone: the fuse and partial tick give the size and opacity, and
 * the whole fuse picks texture or flash.
 */
#include "client/renderer/entity/TntRenderer.h"

#include <algorithm>
#include <epoxy/gl.h>

#include "world/entity/item/PrimedTnt.h"
#include "world/tile/Tile.h"

float TntRenderer::scale(int fuse, float a) {
    const float t = ticksLeft(fuse, a);
    if (t >= 10.0f) return 1.0f;
    const float s = std::min(1.0f, 1.0f - t / 10.0f);
    const float s2 = s * s;
    return 1.0f + s2 * s2 * 0.3f;
}

// Rises as the fuse burns: 0.16 at 80 ticks left, 0.8 at none.
float TntRenderer::alpha(int fuse, float a) {
    return (1.0f - ticksLeft(fuse, a) / 100.0f) * 0.8f;
}

void TntRenderer::render(Entity* e, float x, float y, float z, float, float a) {
    auto* tnt = dynamic_cast<PrimedTnt*>(e);
    if (tnt == nullptr || Tile::tnt == nullptr) return;
    glPushMatrix();
    glTranslatef(x, y, z);
    const float k = scale(tnt->fuse, a);
    if (k != 1.0f) glScalef(k, k, k);
    glColor4f(1.0f, 1.0f, 1.0f, alpha(tnt->fuse, a));
    if (textured(tnt->fuse)) {
        bindTexture("terrain-atlas.tga");
        tileRenderer.renderTile(Tile::tnt, 0, true);
    } else {
        // The flash: a white untextured translucent cube.
        glDisable(GL_TEXTURE_2D);
        glBlendFunc(GL_SRC_ALPHA, GL_DST_ALPHA);
        // Read once, so that switching lighting off and on again is decided by the same value.
        const bool fancy = isFancy();
        if (fancy) glDisable(GL_LIGHTING);
        tileRenderer.renderTile(Tile::tnt, 0, true);
        if (fancy) glEnable(GL_LIGHTING);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_TEXTURE_2D);
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glPopMatrix();
}
