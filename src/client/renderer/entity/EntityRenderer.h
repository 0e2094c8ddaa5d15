#pragma once

#include <string>

class AABB;
class Entity;
class EntityRenderDispatcher;
class Font;
struct LaterLayer;

// The drawing of one entity kind. Renderers hold no data of their own here;
// they share the dispatcher (one per process) for textures, font, options
// and the frame's camera.
class EntityRenderer {
public:
    virtual ~EntityRenderer() = default;

    // x, y, z: the entity's place relative to the camera; rot: its
    // interpolated yaw in degrees; a: the partial tick.
    virtual void render(Entity* e, float x, float y, float z, float rot, float a) = 0;
    // Nothing: burning entities smoke from the game renderer's tick.
    virtual void postRender(Entity* e, float x, float y, float z, float rot, float a);
    virtual void renderName(Entity* /*e*/, float /*a*/) {}

    static void init(EntityRenderDispatcher* dispatcher);
    void bindTexture(const std::string& name);
    Font* getFont();
    bool isFancy();
    // Smoke every second call, a clinging flame every tenth.
    void renderFlame(Entity* e, float x, float y, float z, float a);
    // A white untextured box at the offset, for outlines.
    void render(const AABB& box, float x, float y, float z);
    // The same six faces, with no offset, colour or texture change.
    void renderFlat(const AABB& box);

    static EntityRenderDispatcher* entityRenderDispatcher;

protected:
    // While set, an armour layer drawn after its run's mobs is being
    // prepared: bindTexture notes the texture in it and binds nothing, since
    // the run's mobs are still to be drawn with theirs.
    static LaterLayer* noting;
};
