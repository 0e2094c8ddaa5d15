/*
 * Breaks tiles at once and repeats the break while the input is held, paced by the destroyDelay
 * that both input methods share. Releasing an item goes through the base class, with the stack's
 * aux value put back afterwards.
 */
#include "client/gamemode/CreativeMode.h"

#include "client/Cubeshire.h"
#include "client/player/LocalPlayer.h"
#include "world/entity/player/Abilities.h"
#include "world/level/Level.h"

CreativeMode::CreativeMode(Cubeshire* game) : GameMode(game) {}

void CreativeMode::startDestroyBlock(int x, int y, int z, int face) {
    if (carriesBow()) return;
    creativeDestroyBlock(x, y, z, face);
    destroyDelay = REPEAT_TICKS;
}

// A start sets the delay to 10; nine held calls bring it down to 1 and the tenth breaks, so breaks
// are ten calls apart.
void CreativeMode::continueDestroyBlock(int x, int y, int z, int face) {
    // The delay counts the ticks until the next break of a held input.
    if (destroyDelay > 1) {
        --destroyDelay;
        return;
    }
    destroyDelay = REPEAT_TICKS;
    creativeDestroyBlock(x, y, z, face);
}

void CreativeMode::initAbilities(Abilities& abilities) {
    abilities.invulnerable = true;
    abilities.mayfly = true;
    abilities.instabuild = true;
}

void CreativeMode::releaseUsingItem(Player* player) {
    ItemInstance* carried = player->getCarriedItem();
    if (carried == nullptr) {
        GameMode::releaseUsingItem(player);
        return;
    }
    // A drawn bow does not wear in creative: the stack keeps its aux value.
    const Item* item = carried->item;
    const int aux = carried->getAuxValue();
    GameMode::releaseUsingItem(player);
    // The release may have emptied or replaced the stack, so it is fetched again, and the old aux
    // value goes back only onto the same kind of item.
    carried = player->getCarriedItem();
    if (carried != nullptr && carried->item == item) carried->setAuxValue(aux);
}

void CreativeMode::creativeDestroyBlock(int x, int y, int z, int face) {
    game->level->extinguishFire(x, y, z, face);
    destroyBlock(x, y, z, face);
}
