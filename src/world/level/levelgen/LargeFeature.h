#pragma once

#include "math/Random.h"

class ChunkSource;
class Level;

// A carver over one chunk's raw block array: structures that start in any
// chunk within `radius` chunks may reach into it.
class LargeFeature {
public:
    LargeFeature();
    virtual ~LargeFeature();

    // Carves everything that starts within `radius` chunks of (xOffs, zOffs)
    // and reaches into that chunk. `source` and `size` are carried along.
    virtual void apply(ChunkSource* source, Level* level, int xOffs, int zOffs, unsigned char* blocks,
                       int size);
    // Carves what starts in chunk (x, z) into chunk (xOffs, zOffs).
    virtual void addFeature(Level* level, int x, int z, int xOffs, int zOffs, unsigned char* blocks,
                            int size) = 0;

    int radius = 8;
    Random random;
};
