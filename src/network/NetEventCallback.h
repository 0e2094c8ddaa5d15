#pragma once

#include <cstdint>

#include "util/RakNetGUID.h"

class Level;
class Player;
struct RestCallTagData;
class AddEntityPacket;
class AddItemEntityPacket;
class AddMobPacket;
class AddPaintingPacket;
class AddPlayerPacket;
class AdventureSettingsPacket;
class AnimatePacket;
class ChatPacket;
class ChunkDataPacket;
class ContainerAckPacket;
class ContainerClosePacket;
class ContainerOpenPacket;
class ContainerSetContentPacket;
class ContainerSetDataPacket;
class ContainerSetSlotPacket;
class DropItemPacket;
class EntityDataPacket;
class EntityEventPacket;
class ExplodePacket;
class HurtArmorPacket;
class InteractPacket;
class LevelEventPacket;
class LoginPacket;
class LoginStatusPacket;
class MessagePacket;
class MoveEntityPacket;
class MovePlayerPacket;
class PlaceBlockPacket;
class PlayerActionPacket;
class PlayerArmorEquipmentPacket;
class PlayerEquipmentPacket;
class PlayerInputPacket;
class ReadyPacket;
class RemoveBlockPacket;
class RemoveEntityPacket;
class RemovePlayerPacket;
class RequestChunkPacket;
class RespawnPacket;
class RotateHeadPacket;
class SendInventoryPacket;
class SetEntityDataPacket;
class SetEntityLinkPacket;
class SetEntityMotionPacket;
class SetHealthPacket;
class SetSpawnPositionPacket;
class SetTimePacket;
class StartGamePacket;
class TakeItemEntityPacket;
class TileEventPacket;
class UpdateBlockPacket;
class UseItemPacket;

// What the network session reports to the current network handler (the
// host's or a client's): connection events and every decoded packet, one
// overload per packet class. Every operation does nothing by default, so a
// handler overrides only what its side acts on and ignores the rest.
class NetEventCallback {
public:
    // The game's level is prepared and about to be played.
    virtual void levelGenerated(Level*) {}
    virtual ~NetEventCallback() = default;

    // An outgoing connection was accepted.
    virtual void onConnect(const RakNet::RakNetGUID& /*server*/) {}
    // An outgoing connection attempt failed.
    virtual void onUnableToConnect() {}
    // A peer connected to this host.
    virtual void onNewClient(const RakNet::RakNetGUID& /*peer*/) {}
    // A peer said goodbye or its connection was lost.
    virtual void onDisconnect(const RakNet::RakNetGUID& /*peer*/) {}
    // The host had no room for this machine: it is full.
    virtual void onNoFreeIncomingConnections() {}
    // Once a frame, before the frame's messages, with the session's clock
    // in milliseconds (wrapping at 32 bits): deadlines are kept here.
    virtual void onFrame(uint32_t /*nowMs*/) {}
    // On a host: whether a message from peer whose id is n + 129 may be
    // decoded. Nothing passes unless a handler says so.
    virtual bool allowIncomingPacketId(const RakNet::RakNetGUID& /*peer*/, int /*n*/) { return false; }

    // In every overload the guid is the connection that sent the packet (on
    // a client, always the host).
    virtual void handle(const RakNet::RakNetGUID&, LoginPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, ReadyPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, LoginStatusPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, SetTimePacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, MessagePacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, StartGamePacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, AddItemEntityPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, AddPaintingPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, TakeItemEntityPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, AddEntityPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, AddMobPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, AddPlayerPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, RemovePlayerPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, RemoveEntityPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, MoveEntityPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, RotateHeadPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, MovePlayerPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, PlaceBlockPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, RemoveBlockPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, UpdateBlockPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, ExplodePacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, LevelEventPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, TileEventPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, EntityEventPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, RequestChunkPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, ChunkDataPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, PlayerEquipmentPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, PlayerArmorEquipmentPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, SetEntityDataPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, SetEntityMotionPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, SetHealthPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, SetEntityLinkPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, SetSpawnPositionPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, InteractPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, UseItemPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, PlayerActionPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, HurtArmorPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, SendInventoryPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, DropItemPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, ContainerOpenPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, ContainerClosePacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, ContainerAckPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, ContainerSetDataPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, ContainerSetSlotPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, ContainerSetContentPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, ChatPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, AdventureSettingsPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, AnimatePacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, EntityDataPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, PlayerInputPacket*) {}
    virtual void handle(const RakNet::RakNetGUID&, RespawnPacket*) {}
    // Puts the player named by the packet back at the position it carries.
    void handle(Level* level, const RakNet::RakNetGUID& source, RespawnPacket* packet);

    // An online-server login was confirmed or refused.
    virtual void onPlayerVerified(const RestCallTagData&) {}
    virtual void onPlayerVerifiedFailed(const RestCallTagData&) {}

    // The first player of the level's player list controlled by guid.
    static Player* findPlayer(Level* level, const RakNet::RakNetGUID* guid);
    // The level's entity with that id when it is a player.
    static Player* findPlayer(Level* level, int entityId);
    // By id unless the id is -1 or names no player, then by guid.
    static Player* findPlayer(Level* level, int entityId, const RakNet::RakNetGUID* guid);
};
