#pragma once

// The game's own registries (materials, every tile, every item, the tile
// entity names), built once per fuzzing process before the first input.
class FuzzRegistry {
public:
    static void build();
};
