/*
 * Carrot crop that uses the same item as seed and as harvest and differs from its base in its
 * pictures.
 */
#include "world/tile/CarrotTile.h"

#include "world/item/Item.h"

CarrotTile::CarrotTile(int id)
    : CropTile(id, "wheat_stage_x"), growthTextures(getTextureItem("carrots_stage_x")) {}

// Four pictures for eight stages.
const TextureUVCoordinateSet& CarrotTile::getTexture(int, int data) {
    // Stages 0-1, 2-3, 4-6 and 7 give pictures 0 to 3; 6 is held back from 3.
    const int picture = data >= 7 ? 3 : (data == 6 ? 2 : (data < 0 ? 0 : data / 2));
    return growthTextures.getUV(picture);
}

Item* CarrotTile::getBaseSeed() { return Item::carrot; }

int CarrotTile::getBasePlantId() { return Item::carrot != nullptr ? Item::carrot->id : 0; }
