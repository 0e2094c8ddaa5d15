#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "LoopbackSession.h"
#include "RecordingCallback.h"
#include "network/EnetPeer.h"
#include "network/PacketUtil.h"
#include "network/packet/LoginPacket.h"
#include "network/packet/MessagePacket.h"
#include "util/BitStream.h"

namespace {

bool saw(const RecordingCallback& callback, const std::string& line) {
    return std::find(callback.seen.begin(), callback.seen.end(), line) != callback.seen.end();
}

std::string guidText(const RakNet::RakNetGUID& guid) { return std::to_string(guid.g); }

// A host on a free loopback port and clients that join it.
class LoopbackGame : public ::testing::Test {
protected:
    void SetUp() override {
        port = loopback::freePort();
        ASSERT_TRUE(host.host("", port, 4));
        hostCallback.allowGamePackets = true;
    }

    // Connects the client and waits until both ends report the connection;
    // returns the identity the host gave it.
    RakNet::RakNetGUID join(RakNetInstance& client, RecordingCallback& callback) {
        EXPECT_TRUE(client.connect("127.0.0.1", port));
        const std::string accepted = "connect " + guidText(host.getPeer()->GetMyGUID());
        EXPECT_TRUE(loopback::pumpUntil(sessions(), [&] { return saw(callback, accepted); }));
        const RakNet::RakNetGUID given = client.getPeer()->GetMyGUID();
        EXPECT_TRUE(loopback::pumpUntil(sessions(), [&] { return saw(hostCallback, "new client " + guidText(given)); }));
        return given;
    }

    loopback::Pump sessions() {
        return {{&host, &hostCallback}, {&first, &firstCallback}, {&second, &secondCallback}};
    }

    unsigned short port = 0;
    RakNetInstance host, first, second;
    RecordingCallback hostCallback, firstCallback, secondCallback;
};

TEST_F(LoopbackGame, TheHostGivesEveryClientItsOwnIdentity) {
    const RakNet::RakNetGUID a = join(first, firstCallback);
    const RakNet::RakNetGUID b = join(second, secondCallback);
    EXPECT_TRUE(a.isAssigned());
    EXPECT_NE(a, b);
    EXPECT_NE(a, host.getPeer()->GetMyGUID());
    EXPECT_EQ(first.getServerGuid(), host.getPeer()->GetMyGUID());
    EXPECT_TRUE(first.isMyLocalGuid(a));
}

TEST_F(LoopbackGame, PacketsReachThePeersTheyAreSentTo) {
    const RakNet::RakNetGUID a = join(first, firstCallback);
    const RakNet::RakNetGUID b = join(second, secondCallback);

    LoginPacket login("Alex", 3, "");
    first.send(login);
    ASSERT_TRUE(loopback::pumpUntil(sessions(), [&] { return saw(hostCallback, "login Alex"); }));
    EXPECT_EQ(hostCallback.lastSource, a);

    first.setIsLoggedIn(true);
    second.setIsLoggedIn(true);
    MessagePacket everyone("to all", "host");
    host.send(everyone);
    ASSERT_TRUE(loopback::pumpUntil(sessions(), [&] {
        return saw(firstCallback, "message host: to all") && saw(secondCallback, "message host: to all");
    }));

    MessagePacket one("to b", "host");
    host.send(b, one);
    MessagePacket marker("after", "host");
    host.send(marker);
    // Both see the marker; only b saw the message before it.
    ASSERT_TRUE(loopback::pumpUntil(sessions(), [&] {
        return saw(firstCallback, "message host: after") && saw(secondCallback, "message host: after");
    }));
    EXPECT_FALSE(saw(firstCallback, "message host: to b"));
    EXPECT_TRUE(saw(secondCallback, "message host: to b"));

    first.disconnect();
    EXPECT_TRUE(loopback::pumpUntil(sessions(), [&] { return saw(hostCallback, "disconnect " + guidText(a)); }));
}

TEST_F(LoopbackGame, APeerCannotSendTheTransportsOwnMessages) {
    const RakNet::RakNetGUID a = join(first, firstCallback);
    hostCallback.seen.clear();
    const unsigned char forgedIds[] = {RakNet::ID_CONNECTION_REQUEST_ACCEPTED, RakNet::ID_NEW_INCOMING_CONNECTION,
                                       RakNet::ID_DISCONNECTION_NOTIFICATION, EnetPeer::ID_HELLO};
    for (unsigned char id : forgedIds) {
        BitStream forged;
        forged.writeUInt8(id);
        forged.writeUInt64(12345);
        first.getPeer()->Send(&forged, 1, 3, 0, first.getServerGuid(), false);
    }
    LoginPacket login("Alex", 3, "");
    first.send(login);
    ASSERT_TRUE(loopback::pumpUntil(sessions(), [&] { return saw(hostCallback, "login Alex"); }));
    // Everything is ordered on one channel: the forged messages came first
    // and were dropped.
    EXPECT_EQ(hostCallback.seen, (std::vector<std::string>{"login Alex"}));
    EXPECT_EQ(hostCallback.lastSource, a);
}

TEST(LoopbackTransport, AnAttemptNobodyAnswersFails) {
    EnetPeer peer;
    ASSERT_EQ(peer.Startup(4, 0), RakNet::RAKNET_STARTED);
    ASSERT_EQ(peer.Connect("127.0.0.1", loopback::freePort(), 12, 500, 300), RakNet::CONNECTION_ATTEMPT_STARTED);
    std::unique_ptr<RakNet::Packet> outcome;
    ASSERT_TRUE(loopback::pumpUntil({}, [&] {
        outcome = peer.Receive();
        return outcome != nullptr;
    }));
    EXPECT_EQ(outcome->data, std::vector<unsigned char>{RakNet::ID_CONNECTION_ATTEMPT_FAILED});
}

// A plain UDP socket on the loopback, for datagrams no session sends.
class RawSocket {
public:
    RawSocket() : fd(::socket(AF_INET, SOCK_DGRAM, 0)) {}
    ~RawSocket() { ::close(fd); }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    bool bindTo(unsigned short port) {
        sockaddr_in a = address(port);
        return ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    void sendTo(unsigned short port, const std::vector<unsigned char>& bytes) {
        sockaddr_in a = address(port);
        ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    // The next datagram, or nothing yet; the sender's port in `from`.
    std::vector<unsigned char> take(unsigned short* from = nullptr) {
        std::vector<unsigned char> bytes(65536);
        sockaddr_in a{};
        socklen_t length = sizeof a;
        const ssize_t got = ::recvfrom(fd, bytes.data(), bytes.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&a), &length);
        if (got <= 0) return {};
        if (from != nullptr) *from = ntohs(a.sin_port);
        bytes.resize(static_cast<size_t>(got));
        return bytes;
    }

private:
    static sockaddr_in address(unsigned short port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        return a;
    }
    int fd;
};

std::vector<unsigned char> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// The discovery datagrams byte for byte: a ping is the prefix and the
// searcher's 32-bit time; the answer the other prefix, the same time and
// the announcement (a 16-bit length and the text).
TEST(LoopbackDiscovery, ThePingAndItsAnswerAreTheseBytes) {
    const std::vector<unsigned char> ping = {'C', 'U', 'B', 'E', 'S', 'H', 'I', 'R', 'E', '?', 0x01, 0x00, 0x01, 0xE2, 0x40};
    std::vector<unsigned char> pong = {'C', 'U', 'B', 'E', 'S', 'H', 'I', 'R', 'E', '!', 0x01, 0x00, 0x01, 0xE2, 0x40, 0x00, 0x13};
    for (unsigned char c : bytesOf("KUBIX;Demo;Lakeside")) pong.push_back(c);

    // A hosting copy answers the ping with the answer.
    const unsigned short hostPort = loopback::freePort();
    RakNetInstance host;
    ASSERT_TRUE(host.host("", hostPort, 4));
    host.announceServer("Lakeside");
    RecordingCallback hostCallback;
    RawSocket searcher;
    searcher.sendTo(hostPort, ping);
    std::vector<unsigned char> answer;
    ASSERT_TRUE(loopback::pumpUntil({{&host, &hostCallback}}, [&] {
        answer = searcher.take();
        return !answer.empty();
    }));
    EXPECT_EQ(answer, pong);

    // A searching copy sends the ping and lists whoever answers so.
    const unsigned short listenPort = loopback::freePort();
    RawSocket lan;
    ASSERT_TRUE(lan.bindTo(listenPort));
    RakNetInstance looking;
    looking.setPingAddress("127.0.0.1");
    looking.pingForHosts(listenPort);
    RecordingCallback lookingCallback;
    unsigned short from = 0;
    std::vector<unsigned char> sent;
    ASSERT_TRUE(loopback::pumpUntil({{&looking, &lookingCallback}}, [&] {
        sent = lan.take(&from);
        return !sent.empty();
    }));
    // The time is the searcher's own clock.
    ASSERT_EQ(sent.size(), ping.size());
    EXPECT_EQ(std::vector<unsigned char>(sent.begin(), sent.begin() + 11), std::vector<unsigned char>(ping.begin(), ping.begin() + 11));
    lan.sendTo(from, pong);
    ASSERT_TRUE(loopback::pumpUntil({{&looking, &lookingCallback}}, [&] { return !looking.getServerList()->empty(); }));
    EXPECT_EQ(looking.getServerList()->front().name, "Lakeside");
}

// Datagrams too long for the transport's buffer (anyone can send them, no
// connection needed) are skipped in the same frame: the connection behind
// a hundred of them is seen in the first frames, not one frame per datagram.
TEST(LoopbackTransport, OverLongDatagramsAreSkippedWithoutHoldingUpTheFrame) {
    EnetPeer host;
    ASSERT_EQ(host.Startup(4, 0), RakNet::RAKNET_STARTED);
    host.SetMaximumIncomingConnections(4);
    RawSocket flood;
    for (int i = 0; i < 100; i++) flood.sendTo(host.getBoundPort(), std::vector<unsigned char>(8000, 0xAB));
    EnetPeer client;
    ASSERT_EQ(client.Startup(4, 0), RakNet::RAKNET_STARTED);
    ASSERT_EQ(client.Connect("127.0.0.1", host.getBoundPort(), 12, 500, 5000), RakNet::CONNECTION_ATTEMPT_STARTED);
    client.Receive();  // sends the request, behind the flood
    int frames = 0;
    bool connected = false;
    ASSERT_TRUE(loopback::pumpUntil({}, [&] {
        frames++;
        while (std::unique_ptr<RakNet::Packet> m = host.Receive()) {
            connected = connected || m->data[0] == RakNet::ID_NEW_INCOMING_CONNECTION;
        }
        client.Receive();
        return connected;
    }));
    EXPECT_LE(frames, 10);
}

// A host that leaves says goodbye: its clients hear of it at once, long
// before their own time-out would tell them.
TEST_F(LoopbackGame, AHostThatLeavesTellsItsClientsAtOnce) {
    // Its own time-out would take longer than the wait below.
    first.getPeer()->SetTimeoutTime(120000);
    join(first, firstCallback);
    host.disconnect();
    const std::string goodbye = "disconnect " + guidText(first.getServerGuid());
    EXPECT_TRUE(loopback::pumpUntil({{&first, &firstCallback}}, [&] { return saw(firstCallback, goodbye); }));
}

// A host with no room left says so: the refusal reaches the joiner as its
// own event, not as a lost connection.
TEST_F(LoopbackGame, AFullHostsRefusalReachesTheJoiner) {
    const RakNet::RakNetGUID a = join(first, firstCallback);
    host.getPeer()->RefuseConnection(a);
    EXPECT_TRUE(loopback::pumpUntil(sessions(), [&] { return saw(firstCallback, "no room"); }));
    EXPECT_FALSE(saw(firstCallback, "disconnect " + guidText(host.getPeer()->GetMyGUID())));
}

// LAN discovery on the loopback: the searching copy's clock is moved by
// hand, so "within a second" and "three seconds after" are its own time.
TEST(LoopbackDiscovery, AHostIsListedWithinASecondAndDroppedThreeSecondsAfterItFallsSilent) {
    const unsigned short port = loopback::freePort();
    RakNetInstance host;
    ASSERT_TRUE(host.host("", port, 4));
    host.announceServer("Lakeside");

    uint32_t now = 50000;
    RakNetInstance searcher(std::make_unique<EnetPeer>(), [&now] { return now; });
    searcher.setPingAddress("127.0.0.1");
    searcher.pingForHosts(port);
    RecordingCallback hostCallback, searcherCallback;
    const loopback::Pump both = {{&host, &hostCallback}, {&searcher, &searcherCallback}};

    now += 500;
    ASSERT_TRUE(loopback::pumpUntil(both, [&] { return !searcher.getServerList()->empty(); }));
    ASSERT_EQ(searcher.getServerList()->size(), 1u);
    const PingedCompatibleServer found = searcher.getServerList()->front();
    EXPECT_EQ(found.name, "Lakeside");
    EXPECT_EQ(found.address.ToString(), "127.0.0.1:" + std::to_string(port));
    EXPECT_FALSE(found.isSpecial);
    const uint32_t lastAnswer = found.pingTime;
    EXPECT_EQ(lastAnswer, now);

    host.disconnect();  // falls silent
    for (uint32_t t : {1100u, 2200u, 3000u}) {
        now = lastAnswer + t;
        searcher.runEvents(&searcherCallback);
        EXPECT_EQ(searcher.getServerList()->size(), 1u) << t;
    }
    now = lastAnswer + 3300;
    searcher.runEvents(&searcherCallback);
    EXPECT_TRUE(searcher.getServerList()->empty());
}

}  // namespace
