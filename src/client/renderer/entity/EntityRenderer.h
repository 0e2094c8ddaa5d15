#pragma once

class Entity;

// The drawing of one entity kind. The kinds come with the entity rendering;
// the frame only asks a renderer for an entity's name tag.
class EntityRenderer {
public:
    virtual ~EntityRenderer() = default;
    virtual void renderName(Entity* /*entity*/, float /*partialTick*/) {}
};
