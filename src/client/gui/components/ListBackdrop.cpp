/*
 * Draws textured quads whose texture coordinates come from screen positions, so neighbouring quads
 * continue the same pattern without a seam while the shifts are zero. Both drawing methods bind
 * the image first and then send four vertices through the shared tesselator.
 */
#include "client/gui/components/ListBackdrop.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"

namespace {

constexpr float TilingUnits = 32.0f;

} // namespace

void ListBackdrop::bind(Cubeshire* game, const char* image) {
    if (game != nullptr && game->textures) game->textures->loadAndBindTexture(image);
}

void ListBackdrop::area(Cubeshire* game, float x0, float top, float x1, float bottom, float uShift, float vShift) {
    bind(game, Image);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    t.color(0x202020);
    // One tile covers 32 units: x 64 with no shift gives u 2.0, and a vShift of 16 moves the
    // pattern by half a tile.
    t.vertexUV(x0, bottom, 0.0f, (x0 + uShift) / TilingUnits, (bottom + vShift) / TilingUnits);
    t.vertexUV(x1, bottom, 0.0f, (x1 + uShift) / TilingUnits, (bottom + vShift) / TilingUnits);
    t.vertexUV(x1, top, 0.0f, (x1 + uShift) / TilingUnits, (top + vShift) / TilingUnits);
    t.vertexUV(x0, top, 0.0f, (x0 + uShift) / TilingUnits, (top + vShift) / TilingUnits);
    t.draw();
}

void ListBackdrop::band(Cubeshire* game, int width, float yTop, float yBottom, int alphaTop, int alphaBottom) {
    bind(game, Image);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const float w = static_cast<float>(width);
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    // A colour applies to the vertices that follow it, so the bottom pair is sent before the
    // colour changes for the top pair. The alpha blends between the two edges.
    t.color(0x505050, alphaBottom);
    t.vertexUV(0.0f, yBottom, 0.0f, 0.0f, yBottom / TilingUnits);
    t.vertexUV(w, yBottom, 0.0f, w / TilingUnits, yBottom / TilingUnits);
    t.color(0x505050, alphaTop);
    t.vertexUV(w, yTop, 0.0f, w / TilingUnits, yTop / TilingUnits);
    t.vertexUV(0.0f, yTop, 0.0f, 0.0f, yTop / TilingUnits);
    t.draw();
}
