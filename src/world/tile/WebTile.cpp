/*
 * Gives entities no collision box to stop them, so they can enter the cell, where entityInside
 * marks them as stuck.
 */
#include "world/tile/WebTile.h"

#include "world/entity/Entity.h"
#include "world/item/Item.h"

WebTile::WebTile(int tileId, const std::string& texture, const Material* mat)
    : Tile(tileId, texture, mat) {}

bool WebTile::isCubeShaped() { return false; }

int WebTile::getRenderShape() { return 1; }

AABB* WebTile::getAABB(Level*, int, int, int) { return nullptr; }

bool WebTile::isSolidRender() { return false; }

// Falls back to id 0 while the string item is not registered.
int WebTile::getResource(int, Random*) { return Item::string != nullptr ? Item::string->id : 0; }

int WebTile::getRenderLayer() { return 1; }

void WebTile::entityInside(Level*, int, int, int, Entity* entity) { entity->makeStuckInWeb(); }
