// What the client's network handler does with the host's entity packets:
// entities live under the host's ids and follow what the host says.
#include <cmath>
#include <cstdint>

#include "network/ClientSideGame.h"
#include "network/ClientSideNetworkHandler.h"
#include "network/IRakNetInstance.h"
#include "network/packet/AddEntityPacket.h"
#include "network/packet/AddItemEntityPacket.h"
#include "network/packet/AddMobPacket.h"
#include "network/packet/AddPaintingPacket.h"
#include "network/packet/DropItemPacket.h"
#include "network/packet/EntityEventPacket.h"
#include "network/packet/MoveEntityPacket.h"
#include "network/packet/RemoveEntityPacket.h"
#include "network/packet/RotateHeadPacket.h"
#include "network/packet/SetEntityDataPacket.h"
#include "network/packet/SetEntityLinkPacket.h"
#include "network/packet/SetEntityMotionPacket.h"
#include "network/packet/TakeItemEntityPacket.h"
#include "world/entity/EntityFactory.h"
#include "world/entity/Mob.h"
#include "world/entity/MobFactory.h"
#include "world/entity/SynchedEntityData.h"
#include "world/entity/decoration/Painting.h"
#include "world/entity/item/FallingTile.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/Player.h"
#include "world/entity/projectile/Arrow.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/level/MultiPlayerLevel.h"

namespace {
constexpr int FALLING_TILE = 66;
constexpr int ARROW = 80;
// Exactly 1/128: a packet motion of 64 becomes 0.5.
constexpr float ITEM_MOTION_SCALE = 0.0078125f;
// Just under 1/256, so a headYaw of 64 becomes about 89.999 degrees, not quite 90.
constexpr double HEAD_YAW_SCALE = 0.0039062;
constexpr int LERP_STEPS = 3;

}  // namespace

// False while there is no local player, so in that state the handlers that ask here refuse no id
// on this ground.
bool ClientSideNetworkHandler::isLocalPlayerId(int entityId) {
    Player* own = game->getLocalPlayer();
    return own != nullptr && own->entityId == entityId;
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, AddEntityPacket* packet) {
    // A new entity under this machine's player's id would take its place.
    if (level == nullptr || isLocalPlayerId(packet->entityId) || !isUsable(packet->x, packet->y, packet->z) ||
        !isUsable(packet->motionX, packet->motionY, packet->motionZ)) {
        return;
    }
    // Made before freeId runs, so a type the factory gives no entity for leaves whatever already
    // has that id in place.
    Entity* entity = EntityFactory::CreateEntity(packet->type, level);
    if (entity == nullptr) return;
    entity->entityId = packet->entityId;
    entity->setPos(packet->x, packet->y, packet->z);
    // The made entity's own type is compared as well as the packet's, since the static_cast is
    // right only for a real FallingTile.
    if (packet->type == FALLING_TILE && entity->getEntityTypeId() == FALLING_TILE) {
        auto* falling = static_cast<FallingTile*>(entity);
        // Negated wide: the lowest int has no negative of its own.
        const int64_t negated = -static_cast<int64_t>(packet->data);
        // Once negated, the data has the tile id in its low 8 bits and the tile data from bit 16
        // up: -131084 becomes 131084, which is 2 * 65536 + 12, so tile 12 with data 2.
        falling->tileId = static_cast<int>(negated & 0xFF);
        falling->tileData = static_cast<int>(negated >> 16);
    } else if (packet->type == ARROW && entity->getEntityTypeId() == ARROW) {
        // For an arrow, data is the shooter's entity id; ownerId is set only if that entity is
        // found in the level and is a mob.
        Entity* shooter = level->getEntity(packet->data);
        if (shooter != nullptr && shooter->isMob()) static_cast<Arrow*>(entity)->ownerId = shooter->entityId;
    }
    // Motion is applied only with positive data, so a falling tile sent with -131084 gets none
    // from the packet. An unusable motion still drops the packet at the top, even where it would
    // not be applied.
    if (packet->data > 0) entity->lerpMotion(packet->motionX, packet->motionY, packet->motionZ);
    // Must come before putEntity: in the other order freeId would act on the newcomer.
    freeId(packet->entityId);
    static_cast<MultiPlayerLevel*>(level)->putEntity(packet->entityId, entity);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, AddItemEntityPacket* packet) {
    if (level == nullptr || isLocalPlayerId(packet->entityId) || !isUsable(packet->x, packet->y, packet->z)) return;
    auto* item = new ItemEntity(level, packet->x, packet->y, packet->z,
                                ItemInstance(packet->itemId, packet->itemCount, packet->itemAuxValue));
    item->motionX = packet->motionX * ITEM_MOTION_SCALE;
    item->motionY = packet->motionY * ITEM_MOTION_SCALE;
    item->motionZ = packet->motionZ * ITEM_MOTION_SCALE;
    freeId(packet->entityId);
    static_cast<MultiPlayerLevel*>(level)->putEntity(packet->entityId, item);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, AddPaintingPacket* packet) {
    // Tile coordinates are cast so that they pass through the same check as the float positions of
    // the other handlers.
    if (level == nullptr || isLocalPlayerId(packet->entityId) ||
        !isUsable(static_cast<float>(packet->xTile), static_cast<float>(packet->yTile), static_cast<float>(packet->zTile))) {
        return;
    }
    auto* painting = new Painting(level, packet->xTile, packet->yTile, packet->zTile, packet->dir, packet->motive);
    freeId(packet->entityId);
    static_cast<MultiPlayerLevel*>(level)->putEntity(packet->entityId, painting);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, AddMobPacket* packet) {
    // Type 0 is refused before the factory is asked. An unusable rotation drops the whole packet
    // here, unlike in a move; the 0 only fills the check's third argument.
    if (level == nullptr || packet->type == 0 || isLocalPlayerId(packet->entityId) ||
        !isUsable(packet->x, packet->y, packet->z) || !isUsable(packet->yaw, packet->pitch, 0)) {
        return;
    }
    Mob* mob = MobFactory::CreateMob(packet->type, level);
    if (mob == nullptr) return;
    mob->entityId = packet->entityId;
    mob->moveTo(packet->x, packet->y, packet->z, packet->yaw, packet->pitch);
    // Both head fields start at the body's yaw, as no separate head angle is taken from this
    // packet.
    mob->yHeadRot = mob->yHeadRotO = packet->yaw;
    if (SynchedEntityData* data = mob->getEntityData()) data->assignValues(packet->unpack);
    freeId(packet->entityId);
    // Unlike putEntity, addEntity is given no id, so entityId has to be set on the mob beforehand.
    static_cast<MultiPlayerLevel*>(level)->addEntity(mob);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, RemoveEntityPacket* packet) {
    if (level == nullptr || isLocalPlayerId(packet->entityId)) return;
    // A player named here leaves its list too, not to stay there unseen.
    if (Entity* entity = level->getEntity(packet->entityId)) leaveLevel(entity);
}

// Only an item entity or an arrow can be taken. The inventory changes only when the taker is the
// local player; for another taker just the sound is played. The taken entity is not removed here.
void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, TakeItemEntityPacket* packet) {
    if (level == nullptr) return;
    Entity* taken = level->getEntity(packet->itemId);
    if (taken == nullptr) return;
    ItemInstance stack;
    if (taken->isItemEntity()) {
        stack = static_cast<ItemEntity*>(taken)->item;
    } else if (taken->getEntityTypeId() == ARROW) {
        stack = ItemInstance(Item::arrow);
    } else {
        return;
    }
    Player* own = game->getLocalPlayer();
    // add works on the local stack, not on the entity's item. If it returns false, what that stack
    // then holds goes out in a DropItemPacket.
    if (own != nullptr && packet->playerId == own->entityId && own->inventory != nullptr &&
        !own->inventory->add(&stack)) {
        DropItemPacket drop(packet->playerId, 0, stack);
        send(drop);
    }
    level->playSound(taken, "random.pop", 0.2f, 2.0f);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, MoveEntityPacket* packet) {
    if (level == nullptr) return;
    Entity* entity = level->getEntity(packet->entityId);
    if (entity == nullptr || !isUsable(packet->x, packet->y, packet->z)) return;
    // A missing or unusable rotation does not cancel the move: the entity's present yaw and pitch
    // are passed as the targets instead.
    const bool turn = packet->hasRot && isUsable(packet->yaw, packet->pitch, 0);
    entity->lerpTo(packet->x, packet->y, packet->z, turn ? packet->yaw : entity->yaw,
                   turn ? packet->pitch : entity->pitch, LERP_STEPS);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, RotateHeadPacket* packet) {
    if (level == nullptr) return;
    if (Mob* mob = level->getMob(packet->entityId)) {
        mob->setYHeadRot(static_cast<float>(static_cast<float>(packet->headYaw) * 360.0f * HEAD_YAW_SCALE));
    }
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, SetEntityMotionPacket* packet) {
    if (level == nullptr || !isUsable(packet->xd, packet->yd, packet->zd)) return;
    if (Entity* entity = level->getEntity(packet->entityId)) entity->lerpMotion(packet->xd, packet->yd, packet->zd);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, SetEntityDataPacket* packet) {
    if (level == nullptr) return;
    Entity* entity = level->getEntity(packet->entityId);
    if (entity == nullptr) return;
    // An entity may have no synched data, in which case the packet changes nothing.
    if (SynchedEntityData* data = entity->getEntityData()) data->assignValues(packet->unpacked);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, SetEntityLinkPacket* packet) {
    if (level == nullptr || packet->type != SetEntityLinkPacket::RIDING) return;
    Player* own = game->getLocalPlayer();
    // The local player is taken from game, not looked up in the level by id; any other rider must
    // be found there or the link is ignored.
    Entity* rider = isLocalPlayerId(packet->riderId) ? own : level->getEntity(packet->riderId);
    if (rider == nullptr) return;
    rider->ride(level->getEntity(packet->riddenId));
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, EntityEventPacket* packet) {
    if (level == nullptr) return;
    if (Entity* entity = level->getEntity(packet->entityId)) {
        // The cast narrows the event to a signed byte, -128 to 127.
        entity->handleEntityEvent(static_cast<signed char>(packet->eventId));
    }
}
