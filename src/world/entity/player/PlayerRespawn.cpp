/*
 * Validates the shared spawn before it may be read, resets the player, centres it above the chosen
 * tile, then stands it up with full health.
 */
#include "world/entity/player/PlayerRespawn.h"

#include "world/entity/player/Player.h"
#include "world/level/Level.h"

void PlayerRespawn::resetPlayer(Level* level, Player* player) {
    if (level == nullptr || player == nullptr) return;
    level->validateSpawn();
    player->reset();
    const Pos p = player->hasRespawnPosition() ? player->getRespawnPosition() : level->getSharedSpawnPos();
    player->setPos((float)p.x + 0.5f, (float)p.y + 1.0f, (float)p.z + 0.5f);
    player->resetPos(true);
}
