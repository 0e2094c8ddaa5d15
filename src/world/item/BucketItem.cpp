/*
 * Moves liquid between the level and the stack, with the aux value as the contents. useOn pours
 * when aux is set and scoops when it is 0; both ways end in the same exchange of one used bucket
 * for one with the new contents. Pouring itself is in emptyBucket, which needs no player or stack.
 */
#include "world/item/BucketItem.h"

#include "world/Facing.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {
// A tile that is not registered matches no value, so callers need no null test.
bool isId(int value, const Tile* tile) { return tile != nullptr && value == tile->id; }
} // namespace

BucketItem::BucketItem(int number) : Item(number) {
    stackedByData = true;
    maxDamage = 0;
    for (int i = 0; i < 4; i++) icons[i] = getTextureUVCoordinateSet("bucket", i);
}

int BucketItem::getMaxStackSize(const ItemInstance* stack) const {
    // A null stack counts as empty and gets the limit of 16.
    return stack != nullptr && stack->getAuxValue() != 0 ? 1 : 16;
}

const TextureUVCoordinateSet* BucketItem::getIcon(int aux, int, bool) const {
    if (isId(aux, Tile::water)) return &icons[2];
    if (isId(aux, Tile::lava)) return &icons[3];
    return aux == 1 ? &icons[1] : &icons[0];
}

std::string BucketItem::getDescriptionId(const ItemInstance* stack) const {
    const int aux = stack != nullptr ? stack->getAuxValue() : 0;
    if (isId(aux, Tile::water)) return "item.bucketWater";
    if (isId(aux, Tile::lava)) return "item.bucketLava";
    return "item.bucket";
}

bool BucketItem::isEmissive(int aux) const { return isId(aux, Tile::lava); }

bool BucketItem::useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z,
                       int face, float, float, float) {
    const int aux = stack->getAuxValue();
    const bool instabuild = player->abilities.instabuild;
    // A scoop from a stack of several needs a free slot for the filled bucket. A single bucket is
    // turned in place and can go ahead with a full inventory.
    if (player->inventory->getEmptySlotsCount() < 1 && stack->count > 1 && aux == 0 &&
        !instabuild) {
        return false;
    }
    // Stays 0 after pouring, so the exchange below hands back an empty bucket.
    int content = 0;
    if (aux != 0) {
        if (aux < 2) return false; // milk is not poured
        // The liquid goes into the cell beside the clicked face, whereas scooping takes the
        // clicked cell itself.
        Facing::step(face, x, y, z);
        if (!emptyBucket(level, aux, x, y, z)) return false;
    } else {
        const Material* m = level->getMaterial(x, y, z);
        const bool water = m == Material::water;
        // Only liquid whose data is 0 can be scooped; any other data value is refused and the tile
        // stays.
        if ((!water && m != Material::lava) || level->getData(x, y, z) != 0) return false;
        level->removeTile(x, y, z);
        // With instabuild the liquid is removed but the stack stays as it is.
        if (instabuild) return true;
        const Tile* liquid = water ? Tile::water : Tile::lava;
        if (liquid == nullptr) return true;
        content = liquid->id;
    }
    ItemInstance filled(Item::bucket, 1, content);
    // The count is compared before it drops: from 1 the stack itself becomes the new bucket, from
    // 5 it keeps 4 and the new one goes to the inventory.
    if (stack->count-- == 1) {
        *stack = filled;
    } else {
        player->inventory->add(&filled);
    }
    return true;
}

bool BucketItem::emptyBucket(Level* level, int liquid, int x, int y, int z) {
    if (liquid < 1) return false;
    // Read before the cell is overwritten, since the fizz test below needs the old tile.
    const int old = level->getTile(x, y, z);
    const Material* m = level->getMaterial(x, y, z);
    // Air and non-solid tiles are replaced; a solid one refuses the liquid.
    if (old != 0 && m != nullptr && m->isSolid()) return false;
    level->setTileAndData(x, y, z, liquid, 0, 3);
    if (isId(liquid, Tile::water) &&
        (isId(old, Tile::fire) || isId(old, Tile::lava) || isId(old, Tile::calmLava))) {
        const float r1 = level->random.nextFloat(), r2 = level->random.nextFloat();
        level->playSound((float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f, "random.fizz", 0.5f,
                         2.6f + (r1 - r2) * 0.8f);
    }
    return true;
}
