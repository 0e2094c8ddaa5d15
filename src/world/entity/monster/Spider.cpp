/*
 * Runs the spider's climbing, hunting and leaping. After each tick the host copies wall contact
 * into bit 0 of a synchronised flag byte, which onLadder() reads back. In the dark it picks the
 * nearest player without the sight test Monster makes, and checkHurtTarget() may give up, leap or
 * pass on to the ordinary melee.
 */
#include "world/entity/monster/Spider.h"

#include <cmath>

#include "world/item/Item.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"

Spider::Spider(Level* level) : Monster(level) {
    rendererId = 13;
    texture = "mob/spider.png";
    makesStepSounds = false;
    entityData.define<signed char>(DATA_FLAGS, 0);
    setSize(1.4f, 0.9f);
}

int Spider::getDeathLoot() { return Item::string != nullptr ? Item::string->id : 0; }

bool Spider::isClimbing() const { return (entityData.getByte(DATA_FLAGS) & 1) != 0; }

void Spider::setClimbing(bool value) {
    const signed char flags = entityData.getByte(DATA_FLAGS);
    const signed char next = (signed char)(value ? (flags | 1) : (flags & ~1));
    if (next != flags) entityData.set<signed char>(DATA_FLAGS, next);
}

void Spider::tick() {
    Monster::tick();
    if (level != nullptr && !level->isClientSide) setClimbing(collidedHorizontally);
}

Entity* Spider::findAttackTarget() {
    if (level == nullptr || getBrightness(1.0f) >= 0.5f) return nullptr;
    return level->getNearestPlayer(this, 16.0f);
}

void Spider::checkHurtTarget(Entity* target, float distance) {
    // In bright light one call in 100 on average drops the target; in the dark no number is drawn
    // for this.
    if (getBrightness(1.0f) > 0.5f && random.genrand_int32() % 100u == 0) {
        attackTargetId = 0;
        return;
    }
    if (distance > 2.0f && distance < 6.0f && random.genrand_int32() % 10u == 0) {
        if (onGround) {
            const float dx = target->x - x;
            const float dz = target->z - z;
            const float h = std::sqrt(dx * dx + dz * dz);
            // A target straight above or below gives no direction: the
            // spider only jumps.
            if (h > 0.0f) {
                // For dx 3 and dz 4, h is 5 and the push is 0.24 and 0.32, plus a fifth of the
                // current motion.
                motionX = dx / h * 0.5f * 0.8f + motionX * 0.2f;
                motionZ = dz / h * 0.5f * 0.8f + motionZ * 0.2f;
            }
            motionY = 0.4f;
        }
        // Airborne or not, the call ends here; Monster's melee needs a distance below 2, so no hit
        // is missed.
        return;
    }
    Monster::checkHurtTarget(target, distance);
}
