// Tiles drawn as objects (inventory icons, held and carried tiles). Not
// drawn yet: these paths come with the item renderers.
#include "client/renderer/tile/TileRenderer.h"

#include <cstdio>

void TileRenderer::renderGuiTile(Tile*, int, float, float) {
    std::printf("TileRenderer::renderGuiTile - not implemented\n");
}

void TileRenderer::renderTile(Tile*, int, bool) {
    std::printf("TileRenderer::renderTile - not implemented\n");
    emitNormals = false;
}
