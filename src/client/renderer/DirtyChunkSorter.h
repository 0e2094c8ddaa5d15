#pragma once

class Entity;
class RenderChunk;

// Rebuild order of dirty render chunks: invisible chunks first, then the
// visible ones, each group from far to near the camera (ties: higher id
// first). The level renderer rebuilds from the end of the list.
class DirtyChunkSorter {
public:
    explicit DirtyChunkSorter(const Entity* camera) : camera(camera) {}

    bool operator()(const RenderChunk* a, const RenderChunk* b) const;

    const Entity* camera;  // not owned
};
