#pragma once

#include <memory>

// Picks the renderer of each entity kind; one per process, made on first use.
class EntityRenderDispatcher {
public:
    static EntityRenderDispatcher* getInstance();
    static void destroy();

private:
    static std::unique_ptr<EntityRenderDispatcher> instance;
};
