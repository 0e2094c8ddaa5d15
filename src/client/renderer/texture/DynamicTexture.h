#pragma once

// A texture whose pixels change every tick (fire, water, lava). For now it
// only counts its frames; the pixels come with the animated textures.
class DynamicTexture {
public:
    virtual ~DynamicTexture() = default;

    virtual void tick() { frame++; }

    int frame = 0;
};
