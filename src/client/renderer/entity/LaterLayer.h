#pragma once

#include "client/renderer/EntityLighting.h"

class ModelBatch;

// The state a layer over a mob (an armour layer such as a spider's eyes, or
// a held item) drawn after the mobs of its run is drawn in: the mob's light,
// the colour and texture the layer was given and what it switches on or
// off. Layers of equal states share a draw. Noted where the layer would
// have been drawn; given to the GL when the run draws them.
struct LaterLayer {
    EntityLighting::Light light;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    unsigned texture = 0;
    unsigned enable = 0;   // a capability on around it (an armour layer's blending), or 0
    bool glow = false;     // lit by full white ambient light
    bool cutOut = false;   // clear pixels left out, both sides drawn
    bool twoSided = false; // lit from both sides
    bool unlit = false;    // lighting off

    bool operator==(const LaterLayer& other) const;
    // Sets the state and draws what the batch holds.
    void draw(ModelBatch& batch) const;
    // Gives the GL a light under the model-view matrix it was set under.
    static void useLight(const EntityLighting::Light& light);
};
