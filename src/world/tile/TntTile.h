#pragma once

#include "world/tile/Tile.h"

// The explosive block: lit by flint and steel, a signal, a fire or another
// explosion, it becomes a primed explosive.
class TntTile : public Tile {
public:
    TntTile(int id, const std::string& texture);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face) override;
    int getResourceCount(Random* random) override;
    void destroy(Level* level, int x, int y, int z, int data) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    void wasExploded(Level* level, int x, int y, int z) override;
    bool use(Level* level, int x, int y, int z, Player* player) override;

    TextureUVCoordinateSet sideTexture;
    TextureUVCoordinateSet topTexture;
    TextureUVCoordinateSet bottomTexture;
};
