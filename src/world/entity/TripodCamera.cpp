/*
 * Runs a placed camera from set-down to removal. The constructor copies the owner's id and view,
 * interactWithPlayer arms the countdown, and tick settles the camera and plays out the timed
 * steps. The owner is looked up by id when the picture is due, so no pointer outlives the player.
 */
#include "world/entity/TripodCamera.h"

#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/ParticleType.h"

namespace {
constexpr ParticleType SMOKE = ParticleType(3);
constexpr ParticleType EXPLODE = ParticleType(4);
} // namespace

TripodCamera::TripodCamera(Level* lvl, Player* owner, float px, float py, float pz) : Mob(lvl) {
    rendererId = RENDERER_ID;
    blocksBuilding = true;
    if (owner != nullptr) {
        ownerId = owner->entityId;
        yaw = prevYaw = owner->yaw;
        pitch = prevPitch = owner->pitch;
    }
    setSize(1.0f, 1.5f);
    // Reads boxHeight, so the size must be set first; a height of 1.5 gives 0.5.
    positionHeight = boxHeight * 0.5f - 0.25f;
    setPos(px, py, pz);
    prevX = lastTickX = px;
    prevY = lastTickY = py;
    prevZ = lastTickZ = pz;
}

Player* TripodCamera::getOwner() const {
    if (level == nullptr || ownerId < 0) return nullptr;
    Entity* e = level->getEntity(ownerId);
    // A player that left is unlinked at the next entity pass; until then it
    // is only marked removed.
    if (e == nullptr || e->removed || !e->isPlayer()) return nullptr;
    return static_cast<Player*>(e);
}

// Whoever uses it only arms it; the picture is still of the owner.
bool TripodCamera::interactWithPlayer(Player*) {
    triggered = true;
    return true;
}

void TripodCamera::tick() {
    prevX = x;
    prevY = y;
    prevZ = z;
    fallAndSettle();
    if (!triggered || level == nullptr) return;
    // From 80, the first armed tick gives 79. Smoke rises from 79 to 9, the picture comes at 8, 7
    // to 1 pass quietly and 0 removes the camera.
    countdown--;
    if (countdown == 0) {
        remove();
    } else if (countdown == PICTURE_AT) {
        // No picture when its subject has left the level.
        if (Player* owner = getOwner()) level->takePicture(this, owner);
        for (float dy : {0.6f, 0.8f, 1.0f}) level->addParticle(EXPLODE, x, y + dy, z, 0, 0, 0, 0);
    } else if (countdown > PICTURE_AT) {
        level->addParticle(SMOKE, x, y + 1.0f, z, 0, 0, 0, 0);
    }
}
