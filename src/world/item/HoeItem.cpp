/*
 * Turns grass or dirt into farmland and sometimes drops a seed from grass. Sound and wear come
 * first and happen on both sides; the tile change, the random rolls and the seed are left to the
 * side that is not the client.
 */
#include "world/item/HoeItem.h"

#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

HoeItem::HoeItem(int number, Item::Tier t) : Item(number), tier(t) {
    maxStackSize = 1;
    maxDamage = t.uses;
}

bool HoeItem::useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z,
                    int face, float, float, float) {
    const int id = level->getTile(x, y, z);
    const int above = level->getTile(x, y + 1, z);
    const bool grass = Tile::grass != nullptr && id == Tile::grass->id;
    const bool dirt = Tile::dirt != nullptr && id == Tile::dirt->id;
    // The tile must have air above it and must not be used from below.
    if (face == 0 || above != 0 || (!grass && !dirt) || Tile::farmland == nullptr) return false;

    const Tile::SoundType* sound = Tile::farmland->soundType;
    if (sound != nullptr) {
        level->playSound((float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f, sound->stepSound,
                         (sound->volume + 1.0f) * 0.5f, sound->pitch * 0.8f);
    }
    stack->hurtAndBreak(1, player);
    if (level->isClientSide) return true;
    level->setTile(x, y, z, Tile::farmland->id, 3);

    // The flag was taken before the tile became farmland, so it still tells grass from dirt here.
    if (!grass) return true;
    // Passes when the low three bits are 0, one time in 8. The later roll picks beetroot one time
    // in 15, so about one tilled grass tile in 120 gives it.
    if ((level->random.genrand_int32() & 7u) != 0) return true;
    const float r1 = level->random.nextFloat();
    const float r2 = level->random.nextFloat();
    const float r3 = level->random.nextFloat();
    Item* seed = level->random.genrand_int32() % 15u == 0 ? Item::seeds_beetroot : Item::seeds_wheat;
    if (seed == nullptr) return true;
    // The seed appears 0.15 to 0.85 across the tile and 0.75 to 1.45 above its base, around the
    // top surface.
    auto* e = new ItemEntity(level, (float)x + r1 * 0.7f + 0.15f, (float)y + r2 * 0.7f + 0.75f,
                             (float)z + r3 * 0.7f + 0.15f, ItemInstance(seed));
    e->pickupDelay = 10;
    // The level did not take the seed, so it is freed here.
    if (!level->addEntity(e)) delete e;
    return true;
}
