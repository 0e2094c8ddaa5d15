#pragma once

#include <memory>

class Entity;
class EntityRenderer;
class Font;
class Level;
class Options;

// Picks the renderer of each entity kind; one per process, made on first use.
// The renderers come with the entity rendering; until then nothing is drawn
// and no kind has a renderer.
class EntityRenderDispatcher {
public:
    static EntityRenderDispatcher* getInstance();
    static void destroy();

    void prepare(Level* level, Font* font, Entity* camera, Options* options, float partialTick);
    void render(Entity* entity, float partialTick);
    // The renderer of a renderer id; null when the kind has none.
    EntityRenderer* getRenderer(int rendererId);

    // The frame's interpolated camera position: every entity draw is moved
    // by its negation.
    static float xOff, yOff, zOff;

private:
    static std::unique_ptr<EntityRenderDispatcher> instance;
};
