/*
 * Finds the renderer for a tile entity by its id and calls it with a position relative to the
 * camera. Call prepare before drawing a frame: it stores the textures, font, level and camera
 * position that the range test and the renderers read back through their dispatcher pointer. The
 * static offsets are separate from that camera position, and prepare does not set them.
 */
#include "client/renderer/tileentity/TileEntityRenderDispatcher.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/renderer/tileentity/ChestRenderer.h"
#include "client/renderer/tileentity/SignRenderer.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"
#include "world/tile/entity/TileEntity.h"

std::unique_ptr<TileEntityRenderDispatcher> TileEntityRenderDispatcher::instance;
float TileEntityRenderDispatcher::xOff = 0.0f;
float TileEntityRenderDispatcher::yOff = 0.0f;
float TileEntityRenderDispatcher::zOff = 0.0f;

TileEntityRenderDispatcher::TileEntityRenderDispatcher() {
    renderers[TileEntityRenderer::CHEST] = std::make_unique<ChestRenderer>();
    renderers[TileEntityRenderer::SIGN] = std::make_unique<SignRenderer>();
    // Each renderer keeps a raw pointer back to this object, which owns it, so the pointer lives
    // as long as the renderer needs it.
    for (auto& [id, renderer] : renderers) renderer->init(this);
}

TileEntityRenderDispatcher* TileEntityRenderDispatcher::getInstance() {
    if (!instance) instance = std::make_unique<TileEntityRenderDispatcher>();
    return instance.get();
}

void TileEntityRenderDispatcher::destroy() {
    // Pointers from getInstance dangle after this; the next getInstance builds a new dispatcher,
    // which needs prepare again.
    instance.reset();
}

TileEntityRenderer* TileEntityRenderDispatcher::getRenderer(int rendererId) const {
    // A find rather than operator[] keeps an unknown id, such as 0, from adding an empty entry,
    // and lets the method be const.
    auto it = renderers.find(rendererId);
    return it != renderers.end() ? it->second.get() : nullptr;
}

TileEntityRenderer* TileEntityRenderDispatcher::getRenderer(const TileEntity* te) const {
    return te != nullptr ? getRenderer(te->rendererId) : nullptr;
}

void TileEntityRenderDispatcher::setLevel(Level* newLevel) {
    // The level is stored before the renderers are told, so getLevel already gives the new one
    // inside onNewLevel.
    level = newLevel;
    for (auto& [id, renderer] : renderers) renderer->onNewLevel(newLevel);
}

void TileEntityRenderDispatcher::prepare(Level* newLevel, Textures* newTextures, Font* newFont, Entity* camera,
                                         float a) {
    if (newLevel != level) setLevel(newLevel);
    textures = newTextures;
    cameraEntity = camera;
    font = newFont;
    // Without a camera the last position and angles stay in force, and the range test goes on
    // using them.
    if (camera == nullptr) return;
    playerRotY = camera->prevYaw + (camera->yaw - camera->prevYaw) * a;
    playerRotX = camera->prevPitch + (camera->pitch - camera->prevPitch) * a;
    // Blends the last tick's position with the current one: from 10 to 12 with a = 0.25 gives
    // 10.5.
    xPlayer = camera->lastTickX + (camera->x - camera->lastTickX) * a;
    yPlayer = camera->lastTickY + (camera->y - camera->lastTickY) * a;
    zPlayer = camera->lastTickZ + (camera->z - camera->lastTickZ) * a;
}

float TileEntityRenderDispatcher::distanceToSqr(float x, float y, float z) const {
    const float dx = x - xPlayer, dy = y - yPlayer, dz = z - zPlayer;
    return dx * dx + dy * dy + dz * dz;
}

bool TileEntityRenderDispatcher::inRange(const TileEntity* te) const {
    return te->distanceToSqr(xPlayer, yPlayer, zPlayer) < MAX_DISTANCE_SQR;
}

bool TileEntityRenderDispatcher::fancy() const {
    return cubeshire != nullptr && cubeshire->options.fancyGraphics;
}

void TileEntityRenderDispatcher::render(TileEntity* te, float a) {
    // The null test must come first, because inRange dereferences te.
    if (te == nullptr || !inRange(te)) return;
    TileEntityRenderer* renderer = getRenderer(te);
    if (renderer == nullptr) return;
    const float br = level != nullptr ? level->getBrightness(te->x, te->y, te->z) : 1.0f;
    // Renderers that call setupLighting replace this colour with their own clamped one.
    glColor4f(br, br, br, 1.0f);
    renderer->render(te, float(te->x) - xOff, float(te->y) - yOff, float(te->z) - zOff, a, fancy());
}

void TileEntityRenderDispatcher::render(TileEntity* te, float x, float y, float z, float a) {
    // A null te gives a null renderer here, so it draws nothing.
    TileEntityRenderer* renderer = getRenderer(te);
    if (renderer != nullptr) renderer->render(te, x, y, z, a, fancy());
}
