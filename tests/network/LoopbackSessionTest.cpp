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
