#pragma once

class Entity;

// A render chunk of the level renderer. For now only what the rebuild order
// reads; world rendering grows it.
class RenderChunk {
public:
    RenderChunk(int id, float centreX, float centreY, float centreZ);

    // Squared distance from the entity's position to the chunk's centre.
    float distanceToSqr(const Entity* e) const;

    bool visible = false;
    int id;
    float centreX, centreY, centreZ;
};
