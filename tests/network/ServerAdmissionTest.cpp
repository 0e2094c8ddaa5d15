/*
 * Exercises a host's handling of its clients from connection to departure: login, the pending
 * stage, readiness, leaving and the limits on them. A login makes a pending player, known to the
 * handler but absent from level->players; ready moves it into the level, and onDisconnect undoes
 * either stage. The tests feed messages in through the HostFixture helpers and read the replies
 * with takeSent, which also clears the peer's log. A bare takeSent() therefore discards earlier
 * traffic, so that the next one holds just the step being tested.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "network/HostFixture.h"
#include "network/LoginNames.h"
#include "network/packet/AddPlayerPacket.h"
#include "network/packet/ContainerSetContentPacket.h"
#include "network/packet/LoginStatusPacket.h"
#include "network/packet/MessagePacket.h"
#include "network/packet/MovePlayerPacket.h"
#include "network/packet/RemovePlayerPacket.h"
#include "network/packet/SetTimePacket.h"
#include "network/packet/StartGamePacket.h"
#include "world/tile/Tile.h"

namespace {

// Transport ids of the clients, not the client id passed as login's third argument. The
// default-name test counts on from ALICE, so its three clients are 7, 8 and 9.
constexpr uint64_t ALICE = 7, BOB = 8;

class ServerAdmission : public HostFixture {};

TEST_F(ServerAdmission, TheLoginStatusFollowsTheProtocolNumbers) {
    struct Case {
        const char* name;
        int version, lowest, status;
    };
    // Version 12 is too old and 13 is enough; a lowest of 14 is accepted and 15 is not. The pair
    // 12 and 15 fails both tests and gets status 1, so the version is checked first.
    const Case cases[] = {
        {"13 and 14 admitted", 13, 14, 0},
        {"12 and 14 client outdated", 12, 14, 1},
        {"14 and 15 server outdated", 14, 15, 2},
        {"12 and 15: the first test wins", 12, 15, 1},
    };
    uint64_t client = 100;
    for (const Case& c : cases) {
        // A fresh id and name per case, so no case meets the player left by the first one.
        ++client;
        login(client, "p" + std::to_string(client), static_cast<int>(client), c.version, c.lowest);
        std::vector<SentPacket> sent = takeSent();
        ASSERT_FALSE(sent.empty()) << c.name;
        ASSERT_EQ(sent[0].id, LoginStatusPacket::ID) << c.name;
        EXPECT_EQ(static_cast<LoginStatusPacket*>(sent[0].packet.get())->status, c.status) << c.name;
        EXPECT_EQ(sent[0].target, client) << c.name;
        // Only an admitted client is sent the world and gets a player.
        EXPECT_EQ(sent.size(), c.status == 0 ? 3u : 1u) << c.name;
        EXPECT_EQ(handler->findPendingPlayer(RakNet::RakNetGUID(client)) != nullptr, c.status == 0) << c.name;
    }
}

TEST_F(ServerAdmission, AnAdmittedClientIsSentItsStartAndTimeAndWaitsUntilReady) {
    level->setTime(1234);
    login(ALICE, "Alice", 11);
    std::vector<SentPacket> sent = takeSent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].id, StartGamePacket::ID);
    EXPECT_EQ(sent[2].id, SetTimePacket::ID);
    auto* start = static_cast<StartGamePacket*>(sent[1].packet.get());
    Player* pending = handler->findPendingPlayer(RakNet::RakNetGUID(ALICE));
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(start->seed, 777);
    EXPECT_EQ(start->gameType, 0);
    EXPECT_EQ(start->entityId, pending->entityId);
    // The packet carries the height of the feet, while the player's y lies positionHeight above
    // them.
    EXPECT_FLOAT_EQ(start->y, pending->y - pending->positionHeight);
    EXPECT_EQ(static_cast<SetTimePacket*>(sent[2].packet.get())->time, 1234);
    EXPECT_EQ(pending->name, "Alice");
    EXPECT_EQ(pending->clientIdText, "11");
    EXPECT_TRUE(level->getCubes(pending, pending->box, nullptr).empty());
    EXPECT_TRUE(level->players.empty());
}

TEST_F(ServerAdmission, ReadySendsTheOthersTheEntitiesTheInventoryAndTellsTheOthers) {
    Player* alice = join(ALICE, "Alice", 11);
    ASSERT_NE(alice, nullptr);
    takeSent();

    login(BOB, "Bob", 12);
    takeSent();
    ready(BOB, ReadyPacket::READY_LEVEL_GENERATED);
    std::vector<SentPacket> sent = takeSent();
    std::vector<int> ids;
    for (const SentPacket& s : sent) ids.push_back(s.id);
    // Bob gets the time, the player already there and his two containers before his own arrival is
    // announced to the others.
    const std::vector<int> expected = {SetTimePacket::ID, AddPlayerPacket::ID, ContainerSetContentPacket::ID,
                                       ContainerSetContentPacket::ID, AddPlayerPacket::ID};
    EXPECT_EQ(ids, expected);
    // Bob learns of Alice; everybody but Bob learns of Bob.
    EXPECT_EQ(static_cast<AddPlayerPacket*>(sent[1].packet.get())->name, "Alice");
    EXPECT_EQ(sent[1].target, BOB);
    EXPECT_EQ(static_cast<ContainerSetContentPacket*>(sent[2].packet.get())->windowId, 0);
    EXPECT_EQ(static_cast<ContainerSetContentPacket*>(sent[3].packet.get())->windowId, 120);
    EXPECT_EQ(static_cast<ContainerSetContentPacket*>(sent[3].packet.get())->items.size(), 4u);
    EXPECT_EQ(static_cast<AddPlayerPacket*>(sent[4].packet.get())->name, "Bob");
    EXPECT_TRUE(sent[4].broadcast);
    // In a broadcast the target is the one peer left out, so BOB here means everybody else; in
    // sent[1], which is no broadcast, it is the receiver.
    EXPECT_EQ(sent[4].target, BOB);
    EXPECT_EQ(level->players.size(), 2u);
    EXPECT_EQ(handler->getPendingPlayerCount(), 0);
}

TEST_F(ServerAdmission, ASecondReadyOrOneWithoutALoginDoesNothing) {
    join(ALICE, "Alice", 11);
    takeSent();
    // Alice is no longer pending after her first ready, and Bob never logged in, so neither call
    // finds a player to admit.
    ready(ALICE, ReadyPacket::READY_LEVEL_GENERATED);
    ready(BOB, ReadyPacket::READY_LEVEL_GENERATED);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(level->players.size(), 1u);
}

TEST_F(ServerAdmission, NoLoginIsAnsweredWhileTheHostIsClosed) {
    handler->allowIncomingConnections(false);
    login(ALICE, "Alice", 11);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(handler->getPendingPlayerCount(), 0);
}

TEST_F(ServerAdmission, TurningVisibilityOffKeepsThePlayersButRefusesNewLogins) {
    join(ALICE, "Alice", 11);
    handler->allowIncomingConnections(false);
    takeSent();
    MovePlayerPacket move(handler->getPlayer(RakNet::RakNetGUID(ALICE))->entityId, 20, 70, 20, 0, 0, 0);
    from(ALICE, move);
    // Alice's move is still passed on: closing the host stops logins, not play.
    EXPECT_EQ(sentIds(), std::vector<int>{MovePlayerPacket::ID});
    login(BOB, "Bob", 12);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(ServerAdmission, ASpawnInTheGroundIsLiftedATileAtATimeUntilFree) {
    const Pos spawn = level->getSharedSpawnPos();
    // A block of 7 by 7 columns is filled from 0 to 89, so its top face is at 90. The lift goes up
    // one tile at a time, so the first free place has its feet at 90 or above but below 91.
    for (int x = spawn.x - 3; x <= spawn.x + 3; x++) {
        for (int z = spawn.z - 3; z <= spawn.z + 3; z++) {
            for (int y = 0; y < 90; y++) level->setTileAndDataNoUpdate(x, y, z, Tile::rock->id, 0);
        }
    }
    login(ALICE, "Alice", 11);
    Player* pending = handler->findPendingPlayer(RakNet::RakNetGUID(ALICE));
    ASSERT_NE(pending, nullptr);
    const float feet = pending->y - pending->positionHeight;
    EXPECT_GE(feet, 90.0f);
    EXPECT_LT(feet, 91.0f);
    EXPECT_TRUE(level->getCubes(pending, pending->box, nullptr).empty());
}

TEST_F(ServerAdmission, LeavingSavesThePlayerTellsEveryoneAndRemovesIt) {
    Player* alice = join(ALICE, "Alice", 11);
    ASSERT_NE(alice, nullptr);
    // Copied now, because the player may be gone once the level has ticked.
    const int id = alice->entityId;
    alice->setPos(40.5f, 80.0f, 41.5f);
    takeSent();
    handler->onDisconnect(RakNet::RakNetGUID(ALICE));
    // The player is out of the list before the level ticks. The replies are read after the tick,
    // so those of both steps are counted together.
    EXPECT_TRUE(level->players.empty());
    level->tickEntities();
    std::vector<SentPacket> sent = takeSent();
    auto messages = sentOf<MessagePacket>(sent);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->message, "Alice disconnected from the game");
    EXPECT_EQ(messages[0]->source, "server");
    auto removals = sentOf<RemovePlayerPacket>(sent);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0]->entityId, id);
    EXPECT_EQ(removals[0]->owner.g, ALICE);

    // Back under the same name, at the saved place.
    login(ALICE, "Alice", 11);
    Player* again = handler->findPendingPlayer(RakNet::RakNetGUID(ALICE));
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->x, 40.5f, 0.01f);
    EXPECT_NEAR(again->z, 41.5f, 0.01f);
}

TEST_F(ServerAdmission, AClientLeavingBeforeReadyLeavesNothingBehind) {
    login(ALICE, "Alice", 11);
    takeSent();
    handler->onDisconnect(RakNet::RakNetGUID(ALICE));
    EXPECT_EQ(handler->getPendingPlayerCount(), 0);
    EXPECT_TRUE(level->players.empty());
    // No farewell message either: the others were never told of this client.
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(ServerAdmission, ASpawnBuriedAllTheWayUpIsLiftedNoHigherThanTheLimit) {
    const Pos spawn = level->getSharedSpawnPos();
    // With rock from 0 to 127, the lift is ended by the limit and not by finding free space. The
    // bound is on y itself, not on the feet as in the test with rock up to 89.
    for (int x = spawn.x - 3; x <= spawn.x + 3; x++) {
        for (int z = spawn.z - 3; z <= spawn.z + 3; z++) {
            for (int y = 0; y < 128; y++) level->setTileAndDataNoUpdate(x, y, z, Tile::rock->id, 0);
        }
    }
    login(ALICE, "Alice", 11);
    Player* pending = handler->findPendingPlayer(RakNet::RakNetGUID(ALICE));
    ASSERT_NE(pending, nullptr);
    // The first step at or past the limit.
    EXPECT_GE(pending->y, ServerSideNetworkHandler::LIFT_LIMIT);
    EXPECT_LT(pending->y, ServerSideNetworkHandler::LIFT_LIMIT + 1.0f);
}

// Names are compared as the player files fold them, whichever comes first.
TEST_F(ServerAdmission, NamesThatFoldAlikeAreOnePlayerWhicheverJoinsFirst) {
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {{"alice", "ALICE"}, {"ALICE", "alice"}, {"Bob Smith", "bob smith"}};
    uint64_t client = 200;
    for (const Case& c : cases) {
        const uint64_t first = ++client, second = ++client;
        ASSERT_NE(join(first, c.first, static_cast<int>(first)), nullptr) << c.first;
        takeSent();
        login(second, c.second, static_cast<int>(second));
        std::vector<SentPacket> sent = takeSent();
        auto statuses = sentOf<LoginStatusPacket>(sent);
        ASSERT_EQ(statuses.size(), 1u) << c.second;
        EXPECT_EQ(statuses[0]->status, LoginStatusPacket::STATUS_NAME_TAKEN) << c.second;
        EXPECT_EQ(handler->findPendingPlayer(RakNet::RakNetGUID(second)), nullptr) << c.second;
        // Without this, the second case's ALICE would fold onto the alice still playing and be
        // refused.
        handler->onDisconnect(RakNet::RakNetGUID(first));
        level->tickEntities();
    }
}

// Copies nobody renamed all log in as the default name (and, made in the
// same second, with the same client id): each further one is numbered, and
// its chat comes under the numbered name.
TEST_F(ServerAdmission, TheDefaultNameIsNumberedSoFreshCopiesCanPlayTogether) {
    const std::string fresh = LoginNames::DEFAULT_NAME;
    const std::string expected[] = {fresh, fresh + "2", fresh + "3"};
    for (int i = 0; i < 3; i++) {
        // The client id is 1234 each time, so neither it nor the name tells the three apart; only
        // the transport id does.
        Player* p = join(ALICE + i, fresh, 1234);
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->name, expected[i]) << i;
    }
    takeSent();
    // The line claims the plain default name; the host puts the name of the sender's own player in
    // its place.
    MessagePacket line("hello", fresh);
    from(ALICE + 1, line);
    std::vector<SentPacket> sent = takeSent();
    auto lines = sentOf<MessagePacket>(sent);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->source, fresh + "2");
    EXPECT_EQ(lines[0]->message, "hello");
}

// Four players fill the host (a pending one counts); the next is told the
// host is full, and once a player leaves the next login is taken.
TEST_F(ServerAdmission, AFullHostAnswersFullUntilAPlayerLeaves) {
    for (uint64_t c = 1; c <= 3; c++) ASSERT_NE(join(c, "p" + std::to_string(c), static_cast<int>(c)), nullptr);
    login(4, "p4", 4);
    ASSERT_NE(handler->findPendingPlayer(RakNet::RakNetGUID(4)), nullptr);
    takeSent();
    login(5, "p5", 5);
    // The refusal is no game packet: it goes through the peer, which notes it in refused.
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(peer->refused, std::vector<uint64_t>{5});
    EXPECT_EQ(handler->findPendingPlayer(RakNet::RakNetGUID(5)), nullptr);
    handler->onDisconnect(RakNet::RakNetGUID(2));
    level->tickEntities();
    login(6, "p6", 6);
    EXPECT_NE(handler->findPendingPlayer(RakNet::RakNetGUID(6)), nullptr);
    EXPECT_EQ(peer->refused, std::vector<uint64_t>{5});
}

// A connection has LOGIN_DEADLINE_MS to log in and then READY_DEADLINE_MS
// to have its world ready; one that misses either is closed and leaves
// nothing behind. The session's clock is moved by hand.
TEST_F(ServerAdmission, ConnectionsThatDoNotLogInOrGetReadyInTimeAreClosed) {
    constexpr uint32_t LOGIN = ServerSideNetworkHandler::LOGIN_DEADLINE_MS;
    constexpr uint32_t READY = ServerSideNetworkHandler::READY_DEADLINE_MS;
    enum Stage { CONNECTED, LOGGED_IN, READY_SENT };
    struct Case {
        const char* name;
        Stage stage;
        uint32_t waited;
        bool closed;
    };
    // The limits are inclusive: a wait of exactly the deadline keeps the connection, one
    // millisecond more closes it.
    const Case cases[] = {
        {"silent, just inside the login deadline", CONNECTED, LOGIN, false},
        {"silent past the login deadline", CONNECTED, LOGIN + 1, true},
        {"logged in, just inside the ready deadline", LOGGED_IN, READY, false},
        {"logged in, never ready", LOGGED_IN, READY + 1, true},
        {"ready in time, then as long as it likes", READY_SENT, 10 * READY, false},
    };
    uint64_t client = 300;
    for (const Case& c : cases) {
        ++client;
        peer->closed.clear();
        // The connection is reported through runEvents, so its login clock starts at the present
        // value of now.
        peer->deliver({RakNet::ID_NEW_INCOMING_CONNECTION}, client);
        game.raknetInstance->runEvents(handler.get());
        if (c.stage != CONNECTED) {
            // The login comes a second after connecting, so waiting READY from there makes READY +
            // 1000 since the connection. Staying open after that shows that the ready deadline
            // counts from the login.
            now += 1000;
            login(client, "p" + std::to_string(client), static_cast<int>(client));
        }
        if (c.stage == READY_SENT) ready(client, ReadyPacket::READY_LEVEL_GENERATED);
        now += c.waited;
        // Deadlines are looked at while events run; moving now alone closes nothing.
        game.raknetInstance->runEvents(handler.get());
        EXPECT_EQ(peer->closed.size(), c.closed ? 1u : 0u) << c.name;
        if (c.closed) {
            EXPECT_EQ(peer->closed[0].first, client) << c.name;
            EXPECT_EQ(handler->findPendingPlayer(RakNet::RakNetGUID(client)), nullptr) << c.name;
        }
        // A client that has only logged in is pending and is not found by getPlayer, whether it
        // was closed or not.
        EXPECT_EQ(handler->getPlayer(RakNet::RakNetGUID(client)) != nullptr, c.stage == READY_SENT) << c.name;
        // Gone before the next case's clock runs.
        handler->onDisconnect(RakNet::RakNetGUID(client));
        level->tickEntities();
    }
}

}  // namespace
