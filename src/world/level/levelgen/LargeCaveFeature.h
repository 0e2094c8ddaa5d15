#pragma once

#include "world/level/levelgen/LargeFeature.h"

// Winding tunnels and round rooms carved out of rock, dirt and grass; below
// y 10 the carved cells fill with lava.
class LargeCaveFeature : public LargeFeature {
public:
    void addFeature(Level* level, int x, int z, int xOffs, int zOffs, unsigned char* blocks,
                    int size) override;
    // One tunnel, or one room when step is -1.
    void addTunnel(int xOffs, int zOffs, unsigned char* blocks, float x, float y, float z,
                   float thickness, float yRot, float xRot, int step, int dist, float yScale);
};
