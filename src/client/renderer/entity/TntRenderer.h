#pragma once

#include "client/renderer/entity/EntityRenderer.h"
#include "client/renderer/tile/TileRenderer.h"

// Lit TNT: the block swells over its last ten ticks and alternates every
// five ticks of its fuse between its texture and a white flash.
class TntRenderer : public EntityRenderer {
public:
    TntRenderer() = default;

    void render(Entity* e, float x, float y, float z, float rot, float a) override;

    // Ticks left, counting the partial tick.
    static float ticksLeft(int fuse, float a) { return static_cast<float>(fuse) - a + 1.0f; }
    // 1 until ten ticks are left, then up to 1.3, fastest at the end.
    static float scale(int fuse, float a);
    static float alpha(int fuse, float a);
    // True while the block shows its texture; the flash shows otherwise.
    static bool textured(int fuse) { return (fuse / 5) % 2 != 0; }

private:
    TileRenderer tileRenderer;
};
