#pragma once

#include "client/renderer/EntityLighting.h"

class ModelBatch;

// The state a mob's held item drawn after the mobs of its run is drawn in:
// the holder's light and colour, the item's texture and what it switches on
// or off. Items of equal states share a draw. Noted where the item would
// have been drawn; given to the GL when the run draws them.
struct LaterItem {
    EntityLighting::Light light;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    unsigned texture = 0;
    bool cutOut = false;   // clear pixels left out, both sides drawn
    bool twoSided = false; // lit from both sides
    bool unlit = false;    // lighting off

    bool operator==(const LaterItem& other) const;
    // Sets the state and draws what the batch holds.
    void draw(ModelBatch& batch) const;
    // Gives the GL a light under the model-view matrix it was set under.
    static void useLight(const EntityLighting::Light& light);
};
