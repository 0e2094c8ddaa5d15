// What the client's network handler does with the host's player packets.
// This machine's player is changed only by the packets meant for it
// (health, armour damage, spawn point); the others leave it alone.
#include <cmath>
#include <cstdio>

#include "network/ClientSideGame.h"
#include "network/ClientSideNetworkHandler.h"
#include "network/RakPeerInterface.h"
#include "network/packet/AddPlayerPacket.h"
#include "network/packet/AnimatePacket.h"
#include "network/packet/HurtArmorPacket.h"
#include "network/packet/InteractPacket.h"
#include "network/packet/MovePlayerPacket.h"
#include "network/packet/PlayerArmorEquipmentPacket.h"
#include "network/packet/PlayerEquipmentPacket.h"
#include "network/packet/RemovePlayerPacket.h"
#include "network/packet/RespawnPacket.h"
#include "network/packet/SetHealthPacket.h"
#include "network/packet/SetSpawnPositionPacket.h"
#include "math/Pos.h"
#include "world/entity/SynchedEntityData.h"
#include "world/entity/player/Player.h"
#include "world/entity/player/RemotePlayer.h"
#include "world/inventory/Inventory.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/level/MultiPlayerLevel.h"
#include "world/level/storage/LevelData.h"

namespace {
constexpr int JOINED_MESSAGE_TICKS = 200;
constexpr int EQUIPMENT_COUNT = 63;
constexpr int ARMOR_SLOTS = 4;
constexpr int ARMOR_ITEM_BASE = 256;
// Passed to lerpTo so that a move is spread over steps instead of jumping.
constexpr int LERP_STEPS = 3;


// Shows what a remote player holds: the item goes into the fixed held-item slot, replacing what
// was there, and that slot is then selected. Item id 0 means an empty hand and clears the slot;
// the selection still follows, so that the empty hand shows.
void holdInSlot9(Player* player, int itemId, int aux, int count) {
    if (player->inventory == nullptr) return;
    if (itemId != 0) {
        ItemInstance held(itemId, count, aux);
        player->inventory->setItem(RemotePlayer::HELD_ITEM_SLOT, &held);
    } else {
        player->inventory->clearSlot(RemotePlayer::HELD_ITEM_SLOT);
    }
    player->inventory->moveToSelectedSlot(RemotePlayer::HELD_ITEM_SLOT);
}
}  // namespace

// Another machine's player by the host's id; never this machine's.
Player* ClientSideNetworkHandler::findRemotePlayer(int entityId) {
    Player* player = findPlayer(level, entityId);
    // Callers get null both for an unknown id and for this machine's player. Those that must tell
    // the two apart call findPlayer first.
    if (player == nullptr || player == game->getLocalPlayer()) return nullptr;
    // Ownership is a second test beside the pointer: a player carrying this machine's GUID is
    // refused even when getLocalPlayer returns null or another object.
    if (peer != nullptr && player->owner == peer->GetMyGUID()) return nullptr;
    return player;
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, AddPlayerPacket* packet) {
    // Everything is checked before freeId runs, so a refused packet does not cost an existing
    // entity its place. The 0 merely fills isUsable's third argument, since there are only two
    // angles.
    if (level == nullptr || isLocalPlayerId(packet->entityId) || !isUsable(packet->x, packet->y, packet->z) ||
        !isUsable(packet->yaw, packet->pitch, 0)) {
        return;
    }
    // The host may announce this machine's player under an id not known here as its own; the owner
    // still gives it away.
    if (peer != nullptr && packet->owner == peer->GetMyGUID()) return;
    // Two entities must not share an id, or later packets could reach the wrong one.
    freeId(packet->entityId);
    auto* player = new RemotePlayer(level, game->isCreativeMode());
    game->initAbilities(player->abilities);
    // Set before addEntity, so the level meets the player under the host's id and not a locally
    // given one.
    player->entityId = packet->entityId;
    // The cast relies on createLevel building a MultiPlayerLevel; an override of createLevel has
    // to return one as well.
    static_cast<MultiPlayerLevel*>(level)->addEntity(player);
    player->moveTo(packet->x, packet->y, packet->z, packet->yaw, packet->pitch);
    player->name = packet->name;
    player->owner = packet->owner;
    if (SynchedEntityData* data = player->getEntityData()) data->assignValues(packet->unpack);
    holdInSlot9(player, packet->itemId, packet->itemAuxValue, 1);
    game->addMessage("server", packet->name + " joined the game", JOINED_MESSAGE_TICKS);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, RemovePlayerPacket* packet) {
    if (level == nullptr) return;
    // The lookup gets the owner as well as the id.
    Player* player = findPlayer(level, packet->entityId, &packet->owner);
    // This machine's player stays: only leaving the game takes it away.
    if (player == nullptr || player == game->getLocalPlayer()) return;
    // Goes through leaveLevel and not straight to removeEntity, so that the player is also marked
    // as having left the game.
    leaveLevel(player);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, MovePlayerPacket* packet) {
    if (level == nullptr || !isUsable(packet->x, packet->y, packet->z) ||
        !isUsable(packet->xRot, packet->yRot, packet->yHeadRot)) {
        return;
    }
    Mob* mob = level->getMob(packet->entityId);
    if (mob == nullptr) return;
    // lerpTo takes the turn around y first and the one around x second, the reverse of the order
    // in the check above.
    mob->lerpTo(packet->x, packet->y, packet->z, packet->yRot, packet->xRot, LERP_STEPS);
    mob->setYHeadRot(packet->yHeadRot);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, PlayerEquipmentPacket* packet) {
    // An unknown id is dropped silently here. After this, a null from findRemotePlayer can only
    // mean this machine's own player, which is what the message reports.
    if (level == nullptr || findPlayer(level, packet->entityId) == nullptr) return;
    Player* player = findRemotePlayer(packet->entityId);
    if (player == nullptr) {
        std::printf("Attempted to modify local player's inventory\n");
        return;
    }
    holdInSlot9(player, packet->itemId, packet->itemAux, EQUIPMENT_COUNT);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, PlayerArmorEquipmentPacket* packet) {
    if (level == nullptr || findPlayer(level, packet->entityId) == nullptr) return;
    Player* player = findRemotePlayer(packet->entityId);
    if (player == nullptr) {
        std::printf("Attempted to modify local player's armor visually\n");
        return;
    }
    for (int i = 0; i < ARMOR_SLOTS; ++i) {
        // Read as signed whatever the packet's element type is: a byte of 255 becomes -1 and means
        // that the slot is empty.
        const auto piece = static_cast<signed char>(packet->armor[i]);
        if (piece < 0) {
            player->setArmor(i, nullptr);
        } else {
            // Armour travels as an offset from ARMOR_ITEM_BASE so that it fits in a byte: 42
            // stands for item 256 + 42 = 298. The signed reading leaves 0 to 127 for pieces.
            ItemInstance armor(piece + ARMOR_ITEM_BASE, 1, 0);
            player->setArmor(i, &armor);
        }
    }
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, AnimatePacket* packet) {
    if (level == nullptr) return;
    // This machine already showed its own swing.
    if (packet->action == AnimatePacket::SWING && isLocalPlayerId(packet->entityId)) return;
    Player* player = findPlayer(level, packet->entityId);
    if (player == nullptr) return;
    if (packet->action == AnimatePacket::SWING) {
        player->swing();
    } else if (packet->action == AnimatePacket::WAKE_UP) {
        player->stopSleepInBed(false, false, false);
    }
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, InteractPacket* packet) {
    if (level == nullptr) return;
    Player* source = findPlayer(level, packet->sourceId);
    Entity* target = level->getEntity(packet->targetId);
    // The source has to be a player, while the target may be any entity. Either may have left the
    // level before the packet came in, and then nothing happens.
    if (source == nullptr || target == nullptr) return;
    if (packet->action == InteractPacket::ATTACK) {
        game->attack(source, target);
    } else if (packet->action == InteractPacket::INTERACT) {
        game->interact(source, target);
    }
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID& source, RespawnPacket* packet) {
    if (level == nullptr || !isUsable(packet->x, packet->y, packet->z)) return;
    // The base class does the respawn itself; this override adds the level and the position check
    // in front of it.
    NetEventCallback::handle(level, source, packet);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, SetHealthPacket* packet) {
    // The packet's health is applied without looking at any entity id: it is meant for this
    // machine's player, and is dropped while there is none.
    if (game->getLocalPlayer() != nullptr) game->hurtLocalPlayerTo(packet->health);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, HurtArmorPacket* packet) {
    if (Player* own = game->getLocalPlayer()) own->hurtArmor(packet->damage);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, SetSpawnPositionPacket* packet) {
    Player* own = game->getLocalPlayer();
    // The range check stands before both writes, so the player's respawn point and the level's
    // spawn change together or not at all.
    if (own == nullptr || level == nullptr || !level->inRange(packet->x, packet->y, packet->z)) return;
    own->setRespawnPosition(Pos(packet->x, packet->y, packet->z));
    level->getLevelData()->setSpawn(packet->x, packet->y, packet->z);
}
