/*
 * Simulates a dropped stack and hands it to a player who touches it. tick runs gravity, the lava
 * bounce, the push out of solid tiles, the move and then friction, in that order, so both
 * corrections change the motion before it is used. Damage from any source drains the same small
 * health pool, and age counts up to lifeTime; either can end the entity, as can a successful
 * pickup.
 */
#include "world/entity/item/ItemEntity.h"

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

ItemEntity::ItemEntity(Level* lvl) : Entity(lvl), bobPhase(Mth::random() * 2.0f * 3.1416f) {
    initSize();
}

ItemEntity::ItemEntity(Level* lvl, float px, float py, float pz, const ItemInstance& stack)
    : Entity(lvl), item(stack), bobPhase(Mth::random() * 2.0f * 3.1416f) {
    initSize();
    setPos(px, py, pz);
    yaw = Mth::random() * 360.0f;
    motionY = 0.2f;
    makesStepSounds = false;
    motionX = Mth::random() * 0.2f - 0.1f;
    motionZ = Mth::random() * 0.2f - 0.1f;
}

void ItemEntity::initSize() {
    setSize(0.25f, 0.25f);
    positionHeight = boxHeight * 0.5f;
    rendererId = 4;
}

void ItemEntity::tick() {
    Entity::tick();
    if (pickupDelay > 0) pickupDelay--;
    prevX = x;
    prevY = y;
    prevZ = z;
    motionY -= 0.04f;
    if (level != nullptr && level->getMaterial(Mth::floor(x), Mth::floor(y), Mth::floor(z)) ==
                                Material::lava) {
        // Drawing into named values fixes the order of the random calls, which C++ leaves open
        // inside one expression. The differences give a sideways kick between -0.2 and 0.2,
        // centred on zero.
        const float r1 = sharedRandom().nextFloat(), r2 = sharedRandom().nextFloat();
        const float r3 = sharedRandom().nextFloat(), r4 = sharedRandom().nextFloat();
        const float r5 = sharedRandom().nextFloat();
        motionY = 0.2f;
        motionX = (r1 - r2) * 0.2f;
        motionZ = (r3 - r4) * 0.2f;
        level->playSound(this, "random.fizz", 0.4f, 2.0f + r5 * 0.4f);
    }
    checkInTile(x, y, z);
    move(motionX, motionY, motionZ);

    float friction = 0.98f;
    if (onGround && level != nullptr) {
        // 0.588 is 0.6 * 0.98, the fallback when the tile underneath has no usable entry. The
        // lookup uses the bottom of the box, so a stack resting at height 64.0 reads the tile at
        // 63.
        friction = 0.588f;
        const int t = level->getTile(Mth::floor(x), Mth::floor(box.minY) - 1, Mth::floor(z));
        if (t > 0 && t < Tile::NUM_TILES && Tile::tiles[t] != nullptr) {
            friction = Tile::tiles[t]->friction * 0.98f;
        }
    }
    motionX *= friction;
    motionY *= 0.98f;
    motionZ *= friction;
    if (onGround) motionY *= -0.5f;

    age++;
    if (age >= lifeTime) remove();
}

bool ItemEntity::checkInTile(float px, float py, float pz) {
    if (level == nullptr) return false;
    const int tx = Mth::floor(px), ty = Mth::floor(py), tz = Mth::floor(pz);
    auto solidAt = [this](int ax, int ay, int az) {
        const int id = level->getTile(ax, ay, az);
        return id > 0 && id < Tile::NUM_TILES && Tile::solid[id];
    };
    if (!solidAt(tx, ty, tz)) return false;
    // Distances to the six faces, within the tile. At x = 10.2 the -x face is 0.2 away and the +x
    // face 0.8; if -x is open and no other open face is nearer, motionX becomes a random value
    // from -0.3 to -0.1. One axis is overwritten, and a stack enclosed on all six sides keeps its
    // motion.
    const float fx = px - (float)tx, fy = py - (float)ty, fz = pz - (float)tz;
    // -x, +x, -y, +y, -z, +z: a later face must be strictly nearer to win.
    const int offsets[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    const float distances[6] = {fx, 1.0f - fx, fy, 1.0f - fy, fz, 1.0f - fz};
    int face = -1;
    float best = 9999.0f;
    for (int i = 0; i < 6; i++) {
        if (solidAt(tx + offsets[i][0], ty + offsets[i][1], tz + offsets[i][2])) continue;
        if (distances[i] < best) {
            best = distances[i];
            face = i;
        }
    }
    if (face < 0) return false;
    const float speed = sharedRandom().nextFloat() * 0.2f + 0.1f;
    // Odd entries in the offset table point the positive way, so the low bit of the index gives
    // the sign.
    const float signed_ = (face & 1) != 0 ? speed : -speed;
    if (face < 2) motionX = signed_;
    else if (face < 4) motionY = signed_;
    else motionZ = signed_;
    return false;
}

bool ItemEntity::isInWater() {
    if (level == nullptr || Material::water == nullptr) return false;
    return level->checkAndHandleWater(box, Material::water, this);
}

void ItemEntity::playerTouch(Player* player) {
    if (level == nullptr || level->isClientSide || pickupDelay > 0 || player == nullptr ||
        !player->isAlive() || player->inventory == nullptr) {
        return;
    }
    // The count is read before add, which gets a pointer to the live stack and may change it; take
    // needs the amount from before.
    const int count = item.count;
    if (!player->inventory->add(&item)) return;
    const float r1 = sharedRandom().nextFloat(), r2 = sharedRandom().nextFloat();
    level->playSound(this, "random.pop", 0.3f, ((r1 - r2) * 0.7f + 1.0f) * 2.0f);
    player->take(this, count);
    remove();
}

bool ItemEntity::hurt(Entity*, int damage) {
    // The damage stays in health between calls, so hits of 2, 2 and 1 use up the initial 5. The
    // source is ignored, which is why burn can pass null.
    markHurt();
    health -= damage;
    if (health <= 0) remove();
    return false;
}

void ItemEntity::burn(int damage) { hurt(nullptr, damage); }

void ItemEntity::addAdditonalSaveData(CompoundTag* tag) {
    tag->putShort("Health", (short)health);
    tag->putShort("Age", (short)age);
    auto saved = std::make_unique<CompoundTag>("Item");
    item.save(saved.get());
    tag->put("Item", std::move(saved));
}

void ItemEntity::readAdditionalSaveData(CompoundTag* tag) {
    health = tag->getShort("Health");
    age = tag->getShort("Age");
    // Loading starts from a blank stack, so nothing of the previous item remains if the compound
    // lacks a value.
    item = ItemInstance();
    item.load(tag->getCompound("Item"));
}

bool ItemEntity::hasValidItem() const { return !item.isNull() && item.getId() > 0 && item.count > 0; }
