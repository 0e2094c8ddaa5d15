#pragma once

#include <memory>
#include <string>
#include <vector>

#include "network/ChunkRequestLog.h"
#include "network/NetEventCallback.h"
#include "network/SessionBroadcaster.h"
#include "world/level/LevelListener.h"

class IRakNetInstance;
class ItemInstance;
class Level;
class Packet;
class ServerPlayer;
class ServerSideGame;
class RestRequestJob;

namespace RakNet {
class RakPeerInterface;
}  // namespace RakNet

// The host's side of LAN play. It admits peers and builds a server player
// for each, sends a newcomer everything it needs to show the world, applies
// what peers do to the hosted level (the host decides), serves chunks, and
// as a listener of the level turns its changes into packets.
//
// Every packet acts on the sender's player: the level player whose owner is
// the connection that sent it. A packet that names another actor, carries
// a slot outside its container or a position that is not a number is
// ignored and not passed on.
//
// Packets leave in three ways: directly to one client (high priority,
// reliable ordered, channel 0), relayed to every connection but one (the
// packet's own priority and reliability), and to all clients through the
// network session.
class ServerSideNetworkHandler : public NetEventCallback, public LevelListener {
public:
    // The login statuses the host answers with.
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_CLIENT_OUTDATED = 1;
    static constexpr int STATUS_SERVER_OUTDATED = 2;
    static constexpr int STATUS_VERIFICATION_FAILED = 3;
    static constexpr int STATUS_VERIFIED_PLAYER_MISSING = 4;
    static constexpr int STATUS_NAME_TAKEN = 5;
    static constexpr int STATUS_INVALID_NAME = 6;
    // The players the host takes besides its own, as many as the game hosts
    // connections for.
    static constexpr int MAX_JOINED_PLAYERS = 4;
    // A connection must log in within LOGIN_DEADLINE_MS of connecting, and
    // have its world ready (its first Ready) within READY_DEADLINE_MS of
    // its login, or it is closed: idle connections cannot keep players out.
    // Building the joined world takes a busy machine a while.
    static constexpr uint32_t LOGIN_DEADLINE_MS = 5000;
    static constexpr uint32_t READY_DEADLINE_MS = 30000;
    // The highest y a joining player is lifted to out of the ground.
    static constexpr float LIFT_LIMIT = 129.0f;

    ServerSideNetworkHandler(ServerSideGame* game, IRakNetInstance* instance);
    ~ServerSideNetworkHandler() override;

    // ---- admission and departure ----
    void levelGenerated(Level* level) override;
    void allowIncomingConnections(bool allow);
    void onNewClient(const RakNet::RakNetGUID& guid) override;
    void onDisconnect(const RakNet::RakNetGUID& guid) override;
    void onFrame(uint32_t nowMs) override;
    bool allowIncomingPacketId(const RakNet::RakNetGUID& guid, int n) override;
    void handle(const RakNet::RakNetGUID& guid, LoginPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, ReadyPacket* packet) override;
    void onPlayerVerified(const RestCallTagData& tag) override;
    void onPlayerVerifiedFailed(const RestCallTagData& tag) override;

    // ---- what joined players do ----
    void handle(const RakNet::RakNetGUID& guid, MessagePacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, MovePlayerPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, RemoveBlockPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, EntityEventPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, RequestChunkPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, PlayerEquipmentPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, PlayerArmorEquipmentPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, SetHealthPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, SetEntityLinkPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, InteractPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, UseItemPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, PlayerActionPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, DropItemPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, ContainerClosePacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, ContainerSetSlotPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, ContainerSetContentPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, AnimatePacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, EntityDataPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, PlayerInputPacket* packet) override;
    void handle(const RakNet::RakNetGUID& guid, RespawnPacket* packet) override;

    // ---- the level's changes ----
    void tileChanged(int x, int y, int z) override;
    // Light stays on the host.
    void tileBrightnessChanged(int, int, int) override {}
    // A new packet announcing the entity, owned by the caller; null for
    // players (AddPlayer announces them) and null entities.
    virtual Packet* getAddPacketFromEntity(Entity* e);
    void entityAdded(Entity* e) override;
    void entityRemoved(Entity* e) override;
    void levelEvent(Player* source, int type, int x, int y, int z, int data) override;
    void tileEvent(int x, int y, int z, int b0, int b1) override;

    // ---- sending ----
    void sendLoginMessageLocal(int status, const RakNet::RakNetGUID& guid, LoginPacket* packet);
    void sendLoginMessageQVR(int status, const RakNet::RakNetGUID& guid, LoginPacket* packet);
    void sendWorldSeed(Player* player, const RakNet::RakNetGUID& guid);
    // Host chat, then the line to every client.
    void displayGameMessage(const std::string& sender, const std::string& message);
    void redistributePacket(Packet* packet, const RakNet::RakNetGUID& except);

    // ---- look-ups ----
    Player* createNewPlayer(const RakNet::RakNetGUID& guid, LoginPacket* packet);
    Player* popPendingPlayer(const RakNet::RakNetGUID& guid);
    Player* findPendingPlayer(const RakNet::RakNetGUID& guid);
    Player* getPlayer(const RakNet::RakNetGUID& guid);
    int getPendingPlayerCount() const { return static_cast<int>(pendingPlayers.size()); }
    bool isAllowingIncoming() const { return allowIncoming; }
    Level* getLevel() const { return level; }

private:
    void onReady_ClientGeneration(const RakNet::RakNetGUID& guid);
    void onReady_RequestedChunks(const RakNet::RakNetGUID& guid);
    void sendDirect(Packet& packet, const RakNet::RakNetGUID& guid);
    // Sends and deletes a packet made for one client.
    void sendDirect(std::unique_ptr<Packet> packet, const RakNet::RakNetGUID& guid);
    void relay(Packet& packet, const RakNet::RakNetGUID& except);
    void announce(bool visible);
    // The refusal a login gets before any player is made (a status, or the
    // full host's), or STATUS_OK. A taken name that is the default one is
    // numbered instead, so two copies that nobody renamed can play.
    static constexpr int REFUSED_FULL = -1;
    int refusalOf(const RakNet::RakNetGUID& guid, const LoginPacket& packet, std::string& name);
    bool isNameInPlay(const RakNet::RakNetGUID& guid, const std::string& name);
    bool isFull(const RakNet::RakNetGUID& guid);
    // Answers and, after the answer, closes the connection.
    void refuse(int status, const RakNet::RakNetGUID& guid);
    void closeLateConnections();
    // The sender's player, when the packet may act: a level, a player for
    // the connection and, when the packet names an actor, that it is this
    // player.
    Player* actingPlayer(const RakNet::RakNetGUID& guid);
    Player* actingPlayer(const RakNet::RakNetGUID& guid, int entityId);
    ServerPlayer* actingServerPlayer(const RakNet::RakNetGUID& guid);
    // A break, use or attack the host will not make for the player.
    void refuseAction(const RakNet::RakNetGUID& guid, const Player& player, const char* what);
    void setInventorySlot(Player* player, int slot, const ItemInstance& item);
    void setMenuSlot(Player* player, int windowId, int slot, const ItemInstance& item);
    void applyEquipment(Player* player, PlayerEquipmentPacket* packet);
    void moveRider(Player* player, MovePlayerPacket* packet);

    ServerSideGame* game; // not owned
    Level* level = nullptr; // not owned
    IRakNetInstance* raknetInstance; // not owned
    RakNet::RakPeerInterface* peer; // not owned
    std::vector<std::shared_ptr<RestRequestJob>> restJobs;
    std::vector<std::unique_ptr<Player>> pendingPlayers;
    bool allowIncoming = false;
    // The level's voice to every peer while it is hosted.
    SessionBroadcaster broadcaster;
    ChunkRequestLog servedChunks;
    // Connections whose login was taken, with the name the client calls
    // itself (its chat comes under it); each may log in once.
    struct Login {
        RakNet::RakNetGUID guid;
        std::string ownName;
    };
    std::vector<Login> loggedIn;
    // Connections not in the level yet, since when they wait for their
    // login (or, logged in, for their world).
    struct Arrival {
        RakNet::RakNetGUID guid;
        uint32_t since = 0;
        bool loggedIn = false;
    };
    std::vector<Arrival> arrivals;
    uint32_t now = 0;
    const Login* loginOf(const RakNet::RakNetGUID& guid) const;
    Arrival& arrivalOf(const RakNet::RakNetGUID& guid);
    // Peers whose refused actions have been logged.
    std::vector<RakNet::RakNetGUID> refusalsLogged;
    // Connections that have had every tile entity after their download.
    std::vector<RakNet::RakNetGUID> tileEntitiesSent;
};
