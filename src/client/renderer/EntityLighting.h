#pragma once

class Entity;

// The fixed-function light an entity is drawn in (and the held item with
// the player): the entity's brightness, and with lighting on, a light from
// the sun (or from above indoors, or straight down while burning) whose
// direction and colour ease towards their target, kept in the entity.
class EntityLighting {
public:
    // Returns the brightness used.
    static float setupLighting(Entity* entity, bool lit, float partialTick);
};
