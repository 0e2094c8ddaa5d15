#pragma once

#include "util/Color4.h"

class Level;

// The sky's colour over a column, as Level::getSkyColor gives it, for the
// entities drawn every frame: the biome under a column never changes for a
// level's seed, and a biome's sky is one colour at one sun angle, so the
// biome noise runs once a column and the colour once a biome and sun angle,
// not once an entity and frame. Drawing thread only. GL-free.
class SkyColumnColours {
public:
    static Color4 over(Level* level, int x, int z, float partialTick);
};
