#pragma once

class Entity;

// The fixed-function light an entity is drawn in (and the held item with
// the player): the entity's brightness, and with lighting on, a light from
// the sun (or from above indoors, or straight down while burning) whose
// direction and colour ease towards their target, kept in the entity.
class EntityLighting {
public:
    // Returns the brightness used. An open model batch is drawn first when
    // the light or colour set differs from the last one set here, so the
    // parts it holds keep the light they were given.
    static float setupLighting(Entity* entity, bool lit, float partialTick);

    // What setupLighting gives the GL.
    struct Light {
        bool lit = false;
        float colour[4] = {0, 0, 0, 0};
        float position[4] = {0, 0, 0, 0};
        float view[16] = {}; // the model-view matrix the position is set under
        float diffuse[4] = {0, 0, 0, 0};
        float ambient[4] = {0, 0, 0, 0};
        bool operator==(const Light& other) const;
    };
    // setupLighting's light and brightness, its direction and colour eased
    // a step as setupLighting eases them, not given to the GL.
    static float ease(Entity* entity, bool lit, float partialTick, Light& light);
    // The light last given to the GL.
    static const Light& lastLight() { return lastSet; }
    // Gives the GL a light again (one an entity was drawn in), under the
    // model-view matrix now in force.
    static void apply(const Light& light);

private:
    static Light lastSet;
};
