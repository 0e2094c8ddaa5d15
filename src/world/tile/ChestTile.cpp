/*
 * Chest block that stores its facing in data and its contents in a tile entity. Placement turns
 * the placer's yaw into a face number, which the world texture lookup compares directly with the
 * face being drawn. On removal the chest is unpaired and, on the server, its contents are thrown
 * out as item entities before the base class finishes.
 */
#include "world/tile/ChestTile.h"

#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/entity/ChestTileEntity.h"

ChestTile::ChestTile(int tileId) : EntityTile(tileId, Material::wood) {
    const TextureAtlasTextureItem& item = getTextureItem("chest_inventory");
    topTexture = item.getUV(0);
    sideTexture = item.getUV(1);
    frontTexture = item.getUV(2);
    tex = sideTexture;
    setShape(0.025f, 0, 0.025f, 0.975f, 0.95f, 0.975f);
}

bool ChestTile::isCubeShaped() { return false; }

int ChestTile::getRenderShape() { return 22; }

// Without a position there is no facing to read, so face 3 serves as the front.
const TextureUVCoordinateSet& ChestTile::getTexture(int face) {
    if (face == 0 || face == 1) return topTexture;
    return face == 3 ? frontTexture : sideTexture;
}

const TextureUVCoordinateSet& ChestTile::getTexture(LevelSource* source, int x, int y, int z,
                                                    int face) {
    if (face == 0 || face == 1) return topTexture;
    return face == source->getData(x, y, z) ? frontTexture : sideTexture;
}

bool ChestTile::isSolidRender() { return false; }

int ChestTile::getTileEntityType() { return 2; }

int ChestTile::facingForYaw(float yaw) {
    static const int FRONT[4] = {2, 5, 3, 4};
    // Adding 0.5 rounds to the nearest quarter turn, and & 3 wraps the result, negatives included.
    // Yaw 90 gives floor(1.5) = 1 and face 5; yaw -90 gives floor(-0.5) = -1, which wraps to 3 and
    // face 4.
    return FRONT[Mth::floor(yaw * 4.0f / 360.0f + 0.5f) & 3];
}

int ChestTile::getPlacementDataValue(Level*, int, int, int, int, float, float, float, Mob* placer,
                                     int itemValue) {
    // The facing survives the OR unchanged when itemValue is 0; other bits would alter the number
    // that getTexture compares with a face.
    return itemValue | facingForYaw(placer != nullptr ? placer->yaw : 0.0f);
}

bool ChestTile::use(Level* level, int x, int y, int z, Player* player) {
    TileEntity* te = level->getTileEntity(x, y, z);
    // The type must be confirmed before the static_cast below. The client only reports the click
    // as handled.
    if (TileEntity::isType(te, 2) && !level->isClientSide) {
        auto* chest = static_cast<ChestTileEntity*>(te);
        if (chest->canOpen()) chest->openBy(player);
    }
    return true;
}

// Empties the stack it is given, leaving its count at 0. Pieces hold 10 to 30 items, the last one
// whatever remains: 64 may split into 25, 30 and 9. They all start at one point and part through
// their random motion.
void ChestTile::scatter(Level* level, int x, int y, int z, Random& rnd, ItemInstance* stack) {
    const float a = rnd.nextFloat(), b = rnd.nextFloat(), c = rnd.nextFloat();
    const float px = (float)x + a * 0.8f + 0.1f;
    const float py = (float)y + b * 0.8f + 0.1f;
    const float pz = (float)z + c * 0.8f + 0.1f;
    while (stack->count > 0) {
        int n = (int)(rnd.genrand_int32() % 21u) + 10;
        if (n > stack->count) n = stack->count;
        stack->count -= n;
        ItemInstance part = *stack;
        part.count = n;
        auto* e = new ItemEntity(level, px, py, pz, part);
        e->motionX = (float)rnd.nextGaussian() * 0.05f;
        e->motionY = (float)rnd.nextGaussian() * 0.05f + 0.2f;
        e->motionZ = (float)rnd.nextGaussian() * 0.05f;
        level->addEntity(e);
    }
}

void ChestTile::onRemove(Level* level, int x, int y, int z) {
    TileEntity* te = level->getTileEntity(x, y, z);
    if (TileEntity::isType(te, 2)) {
        auto* chest = static_cast<ChestTileEntity*>(te);
        // Runs on client and server alike, while the chest's tile entity is still at hand; only
        // the item drops are limited to the server.
        chest->unpair();
        if (!level->isClientSide) {
            for (int i = 0; i < chest->getContainerSize(); i++) {
                ItemInstance* stack = chest->getItem(i);
                if (stack != nullptr) scatter(level, x, y, z, random, stack);
            }
        }
    }
    EntityTile::onRemove(level, x, y, z);
}
