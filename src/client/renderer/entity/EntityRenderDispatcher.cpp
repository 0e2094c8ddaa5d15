#include "client/renderer/entity/EntityRenderDispatcher.h"

std::unique_ptr<EntityRenderDispatcher> EntityRenderDispatcher::instance;

EntityRenderDispatcher* EntityRenderDispatcher::getInstance() {
    if (!instance) instance = std::make_unique<EntityRenderDispatcher>();
    return instance.get();
}

void EntityRenderDispatcher::destroy() {
    instance.reset();
}
