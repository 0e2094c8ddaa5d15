#include "client/renderer/entity/EntityTileRenderer.h"

#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/tileentity/TileEntityRenderDispatcher.h"

EntityTileRenderer EntityTileRenderer::instance;

void EntityTileRenderer::render(Tile*, int, float) {
    TileEntityRenderDispatcher* dispatcher = TileEntityRenderDispatcher::getInstance();
    // Before the first frame of a level the tile-entity side has no texture
    // cache yet; the entity side's (the game's) serves for this draw.
    Textures* const own = dispatcher->textures;
    EntityRenderDispatcher* entities = EntityRenderDispatcher::existingInstance();
    if (own == nullptr && entities != nullptr) dispatcher->textures = entities->textures;
    dispatcher->render(&chest, 0.0f, 0.0f, 0.0f, 0.0f);
    dispatcher->textures = own;
}
