#pragma once

#include <memory>

#include "client/renderer/entity/EntityRenderer.h"

class Tile;
class TileRenderer;

// Falling sand and gravel, drawn as their tile with data 0 and no turn.
class FallingTileRenderer : public EntityRenderer {
public:
    FallingTileRenderer();
    ~FallingTileRenderer() override;

    void render(Entity* e, float x, float y, float z, float rot, float a) override;

    // The tile drawn for an id, or null when no tile has that id.
    static Tile* tileFor(int tileId);

private:
    std::unique_ptr<TileRenderer> tileRenderer;
};
