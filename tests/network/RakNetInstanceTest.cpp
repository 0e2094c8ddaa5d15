/*
 * Drives a RakNetInstance through a FakePeer, so the session logic runs with no sockets and no
 * real time. A typical test queues raw messages with deliver, calls runEvents to decode and
 * dispatch them, then compares what RecordingCallback noted or what the fake recorded in sent,
 * pings and calls. Time is the fixture's own millisecond counter, so expiry and repeated pings
 * happen just when a test moves it. The last test instead checks the default answers of a bare
 * IRakNetInstance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FakePeer.h"
#include "RecordingCallback.h"
#include "StreamBytes.h"
#include "network/PacketUtil.h"
#include "network/RakNetInstance.h"
#include "network/packet/AnimatePacket.h"
#include "network/packet/LoginPacket.h"
#include "network/packet/MessagePacket.h"

namespace {

// A session over the in-memory transport with a clock the test moves.
class Session : public ::testing::Test {
protected:
    Session() {
        auto fake = std::make_unique<FakePeer>();
        // The raw pointer is taken before the move: the instance owns the fake from then on, and
        // the tests reach into it through peer, which is valid only as long as instance is.
        peer = fake.get();
        // The clock is a lambda over this, so a test that changes now changes the time the
        // instance reads next.
        instance = std::make_unique<RakNetInstance>(std::move(fake), [this] { return now; });
    }

    // The packet writes its own id first, so the result is a complete message for deliver. Only
    // the bytes used are copied, before the stream goes away.
    static std::vector<unsigned char> message(Packet& packet) {
        BitStream stream;
        packet.write(&stream);
        return Bytes(stream.getData(), stream.getData() + stream.getNumberOfBytesUsed());
    }
    static std::vector<unsigned char> login() {
        LoginPacket packet("Alex", 1, "");
        return message(packet);
    }
    static std::vector<unsigned char> chat() {
        MessagePacket packet("hello", "Bo");
        return message(packet);
    }
    // An answer to a ping: the pong id, a 32-bit time, then the text.
    static std::vector<unsigned char> pong(const std::string& text) {
        BitStream stream;
        stream.writeUInt8(RakNet::ID_UNCONNECTED_PONG);
        stream.writeUInt32(1234);
        PacketUtil::writeString(text, &stream);
        return Bytes(stream.getData(), stream.getData() + stream.getNumberOfBytesUsed());
    }
    static RakNet::SystemAddress port(uint16_t p) { return RakNet::SystemAddress(0x7F000001, p); }

    uint32_t now = 10000;
    FakePeer* peer = nullptr;
    std::unique_ptr<RakNetInstance> instance;
    RecordingCallback callback;
};

TEST_F(Session, ConnectionEventsReachTheHandler) {
    peer->deliver({RakNet::ID_CONNECTION_REQUEST_ACCEPTED}, 7);
    peer->deliver({RakNet::ID_CONNECTION_ATTEMPT_FAILED});
    peer->deliver({RakNet::ID_NEW_INCOMING_CONNECTION}, 8);
    peer->deliver({RakNet::ID_DISCONNECTION_NOTIFICATION}, 9);
    // A lost connection and an announced goodbye arrive by the same handler call, onDisconnect,
    // hence two disconnect lines.
    peer->deliver({RakNet::ID_CONNECTION_LOST}, 10);
    peer->deliver({RakNet::ID_NO_FREE_INCOMING_CONNECTIONS});
    // An empty message has no id byte to read; it must add no line.
    peer->deliver({});
    instance->runEvents(&callback);
    EXPECT_EQ(callback.seen, (std::vector<std::string>{"connect 7", "unable to connect", "new client 8", "disconnect 9",
                                                       "disconnect 10", "no room"}));
    // The id comes from the accepted request, 7; the later events from 8, 9 and 10 leave it alone.
    EXPECT_EQ(instance->getServerGuid(), RakNet::RakNetGUID(7));
}

TEST_F(Session, AClientDecodesOnlyLoginMessagesUntilItIsLoggedIn) {
    instance->connect("127.0.0.1", 19132);
    peer->deliver(login());
    peer->deliver(chat());
    instance->runEvents(&callback);
    EXPECT_EQ(callback.seen, (std::vector<std::string>{"login Alex"}));
    // The chat was dropped by the session itself: on a client, allowIncomingPacketId was not
    // consulted.
    EXPECT_TRUE(callback.asked.empty());

    instance->setIsLoggedIn(true);
    peer->deliver(chat());
    instance->runEvents(&callback);
    EXPECT_EQ(callback.seen.back(), "message Bo: hello");
}

TEST_F(Session, AHostAsksItsHandlerAboutEveryGameMessage) {
    instance->host("", 19132, 4);
    peer->deliver(login(), 11);
    peer->deliver(chat(), 11);
    instance->runEvents(&callback);
    EXPECT_EQ(callback.seen, (std::vector<std::string>{"login Alex"}));
    // The chat's id 133 is passed on less 129, so the handler sees 4. The login isn't asked about,
    // and the chat, refused because allowGamePackets is still false, adds no line.
    EXPECT_EQ(callback.asked, (std::vector<int>{133 - 129}));

    callback.allowGamePackets = true;
    peer->deliver(chat(), 12);
    instance->runEvents(&callback);
    EXPECT_EQ(callback.seen.back(), "message Bo: hello");
    EXPECT_EQ(callback.lastSource, RakNet::RakNetGUID(12));
    EXPECT_FALSE(instance->isLoggedIn());
}

TEST_F(Session, UnknownShortAndTransportIdsReachNoHandler) {
    instance->host("", 19132, 4);
    // Permission is granted up front, so a silent handler means the session itself dropped the
    // message.
    callback.allowGamePackets = true;
    // The entry starting 0x85 is a chat (133) whose string claims five bytes but brings one, so
    // reading it fails; a packet that can't be read whole must not be dispatched.
    const std::vector<std::vector<unsigned char>> dropped = {
        {139}, {145}, {146}, {165}, {186}, {255}, {129}, {0x85, 0x00, 0x05, 0x41}, {0x82}, {100}, {28, 0, 0}};
    for (const auto& bytes : dropped) peer->deliver(bytes);
    instance->runEvents(&callback);
    EXPECT_TRUE(callback.seen.empty());
}

TEST_F(Session, WithNoHandlerEveryMessageIsConsumedAndTheListStillRefreshes) {
    instance->pingForHosts(19132);
    peer->deliver(chat());
    peer->deliver({RakNet::ID_NEW_INCOMING_CONNECTION});
    // 1001 ms after the first round of four pings, runEvents sends a second round, giving eight,
    // even though there is no handler.
    now += 1001;
    instance->runEvents(nullptr);
    EXPECT_TRUE(peer->incoming.empty());
    EXPECT_EQ(peer->pings.size(), 8u);
}

TEST_F(Session, SendsGoToEveryPeerFromAHostAndToTheHostFromAClient) {
    instance->host("", 19132, 4);
    AnimatePacket swing(3, AnimatePacket::SWING);
    // These differ from a packet's defaults, so the table shows they are carried: 2 and 0 here,
    // against 1 and 2 for the plain heap packet.
    swing.priority = Packet::MEDIUM_PRIORITY;
    swing.reliability = Packet::UNRELIABLE;
    instance->send(swing);
    instance->send(RakNet::RakNetGUID(9), swing);
    // The caller keeps no pointer to the heap packet, so ownership goes with the call. The null
    // after it sends nothing: four calls as host give three messages, and the client's makes four.
    instance->send(new AnimatePacket(3, 1));
    instance->send(static_cast<Packet*>(nullptr));

    instance->connect("127.0.0.1", 19132);
    // A client addresses the id that accepted its request, so this event is what supplies the 77
    // expected below.
    peer->deliver({RakNet::ID_CONNECTION_REQUEST_ACCEPTED}, 77);
    instance->runEvents(&callback);
    instance->send(swing);

    ASSERT_EQ(peer->sent.size(), 4u);
    struct Case {
        const char* name;
        bool broadcast;
        uint64_t target;
        int priority;
        int reliability;
    };
    const Case cases[] = {{"host to all", true, RakNet::RakNetGUID::UNASSIGNED, 2, 0},
                          {"host to one", false, 9, 2, 0},
                          {"host, heap packet", true, RakNet::RakNetGUID::UNASSIGNED, 1, 2},
                          {"client to its host", false, 77, 2, 0}};
    for (size_t i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(peer->sent[i].broadcast, c.broadcast) << c.name;
        EXPECT_EQ(peer->sent[i].target.g, c.target) << c.name;
        EXPECT_EQ(peer->sent[i].priority, c.priority) << c.name;
        EXPECT_EQ(peer->sent[i].reliability, c.reliability) << c.name;
        EXPECT_EQ(peer->sent[i].channel, 0) << c.name;
        // Id byte AC, then the action 01, then entity 3 as four bytes with the high byte first.
        EXPECT_EQ(hex(peer->sent[i].bytes), "AC 01 00 00 00 03") << c.name;
    }
}

TEST_F(Session, RolesShutDownWhatRanBefore) {
    EXPECT_FALSE(instance->isMyLocalGuid(peer->myGuid));
    EXPECT_TRUE(instance->host("Lakeside", 19132, 4));
    EXPECT_TRUE(instance->isServer());
    EXPECT_TRUE(instance->isMyLocalGuid(peer->myGuid));
    EXPECT_FALSE(instance->isMyLocalGuid(RakNet::RakNetGUID(1)));
    instance->setIsLoggedIn(true);
    EXPECT_TRUE(instance->connect("10.0.0.2", 19133));
    EXPECT_FALSE(instance->isServer());
    EXPECT_FALSE(instance->isLoggedIn());
    instance->disconnect();
    EXPECT_FALSE(instance->getPeer()->IsActive());
    // The log fixes the order: hosting sets its timeouts and connection limit before the startup,
    // and connect shuts the running host down before it starts again. The first host call has
    // nothing running, so no shutdown precedes it.
    EXPECT_EQ(peer->calls, (std::vector<std::string>{
                               // A host of four players keeps one connection spare.
                               "timeout 20000", "max incoming 5", "timeout 10000", "startup 5 19132", "shutdown 500",
                               "startup 4 0", "connect 10.0.0.2:19133 12x500 10000", "shutdown 500"}));
}

TEST_F(Session, AFailedStartupIsReported) {
    peer->failStartup = true;
    EXPECT_FALSE(instance->host("", 19132, 4));
    // The role is set even though the startup failed, so isServer alone does not tell that hosting
    // works.
    EXPECT_TRUE(instance->isServer());
    EXPECT_FALSE(instance->connect("127.0.0.1", 19132));
}

TEST_F(Session, TheHostAdvertisesItsName) {
    instance->announceServer("Lakeside");
    EXPECT_TRUE(peer->pingResponse.empty());  // not hosting yet
    instance->host("", 19132, 4);
    instance->announceServer("Lakeside");
    // Two length bytes, then the text: 0x13 is 19, the 11 characters of the prefix and the 8 of
    // Lakeside. With an empty name the prefix goes out alone, 0x0B = 11.
    EXPECT_EQ(hex(peer->pingResponse), "00 13 4B 55 42 49 58 3B 44 65 6D 6F 3B 4C 61 6B 65 73 69 64 65");
    instance->announceServer("");
    EXPECT_EQ(hex(peer->pingResponse), "00 0B 4B 55 42 49 58 3B 44 65 6D 6F 3B");
}

TEST_F(Session, PingsGoToFourPortsOfTheInjectedAddress) {
    instance->setPingAddress("127.0.0.1");
    instance->pingForHosts(19132);
    EXPECT_EQ(peer->pings, (std::vector<std::string>{"127.0.0.1:19132", "127.0.0.1:19133", "127.0.0.1:19134",
                                                     "127.0.0.1:19135"}));
    EXPECT_EQ(peer->calls.back(), "startup 4 0");
    instance->stopPingForHosts();
    EXPECT_FALSE(instance->isPinging());
    EXPECT_EQ(peer->calls.back(), "shutdown 0");
}

TEST_F(Session, AnswersBuildTheListOfGames) {
    struct Answer {
        std::string text;
        uint16_t port;
    };
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::vector<std::string> expected;  // name, port, special mark
    };
    // Hosts are told apart by address and port, since each answer comes from id 0: the same port
    // twice refreshes one entry, two ports make two. A text one character short of the prefix,
    // KUBIX;Dem, is another game's.
    const Case cases[] = {
        {"a named host", {{"KUBIX;Demo;Lakeside", 19132}}, {"Lakeside 19132"}},
        {"an empty name", {{"KUBIX;Demo;", 19132}}, {" 19132"}},
        {"a refresh empties the name", {{"KUBIX;Demo;Lakeside", 19132}, {"KUBIX;Demo;", 19132}}, {" 19132"}},
        {"another game's answer", {{"OTHER;Game;x", 19132}, {"KUBIX;Dem", 19133}}, {}},
        {"the second prefix goes first, marked",
         {{"KUBIX;Demo;Lakeside", 19132}, {"KUBIX;FANFAIR;Stage", 19133}},
         {"Stage 19133 special", "Lakeside 19132"}},
        {"two ports are two hosts", {{"KUBIX;Demo;A", 19132}, {"KUBIX;Demo;B", 19133}}, {"A 19132", "B 19133"}},
        {"a long name keeps 16 characters", {{"KUBIX;Demo;" + std::string(30, 'n'), 19132}},
         {std::string(16, 'n') + " 19132"}},
    };
    // Answers count only while pinging, so this comes before the loop. The clock stands still, so
    // nothing expires between cases and clearServerList has to empty the list.
    instance->pingForHosts(19132);
    for (const Case& c : cases) {
        instance->clearServerList();
        for (const Answer& a : c.answers) peer->deliver(pong(a.text), 0, port(a.port));
        instance->runEvents(&callback);
        std::vector<std::string> got;
        for (const PingedCompatibleServer& s : *instance->getServerList()) {
            got.push_back(s.name + " " + std::to_string(s.address.GetPort()) + (s.isSpecial ? " special" : ""));
        }
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST_F(Session, AnswersNobodyAskedForAreIgnored) {
    instance->host("", 19132, 4);
    for (uint16_t p = 20000; p < 20100; ++p) peer->deliver(pong("KUBIX;Demo;Flood"), 0, port(p));
    instance->runEvents(&callback);
    EXPECT_TRUE(instance->getServerList()->empty());

    instance->pingForHosts(19132);
    // Stopping closes the window again, so an answer that arrives late is dropped.
    instance->stopPingForHosts();
    peer->deliver(pong("KUBIX;Demo;Late"), 0, port(19132));
    instance->runEvents(&callback);
    EXPECT_TRUE(instance->getServerList()->empty());
}

TEST_F(Session, SilentHostsLeaveTheListAfterThreeSeconds) {
    instance->pingForHosts(19132);
    const uint32_t start = now;
    peer->deliver(pong("KUBIX;Demo;Quiet"), 0, port(19132));
    peer->deliver(pong("KUBIX;Demo;Chatty"), 0, port(19133));
    instance->runEvents(&callback);
    ASSERT_EQ(instance->getServerList()->size(), 2u);
    // Chatty answers every round; Quiet never again.
    for (uint32_t t = 1001; t <= 4004; t += 1001) {
        now = start + t;
        peer->deliver(pong("KUBIX;Demo;Chatty"), 0, port(19133));
        instance->runEvents(&callback);
        // Chatty's age is reset each round, so a size of two means Quiet is still there. Quiet's
        // age runs 1001, 2002, 3003, 4004: listed in the first two rounds, gone from the third on.
        const bool quietListed = instance->getServerList()->size() == 2;
        EXPECT_EQ(quietListed, t <= 3000) << t;
    }
    EXPECT_EQ(instance->getServerList()->front().name, "Chatty");
    // Four pings at the start and four in each of the four rounds.
    EXPECT_EQ(peer->pings.size(), 4u * 5);
}

// Answers from a crowd of hosts (2,000 of them, as a flood of forged
// answers gives) fill no more than the cap: the one that answered longest
// ago makes room, and a host that keeps answering stays.
TEST_F(Session, TheListOfGamesIsCappedDroppingTheOldestAnswer) {
    instance->pingForHosts(19132);
    peer->deliver(pong("KUBIX;Demo;Home"), 0, port(19132));
    instance->runEvents(&callback);
    for (uint16_t p = 20000; p < 22000; ++p) {
        // Each step has its own time, so the crowd's answers have a clear order of age. All 2,000
        // steps take two seconds, less than the three that expire a silent host, so only the cap
        // removes entries.
        now++;
        peer->deliver(pong("KUBIX;Demo;Crowd"), 0, port(p));
        // Home answers again every 16 steps, from the first one on (20000 is 16 * 1250), which
        // keeps it newer than the crowd's early answers.
        if (p % 16 == 0) peer->deliver(pong("KUBIX;Demo;Home"), 0, port(19132));
        instance->runEvents(&callback);
        ASSERT_LE(instance->getServerList()->size(), RakNetInstance::MAX_SERVER_LIST) << p;
    }
    const std::vector<PingedCompatibleServer>& list = *instance->getServerList();
    EXPECT_EQ(list.size(), RakNetInstance::MAX_SERVER_LIST);
    const auto home = std::find_if(list.begin(), list.end(), [](const PingedCompatibleServer& s) { return s.name == "Home"; });
    EXPECT_NE(home, list.end());
    // The newest answers are the ones kept.
    EXPECT_EQ(list.back().address.GetPort(), 21999);
}

TEST_F(Session, TheBrokenCounterNeverReportsBroken) {
    EXPECT_FALSE(instance->isProbablyBroken());
    instance->resetIsBroken();
    EXPECT_FALSE(instance->isProbablyBroken());
}

TEST(SessionDefaults, TheInterfaceDoesNothingHarmful) {
    // The base class is usable by itself: it refuses to host or connect, yet counts as a server
    // and takes the id it is asked about as local.
    IRakNetInstance none;
    EXPECT_FALSE(none.host("", 1, 1));
    EXPECT_FALSE(none.connect("127.0.0.1", 1));
    EXPECT_EQ(none.getServerList(), nullptr);
    EXPECT_EQ(none.getPeer(), nullptr);
    EXPECT_TRUE(none.isMyLocalGuid(RakNet::RakNetGUID(1)));
    EXPECT_TRUE(none.isServer());
    none.send(new AnimatePacket(1, 1));  // deleted, not sent
    none.send(RakNet::RakNetGUID(1), new AnimatePacket(1, 1));
    none.send(static_cast<Packet*>(nullptr));
}

}  // namespace
