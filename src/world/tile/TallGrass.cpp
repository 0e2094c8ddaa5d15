/*
 * Handles a plant whose data picks grass or fern for both its placed and its carried look. Its
 * colour is asked of Tile::grass, so it follows the ground's tint. Breaking it by hand goes
 * through the base class and may give wheat seeds, while shears give the plant itself.
 */
#include "world/tile/TallGrass.h"

#include "math/Random.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

TallGrass::TallGrass(int id, const std::string& texture)
    : Bush(id, texture, Material::replaceable_plant),
      grassTexture(getTextureUVCoordinateSet("tallgrass", 0)),
      carriedGrassTexture(getTextureUVCoordinateSet("tallgrass", 3)),
      fernTexture(getTextureUVCoordinateSet("tallgrass", 2)),
      carriedFernTexture(getTextureUVCoordinateSet("tallgrass", 4)) {
    setShape(0.1f, 0, 0.1f, 0.9f, 0.8f, 0.9f);
    replaceable = true;
}

const TextureUVCoordinateSet& TallGrass::getTexture(int, int data) {
    if (data == 1) return grassTexture;
    if (data == 2) return fernTexture;
    // Data other than 1 and 2 shows the texture passed to the constructor.
    return tex;
}

const TextureUVCoordinateSet& TallGrass::getCarriedTexture(int, int data) {
    if (data == 1) return carriedGrassTexture;
    if (data == 2) return carriedFernTexture;
    return tex;
}

int TallGrass::getColor(int data) {
    // White stands in while Tile::grass is not yet set.
    return Tile::grass != nullptr ? Tile::grass->getColor(data) : 0xFFFFFF;
}

int TallGrass::getColor(LevelSource* source, int x, int y, int z) {
    return Tile::grass != nullptr ? Tile::grass->getColor(source, x, y, z) : 0xFFFFFF;
}

int TallGrass::getResource(int, Random* random) {
    // The low three bits are zero in 1 of 8 rolls.
    if ((random->genrand_int32() & 7u) == 0 && Item::seeds_wheat != nullptr) {
        return Item::seeds_wheat->id;
    }
    return -1;
}

std::string TallGrass::getDescriptionId(const ItemInstance* stack) {
    // Only aux value 1 is named grass; a null stack is named as fern.
    return stack != nullptr && stack->getAuxValue() == 1 ? "tile.tallgrass.grass"
                                                         : "tile.tallgrass.fern";
}

void TallGrass::playerDestroy(Level* level, Player* player, int x, int y, int z, int data) {
    if (level->isClientSide) return;
    ItemInstance* held = player != nullptr ? player->getSelectedItem() : nullptr;
    if (held != nullptr && Item::shears != nullptr && held->getId() == Item::shears->id) {
        // The data is kept, so a sheared fern drops as a fern. Returning here skips the base class
        // and with it the seed roll.
        popResource(level, x, y, z, ItemInstance(id, 1, data));
        return;
    }
    Tile::playerDestroy(level, player, x, y, z, data);
}
