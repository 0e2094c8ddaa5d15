/*
 * Gives the crop its own pictures, seed item and plant id.
 */
#include "world/tile/PotatoTile.h"

#include "world/item/Item.h"

PotatoTile::PotatoTile(int id)
    : CropTile(id, "wheat_stage_x"), growthTextures(getTextureItem("potatoes_stage_x")) {}

// Four pictures for eight stages.
const TextureUVCoordinateSet& PotatoTile::getTexture(int, int data) {
    // Stages 4, 5 and 6 share picture 2, and only 7 shows picture 3; negative data is held at
    // picture 0.
    const int picture = data >= 7 ? 3 : (data == 6 ? 2 : (data < 0 ? 0 : data / 2));
    return growthTextures.getUV(picture);
}

Item* PotatoTile::getBaseSeed() { return Item::potato; }

int PotatoTile::getBasePlantId() { return Item::potato != nullptr ? Item::potato->id : 0; }
