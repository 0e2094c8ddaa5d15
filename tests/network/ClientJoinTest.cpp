/*
 * Feeds packets by hand to a client-side network handler and checks what its game object then
 * holds: level, player, tiles, screens and messages. A join runs in a fixed order: login sent,
 * login status received, start message received, then chunks requested and answered, with the host
 * level supplying the content. Each test stops that sequence at a chosen point or puts an early,
 * late, repeated or misplaced packet into it. The level pointer stays null until an accepted
 * start, so checks on client tiles come after the join.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "network/ClientFixture.h"
#include "network/packet/LoginPacket.h"
#include "network/packet/ReadyPacket.h"
#include "network/packet/SetTimePacket.h"
#include "network/packet/UpdateBlockPacket.h"
#include "network/packet/AddPlayerPacket.h"
#include "world/tile/Tile.h"

namespace {

class ClientJoin : public ClientFixture {
protected:
    // The base SetUp has to run first because it makes the host level. Clearing the update map of
    // all 256 chunks afterwards leaves only the edits a test makes itself counting as changes.
    void SetUp() override {
        ClientFixture::SetUp();
        for (int x = 0; x < 16; x++) {
            for (int z = 0; z < 16; z++) hostLevel->getChunk(x, z)->clearUpdateMap();
        }
    }

    // Reads through game->level without a null check, so call it only once a start message has
    // made the level.
    int clientTile(int x, int y, int z) { return game->level->getTile(x, y, z); }
};

TEST_F(ClientJoin, TheLoginCarriesTheNameAndClientIdAndTheStatusDecidesWhatFollows) {
    accepted();
    std::vector<SentPacket> sent = takeSent(*peer);
    std::vector<LoginPacket*> logins = sentOf<LoginPacket>(sent);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]->userName, "Carol");
    EXPECT_EQ(logins[0]->clientId, 77);
    // The login is the very first packet out and goes to the host alone.
    EXPECT_EQ(sent[0].target, HOST);

    // An empty screen list does not mean success: statuses 3 and 4 show nothing and still start no
    // game. Hence startsGame is a column of its own.
    struct Row {
        const char* name;
        int status;
        std::vector<std::string> screens;
        bool startsGame;
    };
    const Row rows[] = {
        {"accepted", 0, {}, true},
        {"client outdated", 1, {"Could not connect: Outdated client!"}, false},
        {"server outdated", 2, {"Could not connect: Outdated server!"}, false},
        {"verification failed", 3, {}, false},
        {"verified player missing", 4, {}, false},
        {"name in use", 5, {"Could not connect: Name already in use!"}, false},
        {"invalid name", 6, {"Could not connect: Invalid name!"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a handler that has seen no login yet, so the fixture is rebuilt by hand.
        // The calls stay paired, because the framework's own TearDown closes the last SetUp.
        TearDown();
        SetUp();
        accepted();
        LoginStatusPacket status(row.status);
        receive(status);
        // The start message is decoded only once the login is accepted.
        StartGamePacket start(SEED, 1, 0, MY_ID, 100.0f, 70.0f, 100.0f);
        // Sent for the refused rows as well, to show that a start after a refusal leaves the level
        // null.
        receive(start);
        EXPECT_EQ(game->screens, row.screens);
        EXPECT_EQ(game->level != nullptr, row.startsGame);
    }
}

TEST_F(ClientJoin, TheStartMakesTheLevelAndPlayerAndAsksForTheNearestChunksFirst) {
    // 136 / 16 = 8.5, so the player stands in the middle of chunk (8, 8), which must therefore be
    // requested first.
    join(136.0f, 136.0f, 1);
    ASSERT_NE(game->level, nullptr);
    ASSERT_NE(game->player, nullptr);
    EXPECT_TRUE(game->level->isClientSide);
    EXPECT_EQ(game->player->entityId, MY_ID);
    EXPECT_EQ(game->player->owner, RakNet::RakNetGUID(MY_GUID));
    EXPECT_FLOAT_EQ(game->player->x, 136.0f);
    EXPECT_TRUE(game->creative);

    std::vector<SentPacket> sent = takeSent(*peer);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[1].id, ReadyPacket::ID);  // after the login
    std::vector<RequestChunkPacket*> requests = sentOf<RequestChunkPacket>(sent);
    // Straight after the start only this many requests are out, although the order covers the
    // whole world; the others follow as answers come in.
    ASSERT_EQ(requests.size(), static_cast<size_t>(ClientSideNetworkHandler::REQUESTS_AHEAD));
    EXPECT_EQ(requests[0]->x, 8);
    EXPECT_EQ(requests[0]->z, 8);
    // The four side neighbours all lie at distance 1. They are compared as a set, so the order
    // among equals stays free.
    std::set<std::pair<int, int>> ring;
    for (int i = 1; i <= 4; i++) ring.insert({requests[i]->x, requests[i]->z});
    EXPECT_EQ(ring, (std::set<std::pair<int, int>>{{7, 8}, {9, 8}, {8, 7}, {8, 9}}));
    // From (8, 8) the corner (0, 0) is farthest, with a squared distance of 64 + 64 = 128; the
    // opposite corner (15, 15) has only 49 + 49 = 98.
    EXPECT_EQ(handler->getChunkOrder().back().x, 0);
    EXPECT_EQ(handler->getChunkOrder().back().z, 0);
}

TEST_F(ClientJoin, TheOrderIsByDistanceFromThePlayerOrFromTheMiddleWithoutOne) {
    struct Row {
        const char* name;
        bool withPlayer;
        float x, z;
        int firstX, firstZ;
    };
    // 250 / 16 gives chunk 15 and 3 / 16 gives 0. In the last row -40 / 16 = -2.5 falls in chunk
    // -3, outside the world, so the nearest existing chunk is (0, 6).
    const Row rows[] = {
        {"no player", false, 0, 0, 8, 8},
        {"player in a corner chunk", true, 250.0f, 3.0f, 15, 0},
        {"player off the world", true, -40.0f, 100.0f, 0, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Lives on the stack for one pass only, which is why game->player goes back to null before
        // the pass ends; otherwise the game would keep a dangling pointer.
        JoinedPlayer player;
        player.x = row.x;
        player.z = row.z;
        game->player = row.withPlayer ? &player : nullptr;
        handler->arrangeRequestChunkOrder();
        const auto& order = handler->getChunkOrder();
        EXPECT_EQ(order[0].x, row.firstX);
        EXPECT_EQ(order[0].z, row.firstZ);
        // Every chunk once, never nearer than the one before.
        std::set<std::pair<int, int>> all;
        // The floor matters for negative positions: a plain cast would turn -2.5 into -2 and
        // measure from the wrong chunk.
        const int cx = row.withPlayer ? static_cast<int>(std::floor(row.x / 16)) : 8;
        const int cz = row.withPlayer ? static_cast<int>(std::floor(row.z / 16)) : 8;
        long last = 0;
        for (const auto& p : order) {
            all.insert({p.x, p.z});
            // Squared distances sort the same way as real ones and stay whole numbers. Equal
            // neighbours in the order are allowed.
            const long d = (p.x - cx) * (p.x - cx) + (p.z - cz) * (p.z - cz);
            EXPECT_GE(d, last);
            last = d;
        }
        EXPECT_EQ(all.size(), 256u);
        game->player = nullptr;
    }
}

TEST_F(ClientJoin, TheDownloadEndsWithOneReadyAndTheClientHoldsTheHostsChanges) {
    // Changes the host made after generation, in a near and a far chunk.
    hostLevel->setTileAndData(130, 70, 131, Tile::glass->id, 0, 3);
    // Lies in chunk (0, 15), far from the middle, and carries data 2, so tile and data are both
    // checked after the download.
    hostLevel->setTileAndData(3, 20, 250, Tile::wood->id, 2, 3);
    // A removed tile has to travel too. Its neighbour at x 41 is checked later to still be rock.
    hostLevel->setTile(40, 63, 40, 0, 3);
    join();
    answerAll();
    EXPECT_EQ(asked.size(), 256u);
    // The list shows how many requests were made, the set that no chunk was asked for twice.
    const std::set<std::pair<int, int>> distinct(asked.begin(), asked.end());
    EXPECT_EQ(distinct.size(), 256u);
    int readies = 0;
    for (int id : log) readies += id == ReadyPacket::ID;
    EXPECT_EQ(readies, 2);  // level generated, then chunks received
    EXPECT_TRUE(handler->areAllChunksLoaded());
    EXPECT_EQ(clientTile(130, 70, 131), Tile::glass->id);
    EXPECT_EQ(clientTile(3, 20, 250), Tile::wood->id);
    EXPECT_EQ(game->level->getData(3, 20, 250), 2);
    EXPECT_EQ(clientTile(40, 63, 40), 0);
    EXPECT_EQ(clientTile(41, 63, 40), Tile::rock->id);
    // Received content is not a change of the client's.
    EXPECT_FALSE(game->level->getChunk(8, 8)->unsaved);
    // Another answer after the last changes nothing and asks for nothing.
    ChunkDataPacket again(8, 8, hostLevel->getChunk(8, 8));
    receive(again);
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(ClientJoin, BlockUpdatesForChunksNotYetReceivedWaitForTheLastChunk) {
    join();
    // Chunk (8, 8) is answered first; (3, 4) comes late.
    ChunkDataPacket first(8, 8, hostLevel->getChunk(8, 8));
    receive(first);
    UpdateBlockPacket inReceived(130, 70, 130, static_cast<unsigned char>(Tile::glass->id), 0);
    // 50 / 16 = 3 and 70 / 16 = 4, so this one is held back. The host level has no glass there, so
    // glass appearing later can only come from the buffered update and not from the chunk's
    // answer.
    UpdateBlockPacket inWaiting(50, 70, 70, static_cast<unsigned char>(Tile::glass->id), 0);
    // Has no chunk to wait for. It must be dropped and not buffered, which is why the buffer holds
    // one entry below.
    UpdateBlockPacket offWorld(-5, 70, 70, static_cast<unsigned char>(Tile::glass->id), 0);
    receive(inReceived);
    receive(inWaiting);
    receive(offWorld);
    EXPECT_EQ(clientTile(130, 70, 130), Tile::glass->id);
    EXPECT_EQ(clientTile(50, 70, 70), 0);
    EXPECT_EQ(handler->getBufferedBlockUpdates().size(), 1u);
    answerAll();
    EXPECT_EQ(clientTile(50, 70, 70), Tile::glass->id);
    EXPECT_TRUE(handler->getBufferedBlockUpdates().empty());
}

// Which chunk an update waits for is decided by x and by z, not the other
// way round: with chunk (8, 3) in and (3, 8) still to come.
TEST_F(ClientJoin, AnUpdateWaitsForItsOwnChunkNotTheOneWithXAndZSwapped) {
    join(130.0f, 50.0f);
    ChunkDataPacket first(8, 3, hostLevel->getChunk(8, 3));
    receive(first);
    // This update belongs to chunk (8, 3), already in, and the next to (3, 8), still missing. With
    // the axes swapped, the first would be held back and the second applied at once.
    UpdateBlockPacket arrived(130, 70, 50, static_cast<unsigned char>(Tile::glass->id), 0);
    UpdateBlockPacket waiting(50, 70, 130, static_cast<unsigned char>(Tile::glass->id), 0);
    receive(arrived);
    receive(waiting);
    EXPECT_EQ(clientTile(130, 70, 50), Tile::glass->id);
    EXPECT_EQ(clientTile(50, 70, 130), 0);
    ASSERT_EQ(handler->getBufferedBlockUpdates().size(), 1u);
    EXPECT_EQ(handler->getBufferedBlockUpdates()[0].x, 50);
    EXPECT_EQ(handler->getBufferedBlockUpdates()[0].z, 130);
}

// A host that sends endless updates for a chunk it never answers fills no
// more than the bound.
TEST_F(ClientJoin, HeldBackUpdatesStopAtTheirBound) {
    join();
    const size_t bound = ClientSideNetworkHandler::MAX_BUFFERED_BLOCK_UPDATES;
    // No chunk has been answered, and x 0 to 15 with z 3 all fall in chunk (0, 0), so every update
    // has to wait. The hundred past the bound are discarded.
    for (size_t i = 0; i < bound + 100; i++) {
        UpdateBlockPacket update(static_cast<int>(i % 16), 70, 3, static_cast<unsigned char>(Tile::glass->id), 0);
        receive(update);
    }
    EXPECT_EQ(handler->getBufferedBlockUpdates().size(), bound);
    answerAll();
    // The tile at x 5 is first updated at i = 5, among the earliest held, and those are still
    // applied after the last chunk.
    EXPECT_EQ(clientTile(5, 70, 3), Tile::glass->id);
    EXPECT_TRUE(handler->getBufferedBlockUpdates().empty());
}

TEST_F(ClientJoin, ATimeBeforeTheLevelIsKeptUntilItIsReadyUnlessItWasZero) {
    struct Row {
        const char* name;
        int early;
        int expected;
    };
    // The test level starts its clock at 0.
    const Row rows[] = {{"a time", 6000, 6000}, {"zero", 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        accepted();
        LoginStatusPacket ok(0);
        receive(ok);
        // Has to arrive between the accepted login and the start message, the stretch in which
        // there is no level to set the time on.
        SetTimePacket early(row.early, true);
        receive(early);
        EXPECT_EQ(handler->getPendingTime(), row.early);
        StartGamePacket start(SEED, 1, 0, MY_ID, 100.0f, 70.0f, 100.0f);
        receive(start);
        EXPECT_EQ(game->level->getTime(), row.expected);
        // With a level present the time goes straight to its clock.
        SetTimePacket later(9000, false);
        receive(later);
        EXPECT_EQ(game->level->getTime(), 9000);
    }
}

TEST_F(ClientJoin, EveryWayTheConnectionEndsIsShown) {
    handler->onUnableToConnect();
    EXPECT_EQ(game->screens, std::vector<std::string>{"Unable to connect to world."});
    // The list is emptied after each case so that the next comparison sees only its own screen.
    game->screens.clear();

    // A full host says so with its refusal.
    receiveBytes({static_cast<unsigned char>(RakNet::ID_NO_FREE_INCOMING_CONNECTIONS)});
    EXPECT_EQ(game->screens, std::vector<std::string>{"Could not connect: Server is full!"});
    game->screens.clear();

    // Before the level: only a HUD line.
    handler->onDisconnect(RakNet::RakNetGUID(HOST));
    EXPECT_TRUE(game->screens.empty());
    EXPECT_EQ(game->messages, std::vector<std::string>{"error: Disconnected from server (2400)"});
    EXPECT_FALSE(game->leaveRequested);

    // Losing the host mid-download: the level turns local with only this
    // machine's player in it, and the game is left.
    join();
    ChunkDataPacket first(8, 8, hostLevel->getChunk(8, 8));
    receive(first);
    // A player with another owner, placed in chunk (8, 8), which has just been received. It gives
    // the disconnect somebody to take out.
    AddPlayerPacket other;
    other.entityId = 30;
    other.name = "Dave";
    other.owner = RakNet::RakNetGUID(99);
    other.x = 130.0f;
    other.y = 70.0f;
    other.z = 130.0f;
    receive(other);
    ASSERT_EQ(game->level->players.size(), 2u);
    handler->onDisconnect(RakNet::RakNetGUID(HOST));
    EXPECT_EQ(game->screens, std::vector<std::string>{"You have been disconnected"});
    EXPECT_TRUE(game->leaveRequested);
    EXPECT_FALSE(game->level->isClientSide);
    ASSERT_EQ(game->level->players.size(), 1u);
    EXPECT_EQ(game->level->players[0], game->player);
    EXPECT_FALSE(game->player->removed);
    // Removal may still be pending or already done, so a missing entity and one marked as removed
    // both count as gone.
    EXPECT_TRUE(game->level->getEntity(30) == nullptr || game->level->getEntity(30)->removed);
}

TEST_F(ClientJoin, LeavingFromThisMachineTakesTheHostsPlayersOutToo) {
    join();
    AddPlayerPacket other;
    other.entityId = 30;
    other.name = "Dave";
    other.owner = RakNet::RakNetGUID(99);
    other.x = 130.0f;
    other.y = 70.0f;
    other.z = 130.0f;
    receive(other);
    ASSERT_EQ(game->level->players.size(), 2u);
    handler->onLocalClose();
    ASSERT_EQ(game->level->players.size(), 1u);
    EXPECT_EQ(game->level->players[0], game->player);
    // Unlike losing the host, a local close leaves the level client-side; only the other players
    // go.
    EXPECT_TRUE(game->level->isClientSide);
}

}  // namespace
