/*
 * Draws an item's icon as a half-size quad turned to the camera, building its mesh on the first
 * draw and reusing it until it goes missing.
 */
#include "client/renderer/entity/ItemSpriteRenderer.h"

#include <epoxy/gl.h>

#include "client/renderer/ItemRenderer.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/LazyMesh.h"
#include "client/renderer/texture/TextureUVCoordinateSet.h"
#include "world/item/Item.h"

ItemSpriteRenderer::ItemSpriteRenderer(Item* item) : item(item), platform(AppPlatform::_singleton) {
    if (platform != nullptr) platform->addListener(this, 1.0f);
}

ItemSpriteRenderer::~ItemSpriteRenderer() {
    // The pointer is used only while it is still the current platform, so one that has been
    // replaced or cleared is not called.
    if (platform != nullptr && AppPlatform::_singleton == platform) platform->removeListener(this);
}

void ItemSpriteRenderer::render(Entity*, float x, float y, float z, float, float) {
    if (item == nullptr) return;
    if (meshMissing(mesh)) {
        const TextureUVCoordinateSet* uv = item->getIcon(0, 0, false);
        // With no icon nothing is built, and the next draw tries again.
        if (uv == nullptr) return;
        textureName = item->atlasName;
        Tesselator& t = Tesselator::instance;
        t.begin(4);
        t.normal(0.0f, 0.0f, 1.0f);
        ItemRenderer::spriteQuad(t, *uv);
        mesh = t.end();
    }
    glEnable(GL_ALPHA_TEST);
    glPushMatrix();
    glTranslatef(x, y, z);
    glScalef(0.5f, 0.5f, 0.5f);
    bindTexture(textureName);
    // Face the camera.
    const EntityRenderDispatcher* d = entityRenderDispatcher;
    // Yaw is undone before pitch; without a dispatcher both angles count as 0.
    glRotatef(180.0f - (d != nullptr ? d->playerRotY : 0.0f), 0.0f, 1.0f, 0.0f);
    glRotatef(-(d != nullptr ? d->playerRotX : 0.0f), 1.0f, 0.0f, 0.0f);
    mesh.render();
    glPopMatrix();
    glDisable(GL_ALPHA_TEST);
}
