/*
 * Carries out the local player's actions on the level: breaking tiles, using items and attacking,
 * with the matching packet sent when the game is online. The mode subclasses build on destroyBlock
 * and releaseUsingItem and share the helpers for tile lookup, the bow rule and tile sounds.
 * Destroy progress is written by the subclasses, copied once per tick and interpolated per frame
 * for the crack drawing.
 */
#include "client/gamemode/GameMode.h"

#include "client/Cubeshire.h"
#include "client/Options.h"
#include "client/renderer/LevelRenderer.h"
#include "client/player/LocalPlayer.h"
#include "math/Vec3.h"
#include "network/packet/PlayerActionPacket.h"
#include "network/packet/RemoveBlockPacket.h"
#include "network/packet/UseItemPacket.h"
#include "world/entity/player/Abilities.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {
// A broken tile buzzes this long when the option asks for it.
constexpr int DESTROY_VIBRATION_MS = 24;
// Items used in the air carry the aim as 32768ths.
constexpr float AIM_SCALE = 32768.0f;
}  // namespace

GameMode::GameMode(Cubeshire* game) : game(game) {}

void GameMode::startDestroyBlock(int x, int y, int z, int face) {
    if (carriesBow()) return;
    destroyBlock(x, y, z, face);
}

// Answers false, with no sound and no packet, when there is no tile, the level's rules forbid it
// or setTile changes nothing. Subclasses rely on the answer to decide about drops.
bool GameMode::destroyBlock(int x, int y, int z, int face) {
    (void)face;
    Level* level = game->level;
    Tile* tile = tileAt(x, y, z);
    if (tile == nullptr) return false;
    // A level may allow breaking only leaves and plants.
    if (level->adventureSettings.leavesAndPlantsOnly && tile != Tile::leaves &&
        tile->material != Material::plant) {
        return false;
    }
    if (game->particleEngine) game->particleEngine->destroy(x, y, z);
    // The data value must be read before setTile replaces the tile with air, because the destroy
    // hook further down still needs it.
    const int data = level->getData(x, y, z);
    tile->playerWillDestroy(level, x, y, z, data, game->player);
    if (!level->setTile(x, y, z, 0, 3)) return false;
    playTileSound(tile, true, x, y, z);
    tile->destroy(level, x, y, z, data);
    if (game->options.getBooleanValue(&Options::Option::DESTROY_VIBRATION) && game->platform() != nullptr) {
        game->platform()->vibrate(DESTROY_VIBRATION_MS);
    }
    if (game->isOnline() && game->raknetInstance) {
        RemoveBlockPacket packet(game->player != nullptr ? game->player->entityId : 0, x, y, z);
        game->raknetInstance->send(packet);
    }
    return true;
}

// Keeps the progress of the previous tick, so that render can blend from it to the current one.
void GameMode::tick() { oDestroyProgress = destroyProgress; }

// With 0.25 last tick, 0.5 now and alpha 0.5, the cracks show 0.375. A progress of 0 shows nothing
// at once instead of fading out from the old value.
void GameMode::render(float alpha) {
    shownDestroyProgress =
        destroyProgress > 0 ? oDestroyProgress + (destroyProgress - oDestroyProgress) * alpha : 0.0f;
    // The level renderer draws the cracks of this frame from it.
    if (game->levelRenderer) game->levelRenderer->destroyProgress = shownDestroyProgress;
}

// True when the use had an effect on the stack: another stack came back, or the count differs. The
// count is noted first because use may change the same object in place.
bool GameMode::useItem(Player* player, Level* level, ItemInstance* item) {
    if (item == nullptr) return false;
    const int countBefore = item->count;
    ItemInstance* result = item->use(level, player);
    if (level->isClientSide && game->raknetInstance) {
        // The aim is sent as whole numbers, so a component of 0.5 travels as 16384.
        const Vec3& aim = player->aimDirection;
        UseItemPacket packet(player->entityId, static_cast<int>(aim.x * AIM_SCALE),
                             static_cast<int>(aim.y * AIM_SCALE), static_cast<int>(aim.z * AIM_SCALE),
                             UseItemPacket::NO_FACE, item->getId(), item->getAuxValue());
        game->raknetInstance->send(packet);
    }
    return result != item || item->count != countBefore;
}

// The item argument is ignored; the stack selected in the player's inventory is what gets used.
// The tile has the first say, and the item is tried only when the tile does not take the use.
bool GameMode::useItemOn(Player* player, Level* level, ItemInstance*, int x, int y, int z, int face,
                         const Vec3& hit) {
    // The hit point becomes an offset from the tile's corner: a hit at x 10.25 on tile 10 gives
    // 0.25.
    const float clickX = hit.x - static_cast<float>(x);
    const float clickY = hit.y - static_cast<float>(y);
    const float clickZ = hit.z - static_cast<float>(z);
    ItemInstance* selected = player->inventory->getSelected();
    // Sent before the local outcome is known, so the other side hears of the click even when
    // nothing happens here.
    if (level->isClientSide && game->raknetInstance) {
        UseItemPacket packet(player, x, y, z, face, clickX, clickY, clickZ, selected);
        game->raknetInstance->send(packet);
    }
    const int id = level->getTile(x, y, z);
    if (Tile::invisible_bedrock != nullptr && id == Tile::invisible_bedrock->id) return false;
    if (id > 0 && Tile::tiles[id] != nullptr && Tile::tiles[id]->use(level, x, y, z, player)) return true;
    if (selected == nullptr) return false;
    if (isCreativeType()) {
        // Placing in creative costs nothing.
        const int aux = selected->getAuxValue();
        const int count = selected->count;
        const bool used = selected->useOn(player, level, x, y, z, face, clickX, clickY, clickZ);
        selected->setAuxValue(aux);
        selected->count = count;
        return used;
    }
    return selected->useOn(player, level, x, y, z, face, clickX, clickY, clickZ);
}

LocalPlayer* GameMode::createPlayer(Level* level) {
    // The world has a single dimension.
    return new LocalPlayer(game, level, game->user.get(), 0, isCreativeType());
}

void GameMode::initPlayer(Player* player) { initAbilities(player->abilities); }

void GameMode::interact(Player* player, Entity* entity) { player->interact(entity); }

// The level's rules can shield players and mobs separately; a forbidden attack is dropped
// silently.
void GameMode::attack(Player* player, Entity* entity) {
    const AdventureSettings& rules = player->level->adventureSettings;
    if (rules.noPlayerAttack && entity->isPlayer()) return;
    if (rules.noMobAttack && entity->isMob()) return;
    player->attack(entity);
}

// The packet goes out first, then the player lets go locally; CreativeMode wraps this call to keep
// the aux value.
void GameMode::releaseUsingItem(Player* player) {
    if (player->level != nullptr && player->level->isClientSide && game->raknetInstance) {
        PlayerActionPacket packet(player->entityId, 0, 0, 0, 0, PlayerActionPacket::RELEASE_USE_ITEM);
        game->raknetInstance->send(packet);
    }
    player->releaseUsingItem();
}

Tile* GameMode::tileAt(int x, int y, int z) const {
    const int id = game->level->getTile(x, y, z);
    return id > 0 ? Tile::tiles[id] : nullptr;
}

bool GameMode::carriesBow() const {
    if (game->player == nullptr) return false;
    ItemInstance* carried = game->player->getCarriedItem();
    return carried != nullptr && carried->item == Item::bow;
}

// Plays at the middle of the tile. With a sound volume of 1, breaking comes out at 1.0 and digging
// at 0.25. Tiles without a sound type stay silent.
void GameMode::playTileSound(Tile* tile, bool breaking, int x, int y, int z) {
    if (!game->soundEngine || tile->soundType == nullptr) return;
    const Tile::SoundType& sound = *tile->soundType;
    // Breaking is louder and higher than the dull steps of digging.
    const float volume = (sound.volume + 1.0f) * (breaking ? 0.5f : 0.125f);
    const float pitch = sound.pitch * (breaking ? 0.8f : 0.5f);
    game->soundEngine->play(breaking ? sound.breakSound : sound.stepSound, static_cast<float>(x) + 0.5f,
                            static_cast<float>(y) + 0.5f, static_cast<float>(z) + 0.5f, volume, pitch);
}
