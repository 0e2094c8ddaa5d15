/*
 * Fills the global registries on the first call and returns at once on later ones, so each target
 * or fixture can call it freely.
 */
#include "support/FuzzRegistry.h"

#include <memory>

#include "math/Mth.h"
#include "world/item/Item.h"
#include "world/material/Material.h"
#include "world/support/TestAtlas.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

void FuzzRegistry::build() {
    static bool built = false;
    if (built) return;
    built = true;
    Mth::init();
    Material::initMaterials();
    // Pictures play no part in reading; the atlases only have to exist.
    static const testworld::TestAtlas terrain({"stone", "planks", "chest_inventory", "furnace"});
    // Static like the terrain atlas, so both stay alive after build() returns.
    static const testworld::TestAtlas items({"bucket", "dye_powder", "spawn_egg"});
    Tile::initTiles(terrain.atlas);
    Item::initItems(items.atlas);
    TileEntity::initTileEntities();
}
