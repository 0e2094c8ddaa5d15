#include "client/renderer/entity/EntityRenderer.h"

#include <epoxy/gl.h>

#include "client/Options.h"
#include "client/model/ModelBatch.h"
#include "client/renderer/BurningFlames.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/LaterLayer.h"
#include "client/renderer/texture/Textures.h"
#include "math/AABB.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"

EntityRenderDispatcher* EntityRenderer::entityRenderDispatcher = nullptr;
LaterLayer* EntityRenderer::noting = nullptr;

namespace {
// Shared by every burning entity and across frames: every second call
// puffs smoke, every tenth adds a flame that clings to the entity.
BurningFlames flames;

void emitBox(Tesselator& t, const AABB& b) {
    const float x0 = b.minX, y0 = b.minY, z0 = b.minZ, x1 = b.maxX, y1 = b.maxY, z1 = b.maxZ;
    const float v[24][3] = {
        {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, {x0, y0, z0}, // -z
        {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, // +z
        {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, // -y
        {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, // +y
        {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, // -x
        {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, // +x
    };
    for (const auto& p : v) t.vertex(p[0], p[1], p[2]);
}
} // namespace

void EntityRenderer::init(EntityRenderDispatcher* dispatcher) {
    entityRenderDispatcher = dispatcher;
}

void EntityRenderer::postRender(Entity*, float, float, float, float, float) {
    // Burning entities get their smoke and flames from the game renderer's
    // tick (BurningFlames), so that their number does not grow with the
    // frame rate; spawning them here as well would double them.
}

void EntityRenderer::bindTexture(const std::string& name) {
    if (entityRenderDispatcher == nullptr || entityRenderDispatcher->textures == nullptr) return;
    Textures& textures = *entityRenderDispatcher->textures;
    if (noting != nullptr) {
        noting->texture = textures.loadTextureUnbound(name, true, false);
        return;
    }
    // Parts batched with another texture are drawn with it first.
    const unsigned int id = textures.loadTexture(name, true, false);
    if (id != textures.getLastBound()) ModelBatch::flushOpen();
    textures.bind(id);
}

Font* EntityRenderer::getFont() {
    return entityRenderDispatcher != nullptr ? entityRenderDispatcher->getFont() : nullptr;
}

bool EntityRenderer::isFancy() {
    return entityRenderDispatcher != nullptr && entityRenderDispatcher->options != nullptr &&
           entityRenderDispatcher->options->fancyGraphics;
}

void EntityRenderer::renderFlame(Entity* e, float /*x*/, float /*y*/, float /*z*/, float /*a*/) {
    if (e->level != nullptr) flames.spawn(e->level, e);
}

void EntityRenderer::render(const AABB& box, float x, float y, float z) {
    glDisable(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    Tesselator& t = Tesselator::instance;
    t.begin(24);
    t.offset(x, y, z);
    emitBox(t, box);
    t.offset(0.0f, 0.0f, 0.0f);
    t.draw();
    glEnable(GL_TEXTURE_2D);
}

void EntityRenderer::renderFlat(const AABB& box) {
    Tesselator& t = Tesselator::instance;
    t.begin(24);
    emitBox(t, box);
    t.draw();
}
