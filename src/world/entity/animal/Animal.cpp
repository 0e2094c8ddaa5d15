/*
 * Feeding an adult of age 0 sets inLove, which aiStep counts down while giving off hearts; being
 * hurt or having another age clears it. canMate reads the same counter on both animals, and it is
 * saved with the animal.
 */
#include "world/entity/animal/Animal.h"

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

Animal::Animal(Level* level) : AgableMob(level) {}

bool Animal::isFood(const ItemInstance* item) {
    return item != nullptr && Item::wheat != nullptr && item->getId() == Item::wheat->id;
}

float Animal::getWalkTargetValue(int x, int y, int z) {
    if (level == nullptr) return 0.0f;
    // Standing on grass scores 10 whatever the light. Elsewhere a brightness of 0.3 scores -0.2,
    // so darker spots are disliked.
    if (Tile::grass != nullptr && level->getTile(x, y - 1, z) == Tile::grass->id) return 10.0f;
    return level->getBrightness(x, y, z) - 0.5f;
}

bool Animal::canSpawn() {
    if (level == nullptr) return false;
    const int tx = Mth::floor(x), ty = Mth::floor(box.minY), tz = Mth::floor(z);
    if (Tile::grass == nullptr || level->getTile(tx, ty - 1, tz) != Tile::grass->id) return false;
    // The light must be at least 9, on top of the grass below and the base class's own rules.
    if (level->getRawBrightness(tx, ty, tz) <= 8) return false;
    return PathfinderMob::canSpawn();
}

void Animal::addHeart(Entity* at, Random& random) {
    if (at->level == nullptr) return;
    const float gx = random.nextGaussian() * 0.02f;
    const float gy = random.nextGaussian() * 0.02f;
    const float gz = random.nextGaussian() * 0.02f;
    // Spreads over one boxWidth to either side: with a width of 0.9, a draw of 0.25 lands 0.45
    // below x.
    const float px = at->x + random.nextFloat() * at->boxWidth * 2.0f - at->boxWidth;
    const float py = at->y + 0.5f + random.nextFloat() * at->boxHeight;
    const float pz = at->z + random.nextFloat() * at->boxWidth * 2.0f - at->boxWidth;
    at->level->addParticle(ParticleType(HEART_PARTICLE), px, py, pz, gx, gy, gz, 0);
}

bool Animal::interactWithPlayer(Player* player) {
    ItemInstance* stack = player != nullptr ? player->getSelectedItem() : nullptr;
    // A nonzero age refuses the food, as aiStep would clear the love on its next run anyway.
    if (stack == nullptr || !isFood(stack) || isBaby() || getAge() != 0) {
        return Entity::interactWithPlayer(player);
    }
    if (!player->abilities.instabuild) stack->count--;
    // Feeding an animal already in love uses another item and sets the full time again.
    inLove = LOVE_TICKS;
    setAttackTarget(nullptr);
    for (int i = 0; i < 7; i++) addHeart(this, random);
    return true;
}

bool Animal::hurt(Entity* source, int damage) {
    fleeTicks = 60;
    setAttackTarget(nullptr);
    // Cleared before the base class handles the damage, so even a hit it rejects ends the love.
    inLove = 0;
    return AgableMob::hurt(source, damage);
}

void Animal::aiStep() {
    AgableMob::aiStep();
    if (getAge() != 0) {
        inLove = 0;
        return;
    }
    if (inLove > 0) {
        inLove--;
        // From 600 the first heart comes on the 8th step, at 592, then one every 16 steps down to
        // 0.
        if (inLove % 16 == 0) addHeart(this, random);
    }
}

bool Animal::canMate(const Animal* other) const {
    // The type check comes before the love check, and an animal never pairs with itself.
    return other != nullptr && other != this && other->getEntityTypeId() == getEntityTypeId() &&
           isInLove() && other->isInLove();
}

void Animal::readAdditionalSaveData(CompoundTag* tag) {
    AgableMob::readAdditionalSaveData(tag);
    inLove = tag->getInt("InLove");
}

void Animal::addAdditonalSaveData(CompoundTag* tag) {
    AgableMob::addAdditonalSaveData(tag);
    tag->putInt("InLove", inLove);
}
