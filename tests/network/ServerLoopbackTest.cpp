/*
 * Runs the host's handler over real RakNet sessions on the loopback, with scripted clients that
 * connect, log in, report ready and note what reaches them. Nothing moves unless the sessions are
 * pumped, so a test sends something and then calls pumpUntil with the condition it waits for. The
 * level does not tick by itself either: tests that wait for a player to leave call tickEntities
 * inside that condition. Besides plain play, the tests cover a damaged player file, a flood of
 * over-long datagrams and connections that never log in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

#include "LoopbackSession.h"
#include "network/HostFixture.h"
#include "network/packet/AddPlayerPacket.h"
#include "network/packet/ChunkDataPacket.h"
#include "network/packet/LoginStatusPacket.h"
#include "network/packet/MessagePacket.h"
#include "network/packet/MovePlayerPacket.h"
#include "network/packet/RemovePlayerPacket.h"
#include "network/packet/RequestChunkPacket.h"
#include "network/packet/StartGamePacket.h"
#include "network/packet/UpdateBlockPacket.h"
#include "world/level/storage/StorageNotices.h"
#include "world/tile/Tile.h"

namespace {

// A client made of the packet classes: it logs in, says when it is ready
// and writes down what the host sends, as short lines.
class ScriptedClient : public NetEventCallback {
public:
    explicit ScriptedClient(std::string name) : name(std::move(name)) {}

    void onConnect(const RakNet::RakNetGUID&) override { connected = true; }
    void handle(const RakNet::RakNetGUID&, LoginStatusPacket* p) override {
        status = p->status;
        // Status 0 alone marks the session as logged in; after a refusal the mark stays off and
        // status keeps the code.
        if (p->status == 0) session.setIsLoggedIn(true);
    }
    void handle(const RakNet::RakNetGUID&, StartGamePacket* p) override { entityId = p->entityId; }
    void handle(const RakNet::RakNetGUID&, ChunkDataPacket* p) override {
        // Gives each chunk of the 16 by 16 world its own number from 0 to 255: chunk (3, 4)
        // becomes 3 * 16 + 4 = 52.
        chunks.push_back(p->x * 16 + p->z);
    }
    void handle(const RakNet::RakNetGUID&, AddPlayerPacket* p) override { seen.push_back("add " + p->name); }
    void handle(const RakNet::RakNetGUID&, RemovePlayerPacket* p) override {
        seen.push_back("remove " + std::to_string(p->entityId));
    }
    void handle(const RakNet::RakNetGUID&, MessagePacket* p) override { seen.push_back(p->source + ": " + p->message); }
    void handle(const RakNet::RakNetGUID&, MovePlayerPacket* p) override {
        // The x is cut to a whole number so that tests can compare text: 384.0f is noted as "384".
        seen.push_back("move " + std::to_string(p->entityId) + " " + std::to_string(static_cast<int>(p->x)));
    }
    void handle(const RakNet::RakNetGUID&, UpdateBlockPacket* p) override {
        // Only x and the tile go into the line, so a test that waits for it has to pick an x no
        // other update uses.
        seen.push_back("block " + std::to_string(p->x) + " " + std::to_string(p->tile));
    }

    template <typename T>
    void send(T packet) {
        // The packet was taken by value, so callers can pass a temporary while the session still
        // gets a named object.
        session.send(packet);
    }
    // Matches whole lines; part of a line is not found.
    bool saw(const std::string& line) const { return std::find(seen.begin(), seen.end(), line) != seen.end(); }

    std::string name;
    RakNetInstance session;
    // Nothing here sets connected or entityId back after a disconnect, and join waits on both, so
    // one client object is good for one join.
    bool connected = false;
    int status = -1;
    // 0 means that no StartGamePacket has come yet.
    int entityId = 0;
    std::vector<int> chunks;
    std::vector<std::string> seen;
};

// The hosted world of HostFixture over a real session on a free loopback
// port.
class ServerLoopback : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The handler was built on the session that is about to be replaced, so it goes first. The
        // new one is made after hosting has worked, and has to be told about the level, which was
        // generated before it existed.
        handler.reset();
        game.raknetInstance = std::make_unique<RakNetInstance>();
        port = loopback::freePort();
        ASSERT_TRUE(game.raknetInstance->host("host", port, 4));
        handler = std::make_unique<ServerSideNetworkHandler>(&game, game.raknetInstance.get());
        handler->levelGenerated(level.get());
    }

    // Pairs each session with the object that receives its packets. Host and clients are served
    // from one list, since an exchange moves on only when both ends are pumped.
    loopback::Pump sessions() {
        return {{game.raknetInstance.get(), handler.get()}, {&alice.session, &alice}, {&bob.session, &bob}};
    }

    bool pumpUntil(const std::function<bool()>& done) { return loopback::pumpUntil(sessions(), done); }

    // Walks a client through the whole join, waiting for each answer before the next step:
    // connection, login, StartGamePacket, ready, and at last a player in the handler under the
    // client's GUID. An ASSERT that fails here leaves this helper only, not the test that called
    // it.
    void join(ScriptedClient& client, int clientId) {
        ASSERT_TRUE(client.session.connect("127.0.0.1", port));
        ASSERT_TRUE(pumpUntil([&] { return client.connected; }));
        client.send(LoginPacket(client.name, clientId, ""));
        ASSERT_TRUE(pumpUntil([&] { return client.entityId != 0; }));
        client.send(ReadyPacket(ReadyPacket::READY_LEVEL_GENERATED));
        ASSERT_TRUE(pumpUntil([&] { return handler->getPlayer(client.session.getPeer()->GetMyGUID()) != nullptr; }));
    }

    unsigned short port = 0;
    ScriptedClient alice{"Alice"}, bob{"Bob"};
};

TEST_F(ServerLoopback, TwoClientsJoinDownloadTheWorldSeeEachOtherAndLeave) {
    join(alice, 11);
    EXPECT_EQ(alice.status, 0);
    // Every chunk of the world, each answered once.
    for (int x = 0; x < 16; x++) {
        for (int z = 0; z < 16; z++) alice.send(RequestChunkPacket(x, z));
    }
    // Asks for a chunk that was already requested; an answer to it would show up as a repeated
    // number below.
    alice.send(RequestChunkPacket(0, 0));
    ASSERT_TRUE(pumpUntil([&] { return alice.chunks.size() >= 256; }));
    std::vector<int> sorted = alice.chunks;
    // std::unique only finds equal neighbours, so the numbers are sorted first. It returns the old
    // end when nothing repeats, and 256 different numbers from 0 to 255 are the whole world.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());

    join(bob, 12);
    ASSERT_TRUE(pumpUntil([&] { return alice.saw("add Bob"); }));
    EXPECT_TRUE(bob.saw("add Alice"));

    alice.send(MovePlayerPacket(alice.entityId, 1000.0f, 70.0f, 20.0f, 0.0f, 0.0f, 0.0f));
    // The host holds x at 384, so Bob hears of that place and not of the 1000 Alice sent.
    ASSERT_TRUE(pumpUntil([&] { return bob.saw("move " + std::to_string(alice.entityId) + " 384"); }));

    level->setTile(5, 70, 5, Tile::glass->id, 3);
    ASSERT_TRUE(pumpUntil([&] {
        const std::string line = "block 5 " + std::to_string(Tile::glass->id);
        return alice.saw(line) && bob.saw(line);
    }));

    alice.send(MessagePacket("hello", "Alice"));
    ASSERT_TRUE(pumpUntil([&] { return bob.saw("Alice: hello"); }));

    const int aliceId = alice.entityId;
    alice.session.disconnect();
    ASSERT_TRUE(pumpUntil([&] {
        // The remove line is waited for with the level's entities ticking; pumping serves the
        // sessions alone.
        level->tickEntities();
        return bob.saw("server: Alice disconnected from the game") && bob.saw("remove " + std::to_string(aliceId));
    }));
    EXPECT_EQ(level->players.size(), 1u);
}

TEST_F(ServerLoopback, AJoinedPlayerWhoseFileWasSetAsideIsToldOnEnteringAndTheOthersAreNot) {
    // Alice's file is cut short: its frame promises more than it holds.
    std::filesystem::create_directories(at("world/players"));
    // The length is given because the text holds zero bytes, and without it the string would end
    // at the first of them.
    const std::string damaged("PLR\0\1\0\0\0\x40\0\0\0\x0a\0", 14);
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before Alice's join reads it.
    std::ofstream(at("world/players/alice.dat"), std::ios::binary) << damaged;
    ::testing::internal::CaptureStderr();
    join(alice, 11);
    join(bob, 12);
    ::testing::internal::GetCapturedStderr();
    const std::vector<std::string> told = StorageNotices::ownPlayerKeptAside("players/alice.dat.damaged");
    ASSERT_EQ(told.size(), 2u);
    // A line that starts with ": " is a message without a source. Waiting for Bob's arrival as
    // well means both joins have played out before the order and number of the lines are checked.
    ASSERT_TRUE(pumpUntil([&] { return alice.saw(": " + told[1]) && alice.saw("add Bob"); }));
    // In order, once, and to Alice alone.
    const auto first = std::find(alice.seen.begin(), alice.seen.end(), ": " + told[0]);
    // Has to stop the test on failure, because first + 1 may not be formed from the end of the
    // list.
    ASSERT_NE(first, alice.seen.end());
    EXPECT_EQ(first + 1, std::find(alice.seen.begin(), alice.seen.end(), ": " + told[1]));
    EXPECT_EQ(std::count(alice.seen.begin(), alice.seen.end(), ": " + told[0]), 1);
    for (const std::string& line : told) EXPECT_FALSE(bob.saw(": " + line)) << line;
    EXPECT_TRUE(std::filesystem::exists(at("world/players/alice.dat.damaged")));
    // The host's own chat keeps its line about it.
    EXPECT_EQ(storage->takeNotices(),
              (std::vector<std::string>{StorageNotices::playerKeptAside("Alice", "players/alice.dat.damaged")}));
}

// A sender of datagrams too long for the transport (a flood anyone on the
// network could make, no connection needed), on its own thread at a steady
// rate, to a port on the loopback.
class DatagramFlood {
public:
    DatagramFlood(unsigned short port, size_t bytes, int perSecond)
        : worker([this, port, bytes, perSecond] { run(port, bytes, perSecond); }) {}
    // The flag comes before the join, or the loop would never end; the join comes before the
    // members go, because destroying a running std::thread ends the program.
    ~DatagramFlood() {
        stop = true;
        worker.join();
    }
    int count() const { return sent; }

private:
    void run(unsigned short port, size_t bytes, int perSecond) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(port);
        const std::vector<unsigned char> junk(bytes, 0x5A);
        // At 300 a second the gap is 1000000 / 300 = 3333 microseconds; perSecond must not be 0.
        const auto gap = std::chrono::microseconds(1000000 / perSecond);
        auto next = std::chrono::steady_clock::now();
        while (!stop) {
            ::sendto(fd, junk.data(), junk.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
            sent++;
            // Counts on from the planned time and not from now, so a slow send is made up for and
            // the rate holds.
            next += gap;
            std::this_thread::sleep_until(next);
        }
        ::close(fd);
    }
    // The flag and the counter are shared between the two threads, hence atomic. They stand before
    // worker because members are initialised in this order and the thread uses both as soon as it
    // starts.
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread worker;
};

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Joins go through while 8,000-byte datagrams arrive at 300 a second.
TEST_F(ServerLoopback, AJoinGoesThroughWhileOverLongDatagramsPourIn) {
    auto start = std::chrono::steady_clock::now();
    join(alice, 11);
    const double quiet = millisecondsSince(start);
    DatagramFlood flood(port, 8000, 300);
    // Thirty datagrams take about a tenth of a second, so the flood is well under way when Bob
    // starts to join.
    ASSERT_TRUE(pumpUntil([&] { return flood.count() >= 30; }));
    start = std::chrono::steady_clock::now();
    join(bob, 12);
    const double flooded = millisecondsSince(start);
    // The times are only printed; the test passes or fails on the join itself.
    std::printf("join on the loopback: %.0f ms quiet, %.0f ms under the flood (%d datagrams sent)\n", quiet, flooded,
                flood.count());
    EXPECT_NE(handler->getPlayer(bob.session.getPeer()->GetMyGUID()), nullptr);
}

// Connections that never log in keep nobody out: with four of them open the
// next copy joins at once (the host keeps one connection spare); with one
// more, every slot is taken until the login deadline closes them.
TEST_F(ServerLoopback, IdleConnectionsKeepNobodyOutForLongerThanTheDeadline) {
    for (int idle : {4, 5}) {
        SCOPED_TRACE(idle);
        std::vector<std::unique_ptr<ScriptedClient>> silent;
        // The silent clients have to be pumped too, so the list is extended and the fixture's own
        // pumpUntil is not used while they are open. It keeps raw pointers, which stay good as
        // silent grows because each client has its own allocation.
        loopback::Pump all = sessions();
        for (int i = 0; i < idle; i++) {
            silent.push_back(std::make_unique<ScriptedClient>("silent"));
            ASSERT_TRUE(silent.back()->session.connect("127.0.0.1", port));
            all.push_back({&silent.back()->session, silent.back().get()});
        }
        ASSERT_TRUE(loopback::pumpUntil(all, [&] {
            for (const auto& s : silent) {
                if (!s->connected) return false;
            }
            return true;
        }));
        // Each round needs a client that has not joined before, as its connected and entityId
        // would otherwise already be set.
        ScriptedClient& joiner = idle == 4 ? alice : bob;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(joiner.session.connect("127.0.0.1", port));
        // With 4 idle connections the fifth slot is free. With 5 this wait has to last until the
        // deadline closes one of them.
        ASSERT_TRUE(loopback::pumpUntil(all, [&] { return joiner.connected; }));
        joiner.send(LoginPacket(joiner.name, idle, ""));
        ASSERT_TRUE(loopback::pumpUntil(all, [&] { return joiner.entityId != 0; }));
        joiner.send(ReadyPacket(ReadyPacket::READY_LEVEL_GENERATED));
        ASSERT_TRUE(loopback::pumpUntil(
            all, [&] { return handler->getPlayer(joiner.session.getPeer()->GetMyGUID()) != nullptr; }));
        std::printf("join with %d idle connections open: %.0f ms (login deadline %u ms)\n", idle,
                    millisecondsSince(start), ServerSideNetworkHandler::LOGIN_DEADLINE_MS);
        // Clears the host for the next round, which counts its open connections from none.
        for (auto& s : silent) s->session.disconnect();
        joiner.session.disconnect();
        ASSERT_TRUE(pumpUntil([&] {
            level->tickEntities();
            return level->players.empty();
        }));
    }
}

}  // namespace
