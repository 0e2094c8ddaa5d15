/*
 * Caches the quads of a bordered image and sends them to the tesselator. The constructor goes
 * through setSize, which calls buildQuads when the size changed; draw then reads the cached quads
 * and shifts them to the requested position.
 */
#include "client/gui/components/NinePatchLayer.h"

#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"

NinePatchLayer::NinePatchLayer(const NinePatchDescription& description, const std::string& imageName,
                               Textures* textures, float width, float height)
    : GuiElement(true, true, 0, 0, 24, 24), description(description), imageName(imageName), textures(textures) {
    // The stored size starts at -1 × -1, so a first call with a normal size differs and fills the
    // quads.
    setSize(width, height);
}

void NinePatchLayer::setSize(float w, float h) {
    if (w == layerWidth && h == layerHeight) return;
    layerWidth = w;
    layerHeight = h;
    buildQuads();
}

void NinePatchLayer::buildQuads() {
    const NinePatchDescription& d = description;
    // A width of 50 with insets of 4 gives 0, 4, 46, 50. The lines stay in order only while the
    // size is at least both insets together.
    const float xs[4] = {0.0f, d.insetLeft, layerWidth - d.insetRight, layerWidth};
    const float ys[4] = {0.0f, d.insetTop, layerHeight - d.insetBottom, layerHeight};
    for (int i = 0; i < 9; ++i) {
        const int c = i % 3;
        const int r = i / 3;
        quads[i] = CachedQuad{xs[c], xs[c + 1], ys[r], ys[r + 1], 0.0f, d.u[c], d.u[c + 1], d.v[r], d.v[r + 1]};
    }
}

void NinePatchLayer::draw(Tesselator& t, float px, float py) {
    if (textures != nullptr) textures->loadAndBindTexture(imageName);
    // Nine quads of four vertices, the count when nothing is excluded.
    t.begin(36);
    t.addOffset(px, py, 0.0f);
    for (int i = 0; i < 9; ++i) {
        if ((excluded & (1 << i)) != 0) continue;
        const CachedQuad& q = quads[i];
        t.vertexUV(q.left, q.bottom, q.z, q.uLeft, q.vBottom);
        t.vertexUV(q.right, q.bottom, q.z, q.uRight, q.vBottom);
        t.vertexUV(q.right, q.top, q.z, q.uRight, q.vTop);
        t.vertexUV(q.left, q.top, q.z, q.uLeft, q.vTop);
    }
    // Offsets add up, so the opposite amount takes this one back before others use the tesselator.
    t.addOffset(-px, -py, 0.0f);
    t.draw();
}

NinePatchLayer* NinePatchLayer::exclude(int i) {
    excluded |= 1 << i;
    return this;
}

NinePatchLayer* NinePatchLayer::setExcluded(int mask) {
    // Replaces the whole mask, where exclude only adds a bit.
    excluded = mask;
    return this;
}
