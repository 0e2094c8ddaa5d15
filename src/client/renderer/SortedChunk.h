#pragma once

#include <vector>

class RenderChunk;

// A visible chunk of the frame keyed by its squared distance from the camera
// to its centre, the vertical counted double.
struct SortedChunk {
    float key;
    int slot; // grid index: equal keys keep grid order
    RenderChunk* chunk;
    bool operator<(const SortedChunk& o) const { return key != o.key ? key < o.key : slot < o.slot; }
};

// Nearest first; the vectors keep their storage from frame to frame.
using ChunkMap = std::vector<SortedChunk>;
