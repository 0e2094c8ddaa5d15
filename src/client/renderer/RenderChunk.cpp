#include "client/renderer/RenderChunk.h"

#include "world/entity/Entity.h"

RenderChunk::RenderChunk(int chunkId, float cx, float cy, float cz)
    : id(chunkId), centreX(cx), centreY(cy), centreZ(cz) {}

float RenderChunk::distanceToSqr(const Entity* e) const {
    const float dx = e->x - centreX;
    const float dy = e->y - centreY;
    const float dz = e->z - centreZ;
    return dx * dx + dy * dy + dz * dz;
}
