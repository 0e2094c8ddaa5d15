#pragma once

#include <string>

class ItemInstance;

// The tile base. For now only the registry slot that item stacks read; the
// tile subsystem grows it.
class Tile {
public:
    explicit Tile(int id);
    virtual ~Tile();

    static constexpr int NUM_TILES = 256;
    static Tile* tiles[NUM_TILES];

    // The localisation key stem, "tile." followed by the tile's name.
    virtual std::string getDescriptionId() const { return descriptionId; }
    virtual std::string getDescriptionId(const ItemInstance* stack) const;
    Tile* setDescriptionId(const std::string& name);

    static const std::string TILE_DESCRIPTION_PREFIX;

    // Tiles that the description of a stack treats by themselves; set by the
    // tile registry.
    static Tile* cloth;
    static Tile* fenceGate;
    static Tile* stoneSlabHalf;

    const int id;
    std::string descriptionId;
};
