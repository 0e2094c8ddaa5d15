#pragma once

#include "world/tile/StoneTile.h"

// Obsidian and its glowing variant, which shows red dust; both drop plain
// obsidian.
class ObsidianTile : public StoneTile {
public:
    ObsidianTile(int id, const std::string& texture, bool glowing);

    void animateTick(Level* level, int x, int y, int z, Random* random) override;
    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;

    // Red dust just outside every face not covered by a solid-blocking tile.
    static void poofParticles(Level* level, int x, int y, int z);

    unsigned char glowing;
};
