#pragma once

// The tile base. For now only the registry slot that item stacks read; the
// tile subsystem grows it.
class Tile {
public:
    explicit Tile(int id);
    virtual ~Tile();

    static constexpr int NUM_TILES = 256;
    static Tile* tiles[NUM_TILES];

    const int id;
};
