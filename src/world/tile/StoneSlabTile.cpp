/*
 * Picks textures and drops for the stone slab kinds from the low three bits of the data. The mask
 * removes bit 8, the upper-half mark, so data 11 and data 3 both mean cobble. Shape and placement
 * come from SlabTile.
 */
#include "world/tile/StoneSlabTile.h"

#include "world/material/Material.h"

const std::string StoneSlabTile::SLAB_NAMES[7] = {"stone", "sand",  "wood",
                                                  "cobble", "brick", "smoothStoneBrick",
                                                  "quartz"};

StoneSlabTile::StoneSlabTile(int tileId, bool full)
    : SlabTile(tileId, "stoneSlab", full, Material::stone),
      stoneTopTexture(getTextureUVCoordinateSet("stone_slab", 0)),
      stoneSideTexture(getTextureUVCoordinateSet("stone_slab", 1)),
      sandTopTexture(getTextureUVCoordinateSet("sandstone", 3)),
      sandBottomTexture(getTextureUVCoordinateSet("sandstone", 3)),
      sandSideTexture(getTextureUVCoordinateSet("sandstone", 0)),
      woodTexture(getTextureUVCoordinateSet("planks", 0)),
      cobbleTexture(getTextureUVCoordinateSet("cobblestone", 0)),
      brickTexture(getTextureUVCoordinateSet("brick", 0)),
      stoneBrickTexture(getTextureUVCoordinateSet("stonebrick", 0)),
      quartzTexture(getTextureUVCoordinateSet("quartz_block", 0)) {}

// Without data, the tile shows kind 0.
const TextureUVCoordinateSet& StoneSlabTile::getTexture(int face) { return getTexture(face, 0); }

const TextureUVCoordinateSet& StoneSlabTile::getTexture(int face, int data) {
    const bool flat = face == 0 || face == 1;
    switch (data & 7) {
    case 0: return flat ? stoneTopTexture : stoneSideTexture;
    case 1: return face == 0 ? sandBottomTexture : face == 1 ? sandTopTexture : sandSideTexture;
    case 2: return woodTexture;
    case 3: return cobbleTexture;
    case 4: return brickTexture;
    case 5: return stoneBrickTexture;
    case 6: return quartzTexture;
    // Kind 7 has no entry in SLAB_NAMES and falls back to the stone top.
    default: return stoneTopTexture;
    }
}

int StoneSlabTile::getResource(int data, Random*) {
    // Kind 2 drops the wood half slab instead of the stone one, and getSpawnResourcesAuxValue
    // pairs it with 0; the other kinds keep their number.
    Tile* half = (data & 7) == 2 ? Tile::woodSlabHalf : Tile::stoneSlabHalf;
    return half != nullptr ? half->id : 0;
}

int StoneSlabTile::getSpawnResourcesAuxValue(int data) {
    return (data & 7) == 2 ? 0 : (data & 7);
}
