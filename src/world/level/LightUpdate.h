#pragma once

class Level;
class LightLayer;

// One queued box of light to recompute, corners inclusive. The light engine
// gives it its work (update, expandToContain).
class LightUpdate {
public:
    LightUpdate(const LightLayer& layer, int x0, int y0, int z0, int x1, int y1, int z1)
        : layer(&layer), x0(x0), y0(y0), z0(z0), x1(x1), y1(y1), z1(z1) {}

    const LightLayer* layer;
    int x0, y0, z0, x1, y1, z1;
};
