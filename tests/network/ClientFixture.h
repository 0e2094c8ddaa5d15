#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TempFolderTest.h"
#include "math/Mth.h"
#include "network/FakePeer.h"
#include "network/JoiningGame.h"
#include "network/TestClientHandler.h"
#include "network/MessageIdentifiers.h"
#include "network/RakNetInstance.h"
#include "network/SentPackets.h"
#include "network/packet/ChunkDataPacket.h"
#include "network/packet/LoginStatusPacket.h"
#include "network/packet/RequestChunkPacket.h"
#include "network/packet/StartGamePacket.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelSettings.h"
#include "world/support/GeneratorLog.h"
#include "world/support/RealRegistry.h"
#include "world/support/TestDimension.h"

// A joining machine over an in-memory transport: what the host sends goes
// through the session's real decoding, with its login gate, and what the
// client sends is read back. A host-side level over the same flat
// generator (stone up to y 63) answers chunk requests.
class ClientFixture : public TempFolderTest {
protected:
    static constexpr int GROUND = 64;
    static constexpr uint64_t HOST = 7;
    static constexpr uint64_t MY_GUID = 42;
    static constexpr int MY_ID = 5;
    static constexpr int SEED = 777;

    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }

    void SetUp() override {
        TempFolderTest::SetUp();
        Mth::init();
        gen.groundHeight = GROUND;
        hostStorage = std::make_unique<ExternalFileLevelStorage>("host", at("host"));
        hostLevel = std::make_unique<Level>(hostStorage.get(), "host", LevelSettings(SEED, 0), false, 1,
                                            new testworld::TestDimension(&gen));
        auto transport = std::make_unique<FakePeer>();
        peer = transport.get();
        session = std::make_unique<RakNetInstance>(std::move(transport), [] { return 0u; });
        session->connect("127.0.0.1", 19132);
        game = std::make_unique<JoiningGame>(at("saves"), "Carol", 77);
        handler = std::make_unique<TestClientHandler>(game.get(), session.get(), &gen);
        game->handler = handler.get();
    }

    void TearDown() override {
        handler.reset();
        game.reset();
        hostLevel.reset();
        hostStorage.reset();
        TempFolderTest::TearDown();
    }

    // The host's message arrives and the session hands it on.
    void receive(Packet& packet) {
        peer->deliver(wireBytes(packet), HOST);
        session->runEvents(handler.get());
    }
    void receiveBytes(std::vector<unsigned char> bytes) {
        peer->deliver(std::move(bytes), HOST);
        session->runEvents(handler.get());
    }

    // The host took the connection.
    void accepted() { receiveBytes({static_cast<unsigned char>(RakNet::ID_CONNECTION_REQUEST_ACCEPTED)}); }

    // Connected, logged in and the level made with the player at (x, z).
    void join(float x = 136.0f, float z = 136.0f, int gameType = 0) {
        accepted();
        LoginStatusPacket ok(LoginStatusPacket::STATUS_SUCCESS);
        receive(ok);
        StartGamePacket start(SEED, 1, gameType, MY_ID, x, GROUND + 1.0f, z);
        receive(start);
    }

    // Answers every open request from the host level until none is left.
    void answerAll() {
        for (;;) {
            std::vector<SentPacket> sent = takeSent(*peer);
            std::vector<RequestChunkPacket*> requests = sentOf<RequestChunkPacket>(sent);
            for (SentPacket& s : sent) log.push_back(s.id);
            if (requests.empty()) return;
            for (RequestChunkPacket* r : requests) {
                asked.push_back({r->x, r->z});
                ChunkDataPacket data(r->x, r->z, hostLevel->getChunk(r->x, r->z));
                receive(data);
            }
        }
    }

    // The ids of what the client sent since the last look.
    std::vector<int> sentIds() {
        std::vector<int> ids;
        for (const SentPacket& s : takeSent(*peer)) ids.push_back(s.id);
        return ids;
    }

    testworld::GeneratorLog gen;
    std::unique_ptr<ExternalFileLevelStorage> hostStorage;
    std::unique_ptr<Level> hostLevel;
    FakePeer* peer = nullptr;
    std::unique_ptr<RakNetInstance> session;
    std::unique_ptr<JoiningGame> game;
    std::unique_ptr<TestClientHandler> handler;
    std::vector<std::pair<int, int>> asked;
    std::vector<int> log;
};
