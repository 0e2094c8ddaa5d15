#include "client/renderer/entity/EntityRenderDispatcher.h"

std::unique_ptr<EntityRenderDispatcher> EntityRenderDispatcher::instance;
float EntityRenderDispatcher::xOff = 0.0f;
float EntityRenderDispatcher::yOff = 0.0f;
float EntityRenderDispatcher::zOff = 0.0f;

EntityRenderDispatcher* EntityRenderDispatcher::getInstance() {
    if (!instance) instance = std::make_unique<EntityRenderDispatcher>();
    return instance.get();
}

void EntityRenderDispatcher::destroy() {
    instance.reset();
}

void EntityRenderDispatcher::prepare(Level*, Font*, Entity*, Options*, float) {}

void EntityRenderDispatcher::render(Entity*, float) {}

EntityRenderer* EntityRenderDispatcher::getRenderer(int) {
    return nullptr;
}
