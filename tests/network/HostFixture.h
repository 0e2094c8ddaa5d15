#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TempFolderTest.h"
#include "client/Cubeshire.h"
#include "client/gamemode/CreativeMode.h"
#include "client/gamemode/SurvivalMode.h"
#include "math/Mth.h"
#include "network/CubeshirePackets.h"
#include "network/FakePeer.h"
#include "network/Packet.h"
#include "network/RakNetInstance.h"
#include "network/SentPackets.h"
#include "network/ServerSideNetworkHandler.h"
#include "network/packet/LoginPacket.h"
#include "network/packet/ReadyPacket.h"
#include "util/BitStream.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelSettings.h"
#include "world/support/GeneratorLog.h"
#include "world/support/RealRegistry.h"
#include "world/support/TestDimension.h"

// A transport that also writes down which connections it was told to close.
class ClosingPeer : public FakePeer {
public:
    void CloseConnection(const RakNet::RakNetGUID& guid, bool notify) override {
        closed.push_back({guid.g, notify});
    }
    void RefuseConnection(const RakNet::RakNetGUID& guid) override { refused.push_back(guid.g); }
    std::vector<std::pair<uint64_t, bool>> closed;
    std::vector<uint64_t> refused;
};

// A hosted world: the game's tiles and items, a world folder of stone up to
// y 63 in a temporary folder, the main game object in survival, and the host
// handler over an in-memory transport. Clients are GUIDs whose packets go
// through the session's real decoding, with its login gate.
class HostFixture : public TempFolderTest {
protected:
    static constexpr int GROUND = 64;
    static constexpr uint64_t HOST_GUID = 42;

    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }

    void SetUp() override {
        TempFolderTest::SetUp();
        Mth::init();
        gen.groundHeight = GROUND;
        storage = std::make_unique<ExternalFileLevelStorage>("world", at("world"));
        level = std::make_unique<Level>(storage.get(), "world", LevelSettings(777, 0), false, 1,
                                        new testworld::TestDimension(&gen));
        for (int x = 0; x < 16; x++) {
            for (int z = 0; z < 16; z++) level->getChunk(x, z);
        }
        game.level = level.get();
        game.gameMode = std::make_unique<SurvivalMode>(&game);
        auto transport = std::make_unique<ClosingPeer>();
        peer = transport.get();
        game.raknetInstance = std::make_unique<RakNetInstance>(std::move(transport), [this] { return now; });
        game.raknetInstance->host("host", 19132, 4);
        handler = std::make_unique<ServerSideNetworkHandler>(&game, game.raknetInstance.get());
        handler->levelGenerated(level.get());
    }

    void TearDown() override {
        handler.reset();
        game.player = nullptr;
        game.level = nullptr;
        level.reset();
        storage.reset();
        TempFolderTest::TearDown();
    }

    // The packet arrives from the client and is handled as the session
    // handles it.
    void from(uint64_t client, Packet& packet) {
        peer->deliver(wireBytes(packet), client);
        game.raknetInstance->runEvents(handler.get());
    }

    void login(uint64_t client, const std::string& name, int clientId, int version = 14, int lowest = 14) {
        LoginPacket packet(name, clientId, "");
        packet.networkVersion = version;
        packet.lowestCompatibleVersion = lowest;
        from(client, packet);
    }

    void ready(uint64_t client, signed char type) {
        ReadyPacket packet(type);
        from(client, packet);
    }

    // Logs the client in and takes its player into the level.
    Player* join(uint64_t client, const std::string& name, int clientId) {
        login(client, name, clientId);
        ready(client, ReadyPacket::READY_LEVEL_GENERATED);
        return handler->getPlayer(RakNet::RakNetGUID(client));
    }

    // What was sent since the last call, decoded.
    std::vector<SentPacket> takeSent() { return ::takeSent(*peer); }

    // The ids of the packets sent since the last call.
    std::vector<int> sentIds() {
        std::vector<int> ids;
        for (const SentPacket& s : takeSent()) ids.push_back(s.id);
        return ids;
    }

    template <typename T>
    std::vector<T*> sentOf(std::vector<SentPacket>& sent) {
        return ::sentOf<T>(sent);
    }

    // The session's clock, moved by hand.
    uint32_t now = 0;
    testworld::GeneratorLog gen;
    std::unique_ptr<ExternalFileLevelStorage> storage;
    std::unique_ptr<Level> level;
    Cubeshire game;
    ClosingPeer* peer = nullptr;
    std::unique_ptr<ServerSideNetworkHandler> handler;
};
