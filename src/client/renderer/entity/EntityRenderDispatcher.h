#pragma once

#include <array>
#include <memory>

class Cubeshire;
class Entity;
class EntityRenderer;
class Font;
class ItemInHandRenderer;
class Level;
class Mob;
class Options;
class Textures;

// Owns one renderer per entity renderer id and the frame's camera state the
// renderers read; draws an entity at its interpolated place. One per
// process, made on first use.
class EntityRenderDispatcher {
public:
    static constexpr int RENDERER_COUNT = 22;

    EntityRenderDispatcher();
    ~EntityRenderDispatcher();
    EntityRenderDispatcher(const EntityRenderDispatcher&) = delete;
    EntityRenderDispatcher& operator=(const EntityRenderDispatcher&) = delete;

    static EntityRenderDispatcher* getInstance();
    static void destroy();

    void prepare(Level* level, Font* font, Entity* camera, Options* options, float a);
    void render(Entity* e, float a);
    void render(Entity* e, float x, float y, float z, float rot, float a);
    // The renderer of a renderer id; null when the kind has none.
    EntityRenderer* getRenderer(int rendererId);
    // The entity's renderer; id 1 asks the entity which slot draws it.
    EntityRenderer* getRenderer(Entity* e);

    void setLevel(Level* value) { level = value; }
    void setCubeshire(Cubeshire* value) { cubeshire = value; }
    Font* getFont() { return font; }
    float distanceToSqr(float x, float y, float z) const;

    ItemInHandRenderer* itemInHandRenderer = nullptr;
    Textures* textures = nullptr;
    Level* level = nullptr;
    Cubeshire* cubeshire = nullptr;
    Entity* cameraEntity = nullptr;
    float playerRotY = 0.0f;
    float playerRotX = 0.0f;
    Options* options = nullptr;
    float xPlayer = 0.0f, yPlayer = 0.0f, zPlayer = 0.0f;
    Font* font = nullptr;

    // The frame's interpolated camera position: every entity draw is moved
    // by its negation.
    static float xOff, yOff, zOff;

private:
    // Stores the renderer in its slot (taking ownership), releasing the old.
    void assign(int rendererId, EntityRenderer* renderer);
    // Builds every kind's renderer; see the table in the .cpp.
    void buildRenderers();

    std::array<std::shared_ptr<EntityRenderer>, RENDERER_COUNT> renderers;
    static std::unique_ptr<EntityRenderDispatcher> instance;
};
