#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "network/NetEventCallback.h"

class ClientSideGame;
class Entity;
class FurnaceTileEntity;
class IRakNetInstance;
class LevelChunk;
class LevelSettings;
class LevelStorage;
class Packet;

namespace RakNet {
class RakPeerInterface;
}  // namespace RakNet

// The network handler of a machine that plays in another machine's game.
// It logs in, builds the joined level from the host's seed (the client
// generates the terrain itself), downloads the 256 chunks nearest first,
// holds back block updates for chunks not yet received, and then applies
// what the host says about tiles, entities, containers and chat.
//
// Nothing the host sends may crash the client or take its own player away:
// a chunk answer counts only for a chunk that was asked for and not yet
// received, and only when its payload is exactly as long as its masks say;
// positions that are not numbers and unknown entity ids change nothing.
class ClientSideNetworkHandler : public NetEventCallback {
public:
    static constexpr int WORLD_CHUNKS = 16;
    static constexpr int CHUNK_COUNT = WORLD_CHUNKS * WORLD_CHUNKS;
    // Requests kept on their way at once. Answers come back in request
    // order on one ordered channel, so the nearest-first order holds while
    // the round trips overlap.
    static constexpr int REQUESTS_AHEAD = 16;
    // Block updates held back for chunks still to come. A fair host sends a
    // few while a world downloads; past this many the newest are dropped
    // (each chunk's answer carries the host's tiles as they are then), so
    // no host can fill this machine's memory with them.
    static constexpr size_t MAX_BUFFERED_BLOCK_UPDATES = 65536;

    struct IntPair {
        int x, z;
    };
    // One block update held back until all chunks are in.
    struct SBufferedBlockUpdate {
        int x, z;
        uint8_t y, tileId, data;
        bool hasData;
    };

    // Positions, speeds and turns from the host beyond this are no place in
    // the world (it is 256 wide): far out a float loses its fractions and
    // the level's tile maths leave the int range. Kept well inside that, so
    // that riding and a few ticks of motion cannot carry an entity there.
    static constexpr float FARTHEST = 1048576.0f;
    // Three numbers the host sent may be taken as a position or a motion.
    static bool isUsable(float a, float b, float c);

    ClientSideNetworkHandler(ClientSideGame* game, IRakNetInstance* instance);
    ~ClientSideNetworkHandler() override;

    void setHavensServer() { havensServer = true; }
    bool isHavensServer() const { return havensServer; }

    // ---- joining and the download (ClientSideNetworkHandler.cpp) ----
    void levelGenerated(Level* level) override;
    void onConnect(const RakNet::RakNetGUID& server) override;
    void onUnableToConnect() override;
    void onNoFreeIncomingConnections() override;
    void onDisconnect(const RakNet::RakNetGUID& peer) override;
    // The player leaves the joined game from this machine: every entity the
    // host announced leaves the level, players their player list too, so
    // that a kept copy of the world holds only what is its own.
    void onLocalClose();
    void handle(const RakNet::RakNetGUID& source, LoginStatusPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, SetTimePacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, StartGamePacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, ChunkDataPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, UpdateBlockPacket* packet) override;

    void clearChunksLoaded();
    void arrangeRequestChunkOrder();
    bool isChunkLoaded(int x, int z) const;
    bool areAllChunksLoaded() const { return receivedChunkCount >= CHUNK_COUNT; }
    void requestNextChunk();

    // ---- entities (ClientSideEntityUpdates.cpp) ----
    void handle(const RakNet::RakNetGUID& source, AddEntityPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, AddItemEntityPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, AddPaintingPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, AddMobPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, RemoveEntityPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, TakeItemEntityPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, MoveEntityPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, RotateHeadPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, SetEntityMotionPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, SetEntityDataPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, SetEntityLinkPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, EntityEventPacket* packet) override;

    // ---- players (ClientSidePlayerUpdates.cpp) ----
    void handle(const RakNet::RakNetGUID& source, AddPlayerPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, RemovePlayerPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, MovePlayerPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, PlayerEquipmentPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, PlayerArmorEquipmentPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, AnimatePacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, InteractPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, RespawnPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, SetHealthPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, HurtArmorPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, SetSpawnPositionPacket* packet) override;

    // ---- world, containers, chat (ClientSideWorldUpdates.cpp) ----
    void handle(const RakNet::RakNetGUID& source, ExplodePacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, TileEventPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, LevelEventPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, EntityDataPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, AdventureSettingsPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, ContainerOpenPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, ContainerClosePacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, ContainerSetSlotPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, ContainerSetDataPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, ContainerSetContentPacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, MessagePacket* packet) override;
    void handle(const RakNet::RakNetGUID& source, ChatPacket* packet) override;

    Level* getLevel() const { return level; }
    int getRequestedChunkCount() const { return requestedChunkCount; }
    int getReceivedChunkCount() const { return receivedChunkCount; }
    int getPendingTime() const { return pendingTime; }
    const std::vector<SBufferedBlockUpdate>& getBufferedBlockUpdates() const { return bufferedBlockUpdates; }
    const std::array<IntPair, CHUNK_COUNT>& getChunkOrder() const { return chunkOrder; }

protected:
    // The joined level over its folder; the game's own generator makes the
    // terrain from the seed.
    virtual Level* createLevel(LevelStorage* storage, const LevelSettings& settings, int generatorVersion);

private:
    void send(Packet& packet);
    // Applies one chunk answer's payload; false, changing nothing, when
    // its length does not match its masks.
    bool applyChunkData(int x, int z, LevelChunk* chunk, ChunkDataPacket& packet);
    void finishDownload();
    // Every entity but this machine's player leaves, the last first.
    void removeHostEntities();
    // The entity leaves play and, a player, the player list too.
    void leaveLevel(Entity* e);
    // Whatever the host's id names leaves before a new entity takes it.
    void freeId(int entityId);
    bool isLocalPlayerId(int entityId);
    Player* findRemotePlayer(int entityId);

    ClientSideGame* game; // not owned
    Level* level = nullptr; // not owned; the game holds it
    IRakNetInstance* raknetInstance; // not owned
    RakNet::RakPeerInterface* peer; // not owned
    RakNet::RakNetGUID serverGuid;
    std::vector<SBufferedBlockUpdate> bufferedBlockUpdates;
    int requestedChunkCount = 0;
    int receivedChunkCount = 0;
    int pendingTime = 0;
    int nextChunkIndex = 0;
    std::array<IntPair, CHUNK_COUNT> chunkOrder{};
    bool chunkRequested[WORLD_CHUNKS][WORLD_CHUNKS] = {};
    bool chunkLoaded[WORLD_CHUNKS][WORLD_CHUNKS] = {};
    bool havensServer = false;
    bool readySent = false;
    bool startReceived = false;
    // Furnaces the host opened for this player; they belong to no level.
    std::vector<std::unique_ptr<FurnaceTileEntity>> clientFurnaces;
};
