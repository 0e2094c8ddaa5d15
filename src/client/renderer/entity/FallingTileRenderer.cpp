/*
 * Draws a falling tile as the plain tile its id names, and draws nothing when tileFor finds no
 * tile.
 */
#include "client/renderer/entity/FallingTileRenderer.h"

#include <epoxy/gl.h>

#include "client/renderer/tile/TileRenderer.h"
#include "world/entity/item/FallingTile.h"
#include "world/tile/Tile.h"

FallingTileRenderer::FallingTileRenderer() : tileRenderer(std::make_unique<TileRenderer>()) {}

// Defined here because the header only declares TileRenderer, and unique_ptr needs the whole type
// to delete it.
FallingTileRenderer::~FallingTileRenderer() = default;

Tile* FallingTileRenderer::tileFor(int tileId) {
    // Id 0 counts as no tile, and the upper bound keeps the index inside the table.
    return tileId > 0 && tileId < Tile::NUM_TILES ? Tile::tiles[tileId] : nullptr;
}

void FallingTileRenderer::render(Entity* e, float x, float y, float z, float, float) {
    auto* falling = dynamic_cast<FallingTile*>(e);
    if (falling == nullptr) return;
    Tile* tile = tileFor(falling->tileId);
    if (tile == nullptr) return;
    glPushMatrix();
    glTranslatef(x, y, z);
    bindTexture("terrain-atlas.tga");
    tileRenderer->renderTile(tile, 0, true);
    glPopMatrix();
}
