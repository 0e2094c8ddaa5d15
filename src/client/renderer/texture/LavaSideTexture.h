#pragma once

#include "client/renderer/texture/DynamicTexture.h"
#include "client/renderer/texture/LavaField.h"

// Flowing lava: the still automaton, its picture moved down one row every
// third tick, uploaded two by two over the flowing block of the atlas.
class LavaSideTexture : public DynamicTexture {
public:
    explicit LavaSideTexture(const TextureUVCoordinateSet& uv);

    void tick() override;
    int getTicks() const { return ticks; }
    const LavaField& getField() const { return field; }

private:
    LavaField field;
    int ticks = 0;
};
