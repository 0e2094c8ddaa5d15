/*
 * Beetroot crop whose picture and drops both follow the growth stage in data; spawnResources does
 * nothing on the client or below stage 2.
 */
#include "world/tile/BeetrootTile.h"

#include "world/entity/item/ItemEntity.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

BeetrootTile::BeetrootTile(int id)
    : CropTile(id, "wheat_stage_x"), growthTextures(getTextureItem("beetroot_stage_x")) {}

const TextureUVCoordinateSet& BeetrootTile::getTexture(int, int data) {
    // Stages 0-1, 2-3, 4-6 and 7 show pictures 0 to 3. Stage 6 needs its own case because 6 / 2
    // would already give the last picture.
    const int picture = data >= 7 ? 3 : (data == 6 ? 2 : (data < 0 ? 0 : data / 2));
    return growthTextures.getUV(picture);
}

Item* BeetrootTile::getBaseSeed() { return Item::seeds_beetroot; }

int BeetrootTile::getBasePlantId() { return Item::beetroot != nullptr ? Item::beetroot->id : 0; }

void BeetrootTile::spawnResources(Level* level, int x, int y, int z, int data, float) {
    if (level->isClientSide || data < 2) return;
    if (data < 7) {
        spawnItem(level, x, y, z, ItemInstance(Item::seeds_beetroot, 1, 0));
        return;
    }
    // Both numbers are drawn before spawnItem takes more from the same generator. With r1 = 5 and
    // r2 = 4 the drops are 5 % 3 = 2 seeds and 1 + 0 = 1 beetroot.
    const unsigned r1 = level->random.genrand_int32();
    const unsigned r2 = level->random.genrand_int32();
    for (unsigned i = 0; i < r1 % 3u; i++) spawnItem(level, x, y, z, ItemInstance(Item::seeds_beetroot, 1, 0));
    for (unsigned i = 0; i < 1u + (r2 & 1u); i++) spawnItem(level, x, y, z, ItemInstance(Item::beetroot, 1, 0));
}

void BeetrootTile::spawnItem(Level* level, int x, int y, int z, const ItemInstance& stack) {
    // Each offset ends up between 0.15 and 0.85, which keeps the item's position inside the cell.
    const float a = level->random.nextFloat();
    const float b = level->random.nextFloat();
    const float c = level->random.nextFloat();
    auto* e = new ItemEntity(level, (float)x + (float)(a * 0.7 + 0.15), (float)y + (float)(b * 0.7 + 0.15),
                             (float)z + (float)(c * 0.7 + 0.15), stack);
    e->pickupDelay = 10;
    level->addEntity(e);
}
