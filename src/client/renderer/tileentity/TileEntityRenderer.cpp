/*
 * Gives renderers their access to the frame's textures, font and level through the dispatcher set
 * by init. Before init, the getters return null and binding does nothing, which leaves whatever
 * texture was bound before.
 */
#include "client/renderer/tileentity/TileEntityRenderer.h"

#include <algorithm>
#include <epoxy/gl.h>

#include "client/renderer/texture/Textures.h"
#include "client/renderer/tileentity/TileEntityRenderDispatcher.h"
#include "world/tile/entity/TileEntity.h"

void TileEntityRenderer::bindTexture(const std::string& name) {
    if (dispatcher != nullptr && dispatcher->textures != nullptr) dispatcher->textures->loadAndBindTexture(name);
}

Font* TileEntityRenderer::getFont() const {
    return dispatcher != nullptr ? dispatcher->getFont() : nullptr;
}

Level* TileEntityRenderer::getLevel() const {
    return dispatcher != nullptr ? dispatcher->level : nullptr;
}

void TileEntityRenderer::setupLighting(TileEntity* te, float partialTick) {
    // Never fully black, so a chest in a dark room can still be made out.
    const float b = std::min(1.0f, std::max(0.35f, te->getBrightness(partialTick)));
    glColor4f(b, b, b, 1.0f);
}
