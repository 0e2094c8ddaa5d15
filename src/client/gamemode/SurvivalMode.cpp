/*
 * Digs a tile by adding its progress on every held tick until it reaches 1, then breaks it, wears
 * the tool and yields the drops. The position of the tile being dug and the inherited progress,
 * tick and delay counters carry the state from one call to the next, and stopDestroyBlock clears
 * progress and delay when the input ends.
 */
#include "client/gamemode/SurvivalMode.h"

#include "client/Cubeshire.h"
#include "client/player/LocalPlayer.h"
#include "world/entity/player/Abilities.h"
#include "world/inventory/Inventory.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

namespace {
// Digging plays a step sound on the first tick on a tile, then every fourth.
constexpr int STEP_SOUND_TICKS = 4;
// Ticks of rest after a tile broke before the next one starts.
constexpr int DELAY_AFTER_BREAK = 5;
}  // namespace

SurvivalMode::SurvivalMode(Cubeshire* game) : GameMode(game) {}

void SurvivalMode::startDestroyBlock(int x, int y, int z, int face) {
    if (carriesBow()) return;
    Tile* tile = tileAt(x, y, z);
    if (tile == nullptr) return;
    // The tile's attack hook runs only when no digging is under way. A tile that gains a full 1.0
    // in one tick breaks right here, without waiting for the held input.
    if (destroyProgress == 0.0f) tile->attack(game->level, x, y, z, game->player);
    if (tile->getDestroyProgress(game->player) >= 1.0f) destroyBlock(x, y, z, face);
}

bool SurvivalMode::destroyBlock(int x, int y, int z, int face) {
    Level* level = game->level;
    // Id and data are read before the base class clears the tile; afterwards the position holds
    // air, and both the tool and the drops need the old values.
    const int id = level->getTile(x, y, z);
    const int data = level->getData(x, y, z);
    Tile* tile = id > 0 ? Tile::tiles[id] : nullptr;
    const bool changed = GameMode::destroyBlock(x, y, z, face);
    LocalPlayer* player = game->player;
    if (player == nullptr) return changed;
    // Whether the tool may harvest is decided before it wears.
    const bool mayHarvest = tile != nullptr && player->canDestroy(tile);
    ItemInstance* selected = player->getSelectedItem();
    if (selected != nullptr) {
        selected->mineBlock(id, x, y, z, player);
        // A tool used up by this break leaves its slot empty.
        if (selected->count <= 0) player->inventory->clearSlot(player->inventory->selectedSlot);
    }
    if (changed && mayHarvest) tile->playerDestroy(level, player, x, y, z, data);
    return changed;
}

// The first call on a tile only records it. At 0.25 per tick the next four calls dig, the fourth
// breaks it, and five calls of rest follow.
void SurvivalMode::continueDestroyBlock(int x, int y, int z, int face) {
    if (destroyDelay > 0) {
        --destroyDelay;
        return;
    }
    if (x != xDestroyBlock || y != yDestroyBlock || z != zDestroyBlock) {
        // A new tile under the cross-hair starts from nothing.
        xDestroyBlock = x;
        yDestroyBlock = y;
        zDestroyBlock = z;
        destroyProgress = 0;
        oDestroyProgress = 0;
        destroyTicks = 0;
        return;
    }
    Tile* tile = tileAt(x, y, z);
    if (tile == nullptr) return;
    destroyProgress += tile->getDestroyProgress(game->player);
    if (destroyTicks++ % STEP_SOUND_TICKS == 0) playTileSound(tile, false, x, y, z);
    if (destroyProgress >= 1.0f) {
        destroyBlock(x, y, z, face);
        destroyTicks = 0;
        destroyDelay = DELAY_AFTER_BREAK;
        destroyProgress = 0;
        oDestroyProgress = 0;
    }
}

// The tile's position is kept, so pressing again on the same tile digs without the recording call.
void SurvivalMode::stopDestroyBlock() {
    destroyProgress = 0;
    destroyDelay = 0;
}

void SurvivalMode::initAbilities(Abilities& abilities) {
    abilities.invulnerable = false;
    abilities.flying = false;
    abilities.mayfly = false;
    abilities.instabuild = false;
}
