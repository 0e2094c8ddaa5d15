// What joined players do: each packet acts on the sender's own player, is
// checked against what the host knows, applied to the hosted level and, where
// the others must see it, passed on.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "math/Vec3.h"
#include "network/IRakNetInstance.h"
#include "network/LoginNames.h"
#include "network/RakPeerInterface.h"
#include "network/ServerPlayer.h"
#include "network/ServerSideGame.h"
#include "network/ServerSideNetworkHandler.h"
#include "network/TileEntityPackets.h"
#include "network/packet/AnimatePacket.h"
#include "network/packet/ChunkDataPacket.h"
#include "network/packet/ContainerClosePacket.h"
#include "network/packet/ContainerSetContentPacket.h"
#include "network/packet/ContainerSetSlotPacket.h"
#include "network/packet/DropItemPacket.h"
#include "network/packet/EntityDataPacket.h"
#include "network/packet/EntityEventPacket.h"
#include "network/packet/InteractPacket.h"
#include "network/packet/MessagePacket.h"
#include "network/packet/MovePlayerPacket.h"
#include "network/packet/PlayerActionPacket.h"
#include "network/packet/PlayerArmorEquipmentPacket.h"
#include "network/packet/PlayerEquipmentPacket.h"
#include "network/packet/PlayerInputPacket.h"
#include "network/packet/RemoveBlockPacket.h"
#include "network/packet/RequestChunkPacket.h"
#include "network/packet/RespawnPacket.h"
#include "network/packet/SetEntityLinkPacket.h"
#include "network/packet/SetHealthPacket.h"
#include "network/packet/UseItemPacket.h"
#include "world/entity/Mob.h"
#include "world/entity/player/Player.h"
#include "world/inventory/BaseContainerMenu.h"
#include "world/inventory/Container.h"
#include "world/inventory/Inventory.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/SignTileEntity.h"

namespace {
// Window ids that a slot packet can name. INVENTORY_WINDOW and ARMOR_WINDOW go straight to the
// player's own storage and armor; another id has to match the menu the player has open.
constexpr int INVENTORY_WINDOW = 0;
constexpr int ARMOR_WINDOW = 120;
constexpr int ARMOR_SLOTS = 4;
// Client inventory slots start after the nine hotbar positions.
constexpr int FIRST_STORAGE_SLOT = 9;
// As the face of a use packet, this value means that x, y and z hold an aim direction and not a
// tile.
constexpr int USE_IN_AIR = 255;
// Compared with <=, so a gap of 4 ticks is still refused and 5 is the first that passes.
constexpr int MIN_TICKS_BETWEEN_AIR_USES = 4;
// The client sends its aim as ints of 1/32768.
constexpr float AIM_SCALE = 0.000030518f;
// The count asked for when a creative player equips an item. It is meant to be too high:
// checkedStack cuts it to the item's own limit, so 200 becomes 64 for an item that stacks to 64.
constexpr int EQUIPMENT_COUNT = 200;
// The tile entity type that must be confirmed before a cast to SignTileEntity.
constexpr int SIGN = 4;
// Limits for player positions, not tiles: 128 beyond the 256 wide world on either side. A position
// past them is pulled back to the limit, while a tile outside the world is ignored.
constexpr float MIN_XZ = -128.0f, MAX_XZ = 384.0f;
constexpr float MIN_Y = -128.0f, MAX_Y = 512.0f;

// The world's tiles: 256 x 256 columns of 128. A packet that names a place
// outside them is no action at all.
constexpr int WORLD_WIDTH = 256;

// The y test includes Level::MAX_Y, the x and z tests leave out WORLD_WIDTH: x = 255 is inside, x
// = 256 is not.
bool insideWorld(int x, int y, int z) {
    return x >= 0 && x < WORLD_WIDTH && z >= 0 && z < WORLD_WIDTH && y >= 0 && y <= Level::MAX_Y;
}

// How far a player may act: the game modes' pick range, and a margin for
// the way the host's copy of a moving player trails its client.
constexpr double REACH = 5.0;
constexpr double LAG_MARGIN = 3.0;

// Compares squares, which saves the root: the limit is 5 + 3 = 8, squared 64. An offset of (4, 4,
// 5) gives 57 and is near; (5, 5, 4) gives 66 and is not.
bool near(double ax, double ay, double az, double bx, double by, double bz) {
    const double dx = ax - bx, dy = ay - by, dz = az - bz;
    constexpr double most = REACH + LAG_MARGIN;
    return dx * dx + dy * dy + dz * dz <= most * most;
}

// From where the host has the player, or from where its client last said
// it went (the host's copy glides there over a few ticks).
bool withinReach(const Mob& player, double x, double y, double z) {
    // The target lx, ly, lz counts only while steps of the glide remain; without the lSteps test,
    // a place the player was once sent to could still extend its reach.
    return near(x, y, z, player.x, player.y, player.z) ||
           (player.lSteps > 0 && near(x, y, z, player.lx, player.ly, player.lz));
}

// Measures to the middle of the tile, hence the 0.5 on each axis, so the reach is the same from
// all sides.
bool tileWithinReach(const Mob& player, int x, int y, int z) {
    return withinReach(player, x + 0.5, y + 0.5, z + 0.5);
}

// Must run before clampAxis: a value that is not a number fails both comparisons there and would
// come out unchanged.
bool finite(float a, float b, float c) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }

float clampAxis(float value, float low, float high) { return value > high ? high : value <= low ? low : value; }

// An item that is not there (air with a count among them) becomes the empty
// stack; a count is held to what the item stacks to.
ItemInstance checkedStack(const ItemInstance& item) {
    // The count is tested as well as the item, so a stack of zero or fewer also turns into the
    // empty stack. Callers can then rely on isNull alone.
    if (!item.valid || !ItemInstance::isItem(&item) || item.count <= 0) return ItemInstance();
    ItemInstance stack = item;
    // The inner max keeps the limit at one or more, so a real item never ends with a count of zero
    // here.
    stack.count = std::min(stack.count, std::max(1, stack.getMaxStackSize()));
    return stack;
}

// Checks both ways: no key outside the list, and each text line present as a string. The id and
// position keys may be missing, and their types are not looked at.
bool isSignTextTag(const CompoundTag& tag) {
    static const std::set<std::string> allowed = {"id", "x", "y", "z", "Text1", "Text2", "Text3", "Text4"};
    for (const auto& child : tag.getChildren()) {
        if (allowed.count(child.first) == 0) return false;
    }
    for (int i = 1; i <= SignTileEntity::NUM_LINES; i++) {
        if (!tag.contains("Text" + std::to_string(i), Tag::TAG_String)) return false;
    }
    return true;
}
}  // namespace

// Does nothing but log; the caller has to return by itself to stop the action.
void ServerSideNetworkHandler::refuseAction(const RakNet::RakNetGUID& guid, const Player& player, const char* what) {
    // Once per peer: a hostile client could otherwise fill the log.
    if (std::find(refusalsLogged.begin(), refusalsLogged.end(), guid) != refusalsLogged.end()) return;
    // One list serves all kinds of refusal: a peer logged for reaching too far is not logged again
    // for breaking bedrock.
    refusalsLogged.push_back(guid);
    std::printf("refused: %s (peer %llu) tried to %s\n", player.name.c_str(), static_cast<unsigned long long>(guid.g), what);
}

// Gives null without a level, so a handler that got a player from here may use level without
// testing it again.
Player* ServerSideNetworkHandler::actingPlayer(const RakNet::RakNetGUID& guid) {
    return level != nullptr ? findPlayer(level, &guid) : nullptr;
}

// For packets that name their actor. The id must be that of the connection's own player; a
// mismatch looks to the caller just like having no player.
Player* ServerSideNetworkHandler::actingPlayer(const RakNet::RakNetGUID& guid, int entityId) {
    Player* player = actingPlayer(guid);
    return player != nullptr && player->entityId == entityId ? player : nullptr;
}

// Null also when the player is of another class, since dynamic_cast yields null for that and for a
// null argument.
ServerPlayer* ServerSideNetworkHandler::actingServerPlayer(const RakNet::RakNetGUID& guid) {
    return dynamic_cast<ServerPlayer*>(actingPlayer(guid));
}

// The player test stands before the request log, so a request from a connection with no player in
// the level does not use up its one turn for that chunk.
void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, RequestChunkPacket* packet) {
    if (actingPlayer(guid) == nullptr || packet == nullptr) return;
    // Each chunk of the world once per client; nothing outside it.
    if (!servedChunks.take(guid, packet->x, packet->z)) return;
    LevelChunk* chunk = level->getChunk(packet->x, packet->z);
    if (chunk == nullptr) return;
    ChunkDataPacket data(chunk->x, chunk->z, chunk);
    sendDirect(data, guid);
    // Follows the chunk data, so the client is sent the tiles before the contents that belong to
    // them. Tile entities with no update packet are skipped.
    for (const auto& [pos, te] : chunk->getTileEntityMap()) {
        std::unique_ptr<Packet> update = TileEntityPackets::getUpdatePacket(te);
        if (update != nullptr && raknetInstance != nullptr) raknetInstance->send(guid, *update);
    }
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, MessagePacket* packet) {
    Player* player = actingPlayer(guid);
    if (player == nullptr || packet == nullptr) return;
    // A line is shown only under its sender's own name: the one the host
    // gave it, or the one its client logged in with (a numbered default
    // name still speaks as itself).
    const std::string said = LoginNames::clean(packet->source);
    // Null when no login is recorded for the connection; then the host's name for the player is
    // the one name accepted.
    const Login* login = loginOf(guid);
    if (said != player->name && (login == nullptr || said != login->ownName)) return;
    // Shown under the host's name for the player, even when the client spoke under its own, so
    // numbered players stay distinct in the chat.
    displayGameMessage(player->name, packet->message);
}

// Corrects the packet in place for a player on foot, so the position the host glides to is also
// the one relayed to the others.
void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, MovePlayerPacket* packet) {
    if (packet == nullptr) return;
    Player* player = actingPlayer(guid, packet->entityId);
    if (player == nullptr || !finite(packet->x, packet->y, packet->z) ||
        !finite(packet->xRot, packet->yRot, packet->yHeadRot)) {
        return;
    }
    if (player->isRiding()) {
        moveRider(player, packet);
    } else {
        // An x of 400 becomes 384, for example; the move is still carried out, just shortened.
        packet->x = clampAxis(packet->x, MIN_XZ, MAX_XZ);
        packet->z = clampAxis(packet->z, MIN_XZ, MAX_XZ);
        packet->y = clampAxis(packet->y, MIN_Y, MAX_Y);
        // fmod keeps the sign: 725 becomes 5 and -450 becomes -90.
        packet->yRot = std::fmod(packet->yRot, 360.0f);
        packet->xRot = std::fmod(packet->xRot, 360.0f);
        // Motion left over from before is cleared, so that it does not carry the player off while
        // lerpTo brings it to the reported place.
        player->motionX = player->motionY = player->motionZ = 0;
        player->lerpTo(packet->x, packet->y, packet->z, packet->yRot, packet->xRot, 3);
        player->setYHeadRot(packet->yHeadRot);
        player->checkInsideTiles();
    }
    relay(*packet, guid);
}

// Call only while the player is riding: mount is used at once without a null test.
void ServerSideNetworkHandler::moveRider(Player* player, MovePlayerPacket* packet) {
    // The mount decides where its rider is; only the look is the client's.
    player->mount->positionRider(false);
    // Taken after the mount has placed its rider and before the tick, which may move the player;
    // moveTo then puts it back here with the client's look.
    const float x = player->x, y = player->y, z = player->z;
    player->tick();
    player->stepUpOffset = 0;
    player->moveTo(x, y, z, packet->yRot, packet->xRot);
    player->setYHeadRot(packet->yHeadRot);
    // Asked again because the tick may have ended the ride, and mount must not be used then.
    if (player->isRiding()) player->mount->positionRider(false);
    level->tick(player);
}

// Checks come first: inside the world, within reach, not bedrock on a survival host. Only then is
// the tile replaced with air, followed by its sound and the tile's own callbacks.
void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, RemoveBlockPacket* packet) {
    if (packet == nullptr) return;
    Player* player = actingPlayer(guid, packet->entityId);
    if (player == nullptr) return;
    const int x = packet->x, y = packet->y, z = packet->z;
    if (!insideWorld(x, y, z)) return;
    // Read before setTile, as is the data below: afterwards the place holds air, and the callbacks
    // need to know what stood there.
    const int id = level->getTile(x, y, z);
    if (!tileWithinReach(*player, x, y, z)) {
        refuseAction(guid, *player, "break a tile out of reach");
        return;
    }
    if (id == Tile::unbreakable->id && game != nullptr && game->isHostSurvival()) {
        refuseAction(guid, *player, "break bedrock");
        return;
    }
    player->swing();
    const int data = level->getData(x, y, z);
    const bool changed = level->setTile(x, y, z, 0, 3);
    // Air (0) and ids outside the table give null, so breaking nothing ends at the next line,
    // after the swing.
    Tile* tile = id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr;
    if (tile == nullptr || !changed) return;
    const Tile::SoundType* sound = tile->soundType;
    if (sound != nullptr) {
        level->playSound(x + 0.5f, y + 0.5f, z + 0.5f, sound->breakSound, (sound->volume + 1.0f) * 0.5f,
                         sound->pitch * 0.8f);
    }
    // Asked only on a survival host, and only if the player can destroy this tile; the two calls
    // after it run in either mode.
    if (game != nullptr && game->isHostSurvival() && player->canDestroy(tile)) {
        tile->playerDestroy(level, player, x, y, z, data);
    }
    tile->playerWillDestroy(level, x, y, z, data, player);
    tile->destroy(level, x, y, z, data);
}

// Two separate paths: a use in the air turns x, y and z into an aim, a use on a tile takes them as
// its position. Of the packet's item, only the valid flag is looked at.
void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, UseItemPacket* packet) {
    if (packet == nullptr) return;
    Player* player = actingPlayer(guid, packet->entityId);
    if (player == nullptr || !packet->item.valid) return;
    // The player's own selected stack, where the host has the player: a
    // client's idea of its item or position counts for nothing.
    ItemInstance* selected = player->inventory->getSelected();
    if (packet->face == USE_IN_AIR) {
        // With the last use at tick 96, a use at tick 100 is dropped and one at 101 is taken. A
        // dropped use does not move lastUseItemTick, so repeated packets cannot push the wait
        // further out.
        if (player->ageTicks - player->lastUseItemTick <= MIN_TICKS_BETWEEN_AIR_USES) return;
        player->lastUseItemTick = player->ageTicks;
        const Vec3 aim(packet->x * AIM_SCALE, packet->y * AIM_SCALE, packet->z * AIM_SCALE);
        // Normalized because the ints give a length that is only roughly one; 16384 on an axis is
        // about 0.5.
        player->aimDirection = aim.normalized();
        if (game != nullptr && selected != nullptr) game->useItem(player, level, selected);
        return;
    }
    if (!insideWorld(packet->x, packet->y, packet->z)) return;
    if (!tileWithinReach(*player, packet->x, packet->y, packet->z)) {
        refuseAction(guid, *player, "use a tile out of reach");
        return;
    }
    const int id = level->getTile(packet->x, packet->y, packet->z);
    Tile* tile = id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr;
    if (tile != nullptr && tile == Tile::invisible_bedrock) return;
    // The tile goes first. If its use returns true, the click is spent and the held item is not
    // used on it.
    if (tile != nullptr && tile->use(level, packet->x, packet->y, packet->z, player)) return;
    if (game == nullptr || !finite(packet->clickX, packet->clickY, packet->clickZ)) return;
    // The click is an offset within the tile, so tile x = 10 with clickX = 0.5 is a hit at 10.5.
    const Vec3 hit(packet->x + packet->clickX, packet->y + packet->clickY, packet->z + packet->clickZ);
    game->useItemOn(player, level, selected, packet->x, packet->y, packet->z, packet->face, hit);
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, PlayerActionPacket* packet) {
    if (packet == nullptr) return;
    Player* player = actingPlayer(guid, packet->entityId);
    if (player == nullptr) return;
    if (packet->action == PlayerActionPacket::RELEASE_USE_ITEM && game != nullptr) {
        game->releaseUsingItem(player);
    } else if (packet->action == PlayerActionPacket::STOP_SLEEPING) {
        player->stopSleepInBed(true, true, true);
    }
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, PlayerInputPacket* packet) {
    ServerPlayer* player = actingServerPlayer(guid);
    if (player == nullptr || packet == nullptr) return;
    player->setPlayerInput(packet->forward, packet->strafe, packet->jumping, packet->sneaking);
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, SetHealthPacket* packet) {
    Player* player = actingPlayer(guid);
    if (player == nullptr || packet == nullptr) return;
    // A client reports fall damage as the health value minus 64, in 1..32.
    // Nothing a client sends may heal its player.
    const int v = packet->health;
    // A value of -54 is 10 points of damage; the ends -63 and -32 give 1 and 32. Other values are
    // ignored, and the reported number is never stored as the player's health.
    if (v >= -63 && v <= -32) player->hurt(nullptr, v + 64);
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, DropItemPacket* packet) {
    if (packet == nullptr) return;
    Player* player = actingPlayer(guid, packet->entityId);
    if (player == nullptr || !ItemInstance::isItem(&packet->item)) return;
    // What drops comes out of the player's own inventory; in creative the
    // palette gives without end.
    ItemInstance dropped = checkedStack(packet->item);
    if (dropped.isNull()) return;
    if (!player->abilities.instabuild) {
        // Returns how many could not be taken out. Asked for 10 with 6 in the inventory, it gives
        // 4, and 6 are dropped; with none there, nothing drops.
        const int missing = player->inventory->removeResource(dropped, true);
        dropped.count -= missing;
        if (dropped.count <= 0) return;
    }
    player->drop(&dropped, packet->randomly != 0);
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, AnimatePacket* packet) {
    Player* player = actingPlayer(guid);
    if (player == nullptr || packet == nullptr) return;
    // Overwritten rather than compared, so the others see the animation on the sender's player
    // whatever id came in.
    packet->entityId = player->entityId;
    if (packet->action == AnimatePacket::SWING) player->swing();
    relay(*packet, guid);
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, PlayerEquipmentPacket* packet) {
    if (packet == nullptr) return;
    Player* player = actingPlayer(guid, packet->entityId);
    if (player == nullptr) return;
    // Has to precede the relay, because it may rewrite the packet to an empty hand.
    applyEquipment(player, packet);
    relay(*packet, guid);
}

// Selects the slot the client names. A creative player may also choose what lies in it; otherwise
// the slot keeps what the host has there.
void ServerSideNetworkHandler::applyEquipment(Player* player, PlayerEquipmentPacket* packet) {
    Inventory& inventory = *player->inventory;
    const int slot = packet->slot;
    // A slot out of range reads and changes no slot; it ends below as an empty hand.
    const bool inRange = slot >= 0 && slot < inventory.getContainerSize();
    if (inRange && player->abilities.instabuild) {
        ItemInstance stack = checkedStack(ItemInstance(packet->itemId, EQUIPMENT_COUNT, packet->itemAux));
        inventory.replaceSlot(slot, stack.isNull() ? nullptr : &stack);
    }
    ItemInstance* held = inRange ? inventory.getItem(slot) : nullptr;
    if (held != nullptr && ItemInstance::isItem(held)) {
        // Item 0 on a filled slot means the hand was emptied: the link of the selected slot goes,
        // the item stays.
        if (packet->itemId != 0) {
            inventory.moveToSelectedSlot(slot);
            inventory.selectSlot(slot);
        } else {
            inventory.unlinkSlot(inventory.selectedSlot);
        }
        return;
    }
    // The host has nothing in that slot, so the relayed packet is made to show an empty hand.
    packet->itemId = 0;
    packet->itemAux = 0;
    inventory.unlinkSlot(inventory.selectedSlot);
}

// Passes on the look only. The host's own armor changes through the slot packet for ARMOR_WINDOW.
void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, PlayerArmorEquipmentPacket* packet) {
    if (packet == nullptr || actingPlayer(guid, packet->entityId) == nullptr) return;
    relay(*packet, guid);
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, EntityEventPacket* packet) {
    if (packet == nullptr) return;
    Player* player = actingPlayer(guid, packet->entityId);
    if (player == nullptr) return;
    // The cast makes event ids signed bytes: 255 arrives as -1.
    player->handleEntityEvent(static_cast<signed char>(packet->eventId));
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, InteractPacket* packet) {
    if (packet == nullptr) return;
    Player* player = actingPlayer(guid, packet->sourceId);
    Entity* target = player != nullptr ? level->getEntity(packet->targetId) : nullptr;
    // An unknown id and a player naming itself both end here, without a log entry or a relay.
    if (target == nullptr || target == player) return;
    if (!withinReach(*player, target->x, target->y, target->z)) {
        refuseAction(guid, *player, "reach an entity out of reach");
        return;
    }
    if (packet->action == InteractPacket::ATTACK) {
        player->swing();
        if (game != nullptr) game->attack(player, target);
    } else if (packet->action == InteractPacket::INTERACT) {
        player->swing();
        if (game != nullptr) game->interact(player, target);
    }
    relay(*packet, guid);
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, SetEntityLinkPacket* packet) {
    if (packet == nullptr) return;
    Player* player = actingPlayer(guid, packet->riderId);
    if (player == nullptr) return;
    if (packet->type == SetEntityLinkPacket::RIDING) {
        Entity* mount = level->getEntity(packet->riddenId);
        // Returns before the relay too, so the others are never told of a player riding itself.
        if (mount == player) return;
        player->ride(mount);
    }
    relay(*packet, guid);
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, RespawnPacket* packet) {
    if (packet == nullptr || actingPlayer(guid, packet->entityId) == nullptr) return;
    if (!finite(packet->x, packet->y, packet->z)) return;
    packet->x = clampAxis(packet->x, MIN_XZ, MAX_XZ);
    packet->z = clampAxis(packet->z, MIN_XZ, MAX_XZ);
    packet->y = clampAxis(packet->y, MIN_Y, MAX_Y);
    // The base class applies the respawn. It comes after the clamping, so the host and the other
    // clients work with the same position.
    NetEventCallback::handle(level, guid, packet);
    relay(*packet, guid);
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, EntityDataPacket* packet) {
    ServerPlayer* player = actingServerPlayer(guid);
    if (player == nullptr || packet == nullptr) return;
    // Only the text of the sign this player is writing on, and nothing but
    // the text; everyone else then sees what the host made of it.
    if (!player->isEditingSignAt(packet->x, packet->y, packet->z) || !isSignTextTag(packet->tag)) return;
    TileEntity* te = level->getTileEntity(packet->x, packet->y, packet->z);
    if (!TileEntity::isType(te, SIGN)) return;
    // Ends the edit only once the text has passed the checks: a rejected packet leaves the sign
    // open for writing, an accepted one cannot be followed by a second.
    player->stopEditingSign();
    auto* sign = static_cast<SignTileEntity*>(te);
    sign->onUpdatePacket(&packet->tag);
    sign->setChanged();
    // Built from the sign after the update, not from the client's tag, and relayed to all but the
    // writer.
    std::unique_ptr<Packet> update = TileEntityPackets::getUpdatePacket(sign);
    if (update != nullptr) relay(*update, guid);
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, ContainerClosePacket* packet) {
    ServerPlayer* player = actingServerPlayer(guid);
    if (player == nullptr || packet == nullptr) return;
    // Closes whatever container the player has open; the packet's contents are not consulted.
    player->doCloseContainer();
}

// The stack is checked once, before the window is chosen, so all three targets get a legal count
// or the empty stack.
void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, ContainerSetSlotPacket* packet) {
    Player* player = actingPlayer(guid);
    if (player == nullptr || packet == nullptr) return;
    const ItemInstance item = checkedStack(packet->item);
    if (packet->windowId == INVENTORY_WINDOW) {
        // Slot 0 of the packet is slot 9 of the inventory.
        setInventorySlot(player, packet->slot + FIRST_STORAGE_SLOT, item);
    } else if (packet->windowId == ARMOR_WINDOW) {
        // Armor takes the empty stack itself for an emptied slot, where the inventory and menus
        // are given null.
        if (packet->slot >= 0 && packet->slot < ARMOR_SLOTS) player->setArmor(packet->slot, &item);
    } else {
        setMenuSlot(player, packet->windowId, packet->slot, item);
    }
}

// Expects the slot already shifted by nine. The lower bound stops negative packet slots: -1 would
// be 8, one of the hotbar positions.
void ServerSideNetworkHandler::setInventorySlot(Player* player, int slot, const ItemInstance& item) {
    Inventory& inventory = *player->inventory;
    if (slot < FIRST_STORAGE_SLOT || slot >= inventory.getContainerSize()) return;
    ItemInstance copy = item;
    inventory.setItem(slot, copy.isNull() ? nullptr : &copy);
}

void ServerSideNetworkHandler::setMenuSlot(Player* player, int windowId, int slot, const ItemInstance& item) {
    BaseContainerMenu* menu = player->containerMenu;
    // The cast brings the menu's id into 0..255 before it is compared with the window. A packet
    // for a menu that is closed or was replaced under another id is dropped.
    if (menu == nullptr || static_cast<unsigned char>(menu->containerId) != windowId) return;
    // Other kinds of menu do not take slots from a client.
    if (menu->containerType != Container::TYPE_CHEST && menu->containerType != Container::TYPE_FURNACE) return;
    if (slot < 0 || slot >= static_cast<int>(menu->getItems().size())) return;
    ItemInstance copy = item;
    menu->setSlot(slot, copy.isNull() ? nullptr : &copy);
    if (menu->containerType == Container::TYPE_CHEST && game != nullptr) game->refreshScreen();
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID&, ContainerSetContentPacket*) {
    // Nothing a client does sends whole contents; the host keeps its own.
}
