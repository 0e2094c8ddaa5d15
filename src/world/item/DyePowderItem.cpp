/*
 * Handles sixteen dyes in one item, with the aux value as index for icon and colour word. useOn
 * serves only the white dye and leaves the effect to the tile, while interactEnemy recolours sheep
 * with any dye. Names are built from the description id, so both follow the same word.
 */
#include "world/item/DyePowderItem.h"

#include <algorithm>

#include "client/I18n.h"
#include "world/entity/animal/Sheep.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

// Indexed by dye aux, so the order matters: ClothTileItem reads the same table backwards for wool.
const std::string DyePowderItem::COLOR_DESCS[16] = {
    "black", "red",    "green", "brown",     "blue",    "purple", "cyan",   "silver",
    "gray",  "pink",   "lime",  "yellow",    "lightBlue", "magenta", "orange", "white"};

namespace {
// Keeps an aux outside 0 to 15 from indexing past the icons and words: 20 is treated as 15.
int clampAux(int aux) { return std::clamp(aux, 0, 15); }
} // namespace

DyePowderItem::DyePowderItem(int number) : Item(number) {
    stackedByData = true;
    maxDamage = 0;
    for (int i = 0; i < 16; i++) icons[i] = getTextureUVCoordinateSet("dye_powder", i);
}

const TextureUVCoordinateSet* DyePowderItem::getIcon(int aux, int, bool) const {
    return &icons[clampAux(aux)];
}

std::string DyePowderItem::getDescriptionId(const ItemInstance* stack) const {
    const int aux = stack != nullptr ? stack->getAuxValue() : 0;
    return Item::getDescriptionId() + "." + COLOR_DESCS[clampAux(aux)];
}

std::string DyePowderItem::getName(const ItemInstance* stack) const {
    return I18n::get(getDescriptionId(stack) + ".name");
}

bool DyePowderItem::useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z,
                          int, float, float, float) {
    // The client stops here, so the count and the tile change only on the server side.
    if (stack->getAuxValue() != WHITE || level->isClientSide) return false;
    // Spent before the tile is looked at: bone meal is used up on any tile.
    if (player == nullptr || !player->abilities.instabuild) stack->count--;
    const int id = level->getTile(x, y, z);
    // The id is checked against the table's bounds before it is used as an index.
    Tile* tile = id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr;
    if (tile == nullptr) return false;
    return tile->onFertilized(level, x, y, z);
}

void DyePowderItem::interactEnemy(ItemInstance* stack, Mob* target, Player* player) {
    // The type id check is what makes the cast to Sheep below valid.
    if (target == nullptr || target->getEntityTypeId() != Sheep::TYPE_ID) return;
    auto* sheep = static_cast<Sheep*>(target);
    if (sheep->isSheared()) return;
    // Flips the dye value into the wool value: red dye 1 becomes wool 14, white dye 15 becomes
    // wool 0.
    const int color = ~stack->getAuxValue() & 15;
    // A sheep already of this colour, like a sheared one, costs no dye.
    if (sheep->getColor() == color) return;
    sheep->setColor(color);
    if (player != nullptr && !player->abilities.instabuild) stack->count--;
}
