#include <cmath>
#include <vector>

#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/dimension/Dimension.h"
#include "world/tile/BedTile.h"
#include "world/tile/Tile.h"

// Lying down in a bed, getting up again and the respawn position the bed
// leaves behind.

namespace {

// Where a sleeper lies inside the bed tile, by the bed's direction.
constexpr float BED_OFFS_X[4] = {0.5f, 0.1f, 0.5f, 0.9f};
constexpr float BED_OFFS_Z[4] = {0.9f, 0.5f, 0.1f, 0.5f};
constexpr int MONSTER_BASE_TYPE = 1;

bool meets(const AABB& a, const AABB& b) {
    return a.maxX > b.minX && a.minX < b.maxX && a.maxY > b.minY && a.minY < b.maxY && a.maxZ > b.minZ &&
           a.minZ < b.maxZ;
}

} // namespace

int Player::startSleepInBed(int bx, int by, int bz) {
    // A client takes the host's word: the checks run only on the host.
    if (level != nullptr && !level->isClientSide) {
        if (sleeping || !isAlive()) return 4;
        // Measured from the bed's corner, not its centre.
        if (std::abs(x - (float)bx) > 3.0f || std::abs(y - (float)by) > 4.0f || std::abs(z - (float)bz) > 3.0f) {
            return 3;
        }
        if (level->dimension != nullptr && level->dimension->isNaturalDimension()) return 1;
        if (level->isDay()) return 2;
        // The level answers by whole chunks; only monsters inside the box
        // around the bed count.
        const AABB around((float)bx - 8.0f, (float)by - 5.0f, (float)bz - 8.0f, (float)bx + 8.0f, (float)by + 5.0f,
                          (float)bz + 8.0f);
        std::vector<Entity*> monsters;
        level->getEntitiesOfClass(MONSTER_BASE_TYPE, around, monsters);
        for (Entity* e : monsters) {
            if (!e->removed && meets(e->box, around)) return 5;
        }
    }

    setSize(0.2f, 0.2f);
    positionHeight = SLEEPING_HEIGHT;
    if (level != nullptr && level->hasChunkAt(bx, by, bz)) {
        const int direction = level->getData(bx, by, bz) & 3;
        setBedOffset(direction);
        setPos((float)bx + BED_OFFS_X[direction], (float)by + 0.9375f, (float)bz + BED_OFFS_Z[direction]);
    } else {
        setPos((float)bx + 0.5f, (float)by + 0.0625f, (float)bz + 0.5f);
    }

    bedPosition = Pos(bx, by, bz);
    motionX = motionY = motionZ = 0;
    sleeping = true;
    sleepTimer = 0;
    if (level != nullptr && !level->isClientSide) level->updateSleepingPlayerList();
    setSynchedBedPosition(bedPosition);
    setPlayerFlag(PLAYER_SLEEP_FLAG, true);
    return 0;
}

void Player::stopSleepInBed(bool resetTimer, bool updateSleepers, bool) {
    if (!sleeping) return;
    const float feet = y - positionHeight;
    setSize(0.6f, 1.8f);
    positionHeight = 1.62f;

    // The respawn position is always taken from the bed, whatever the caller
    // asked: it is where the player got up.
    Pos standUp = bedPosition;
    if (checkBed()) {
        BedTile::setOccupied(level, bedPosition.x, bedPosition.y, bedPosition.z, false);
        Pos found;
        if (BedTile::findStandUpPosition(level, bedPosition.x, bedPosition.y, bedPosition.z, 0, found)) {
            standUp = found;
        }
        setPos((float)standUp.x + 0.5f, (float)standUp.y + positionHeight + 0.1f, (float)standUp.z + 0.5f);
    } else {
        // No bed to get out of: the player stays where it lay, its feet
        // where they were rather than sunk into the floor by the taller box.
        setPos(x, feet + positionHeight, z);
    }
    sleeping = false;
    if (level != nullptr && !level->isClientSide && updateSleepers) level->updateSleepingPlayerList();
    sleepTimer = resetTimer ? 0 : MAX_SLEEP_TIMER;

    Pos respawn = bedPosition;
    Pos found;
    if (level != nullptr &&
        BedTile::findStandUpPosition(level, bedPosition.x, bedPosition.y, bedPosition.z, 0, found)) {
        respawn = found;
    }
    setRespawnPosition(respawn);
    setPlayerFlag(PLAYER_SLEEP_FLAG, false);
    allPlayersSleeping = false;
}

void Player::setAllPlayersSleeping() {
    sleepTimer = 0;
    allPlayersSleeping = true;
}

bool Player::checkBed() {
    return level != nullptr && Tile::bed != nullptr &&
           level->getTile(bedPosition.x, bedPosition.y, bedPosition.z) == Tile::bed->id;
}

float Player::getSleepRotation() {
    if (!sleeping || level == nullptr) return 0.0f;
    switch (level->getData(bedPosition.x, bedPosition.y, bedPosition.z) & 3) {
    case 0: return 90.0f;
    case 1: return 0.0f;
    case 2: return 270.0f;
    default: return 180.0f;
    }
}

void Player::setBedOffset(int direction) {
    bedOffsetX = bedOffsetY = bedOffsetZ = 0;
    switch (direction & 3) {
    case 0: bedOffsetZ = -1.8f; break;
    case 1: bedOffsetX = 1.8f; break;
    case 2: bedOffsetZ = 1.8f; break;
    default: bedOffsetX = -1.8f; break;
    }
}

void Player::setRespawnPosition(const Pos& position) {
    respawnPosition = position;
    respawnPositionSet = position.y >= 0;
}
