/*
 * Plays a host that sends wrong, unexpected or damaged messages to a joined client, and checks
 * that the client's level, player and counters hold. The fixture brings the client to a known
 * state with one chunk received and two players, and each row then delivers one message as raw
 * bytes through the session's decoding. The first test compares the state after an entity tick
 * with that starting point. The second lets the other player's id be taken over or removed, then
 * drops the host and looks at what is left in the player list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "network/ClientFixture.h"
#include "network/packet/AddEntityPacket.h"
#include "network/packet/AddItemEntityPacket.h"
#include "network/packet/AddMobPacket.h"
#include "network/packet/AddPaintingPacket.h"
#include "network/packet/AddPlayerPacket.h"
#include "network/packet/AnimatePacket.h"
#include "network/packet/ContainerSetContentPacket.h"
#include "network/packet/EntityEventPacket.h"
#include "network/packet/ExplodePacket.h"
#include "network/packet/MoveEntityPacket.h"
#include "network/packet/MovePlayerPacket.h"
#include "network/packet/PlayerEquipmentPacket.h"
#include "network/packet/RemoveEntityPacket.h"
#include "network/packet/RemovePlayerPacket.h"
#include "network/packet/RespawnPacket.h"
#include "network/packet/SetEntityLinkPacket.h"
#include "network/packet/SetEntityMotionPacket.h"
#include "network/packet/StartGamePacket.h"
#include "world/inventory/Inventory.h"
#include "world/tile/Tile.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();
// Differs from MY_ID, which is 5, so a message can aim at either player; UNKNOWN belongs to
// neither.
constexpr int OTHER = 30;
constexpr int UNKNOWN = 999;

// A joined client whose first chunk has come, with another player in view.
class ClientHostile : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The host level is new in each set-up, so the maps of all 16 by 16 chunks are cleared
        // here, before one of them is packed into an answer.
        for (int x = 0; x < 16; x++) {
            for (int z = 0; z < 16; z++) hostLevel->getChunk(x, z)->clearUpdateMap();
        }
        // The player joins at x and z 136, and 136 / 16 = 8.5, so chunk (8, 8) is the one
        // underfoot. Answering it makes the received count 1, the base of the numbers in the rows.
        join();
        ChunkDataPacket first(8, 8, hostLevel->getChunk(8, 8));
        receive(first);
        AddPlayerPacket other;
        other.entityId = OTHER;
        other.name = "Dave";
        other.owner = RakNet::RakNetGUID(99);
        other.x = 130.0f;
        other.y = 70.0f;
        other.z = 130.0f;
        receive(other);
        // Discards the messages sent while joining, so that later counts hold only what the tested
        // message caused.
        takeSent(*peer);
    }

    // A chunk answer for (x, z) with a payload of the given bytes.
    static std::vector<unsigned char> chunkAnswer(int x, int z, const std::vector<unsigned char>& payload) {
        // With no chunk given, the packet ends after its coordinates, and the payload can be
        // appended as raw bytes.
        ChunkDataPacket empty(x, z, nullptr);
        std::vector<unsigned char> bytes = wireBytes(empty);
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        return bytes;
    }
};

// Turns a function that fills in a packet into one that yields its wire bytes when called. T has
// to be named by the caller, because it cannot be deduced from a lambda. Fields that fill does not
// set keep what the packet's constructor gave them.
template <typename T>
std::function<std::vector<unsigned char>()> packet(std::function<void(T&)> fill) {
    // Captured by copy, because the parameter is gone by the time the row is run.
    return [fill] {
        T p;
        fill(p);
        return wireBytes(p);
    };
}

TEST_F(ClientHostile, NothingTheHostSendsTakesThisMachinesPlayerOrStopsTheClient) {
    // (7, 8) is among the chunks asked for first.
    std::vector<unsigned char> oneSectionMask(256, 0);
    // The first of 256 column masks announces a section, but the payload ends with the masks and
    // holds no data for it.
    oneSectionMask[0] = 1;
    // A whole glass section in the first column, then one byte too many.
    std::vector<unsigned char> tooLong{1};
    // With the mask before them, 16 tile ids, 8 further bytes and the 255 empty masks make a
    // complete payload of 1 + 16 + 8 + 255 = 280 bytes; the 9 is byte 281.
    tooLong.insert(tooLong.end(), 16, static_cast<unsigned char>(Tile::glass->id));
    tooLong.insert(tooLong.end(), 8, 0);
    tooLong.insert(tooLong.end(), 255, 0);
    tooLong.push_back(9);
    // Ends after 100 of the 256 masks.
    std::vector<unsigned char> shortOfMasks(100, 0);

    struct Row {
        const char* name;
        // Called only after the row's own set-up, so a row that reads hostLevel sees the new level
        // and not the one that existed when the table was built.
        std::function<std::vector<unsigned char>()> message;
        int receivedAfter;   // chunk answers counted
        int requestsAfter;   // requests the message led to
        size_t entitiesAfter;
    };
    // A chunk that was not asked for, or was already answered, leaves the count at 1. The three
    // damaged answers for (7, 8) do count, giving 2, and lead to one further request, so a bad
    // payload does not stall the loading. The entity count stays at 2 throughout: this machine's
    // player and the other one.
    const Row rows[] = {
        {"a chunk never asked for", [] { ChunkDataPacket p(0, 0, nullptr); std::vector<unsigned char> b = wireBytes(p); b.insert(b.end(), 256, 0); return b; }, 1, 0, 2},
        {"a chunk outside the world", [] { ChunkDataPacket p(20, 3, nullptr); std::vector<unsigned char> b = wireBytes(p); b.insert(b.end(), 256, 0); return b; }, 1, 0, 2},
        {"a chunk answered twice", [this] { ChunkDataPacket p(8, 8, hostLevel->getChunk(8, 8)); return wireBytes(p); }, 1, 0, 2},
        {"a mask promising a section that is not there", [&] { return chunkAnswer(7, 8, oneSectionMask); }, 2, 1, 2},
        {"a payload longer than its masks", [&] { return chunkAnswer(7, 8, tooLong); }, 2, 1, 2},
        {"a payload ending inside its masks", [&] { return chunkAnswer(7, 8, shortOfMasks); }, 2, 1, 2},
        {"removing this machine's player", packet<RemovePlayerPacket>([](auto& p) { p.entityId = MY_ID; p.owner = RakNet::RakNetGUID(MY_GUID); }), 1, 0, 2},
        {"removing it as an entity", packet<RemoveEntityPacket>([](auto& p) { p.entityId = MY_ID; }), 1, 0, 2},
        {"a new entity under its id", packet<AddEntityPacket>([](auto& p) { p.entityId = MY_ID; p.type = 64; p.x = 130; p.y = 70; p.z = 130; }), 1, 0, 2},
        {"a new player under its id", packet<AddPlayerPacket>([](auto& p) { p.entityId = MY_ID; p.name = "Mallory"; p.x = 130; p.y = 70; p.z = 130; }), 1, 0, 2},
        {"a new player with its guid", packet<AddPlayerPacket>([](auto& p) { p.entityId = 31; p.owner = RakNet::RakNetGUID(MY_GUID); p.x = 130; p.y = 70; p.z = 130; }), 1, 0, 2},
        {"a player moved to NaN", packet<MovePlayerPacket>([](auto& p) { p.entityId = OTHER; p.x = NaN; p.y = 70; p.z = 130; }), 1, 0, 2},
        {"a player turned to infinity", packet<MovePlayerPacket>([](auto& p) { p.entityId = OTHER; p.x = 131; p.y = 70; p.z = 130; p.yRot = INF; }), 1, 0, 2},
        {"an entity moved to NaN", packet<MoveEntityPacket>([](auto& p) { p.entityId = OTHER; p.x = 1; p.y = NaN; p.z = 1; }), 1, 0, 2},
        {"this machine's player respawned at NaN", packet<RespawnPacket>([](auto& p) { p.entityId = MY_ID; p.x = NaN; p.y = 70; p.z = 1; }), 1, 0, 2},
        {"a pushed entity flying off at infinity", packet<SetEntityMotionPacket>([](auto& p) { p.entityId = OTHER; p.xd = INF; }), 1, 0, 2},
        {"an object far beyond the world", packet<AddEntityPacket>([](auto& p) { p.entityId = 43; p.type = 64; p.x = 130; p.y = -3e38f; p.z = 130; }), 1, 0, 2},
        {"a player pushed far beyond the world", packet<SetEntityMotionPacket>([](auto& p) { p.entityId = OTHER; p.yd = 1e30f; }), 1, 0, 2},
        {"a painting hung far beyond the world", packet<AddPaintingPacket>([](auto& p) { p.entityId = 44; p.xTile = 1 << 30; p.yTile = 70; p.zTile = 3; p.motive = "Kebab"; }), 1, 0, 2},
        {"a mob at NaN", packet<AddMobPacket>([](auto& p) { p.entityId = 40; p.type = 11; p.x = NaN; p.y = 70; p.z = 130; }), 1, 0, 2},
        {"an explosion at NaN", packet<ExplodePacket>([](auto& p) { p.x = NaN; p.y = 70; p.z = 130; p.r = 3; }), 1, 0, 2},
        {"an unknown entity moved", packet<MoveEntityPacket>([](auto& p) { p.entityId = UNKNOWN; p.x = 1; p.y = 70; p.z = 1; }), 1, 0, 2},
        {"an unknown entity removed", packet<RemoveEntityPacket>([](auto& p) { p.entityId = UNKNOWN; }), 1, 0, 2},
        {"an unknown rider", packet<SetEntityLinkPacket>([](auto& p) { p.riderId = UNKNOWN; p.riddenId = OTHER; }), 1, 0, 2},
        {"an unknown entity's event", packet<EntityEventPacket>([](auto& p) { p.entityId = UNKNOWN; p.eventId = 2; }), 1, 0, 2},
        {"an unknown player swinging", packet<AnimatePacket>([](auto& p) { p.entityId = UNKNOWN; p.action = 1; }), 1, 0, 2},
        {"an unknown spawn type", packet<AddEntityPacket>([](auto& p) { p.entityId = 41; p.type = 250; p.x = 1; p.y = 70; p.z = 1; }), 1, 0, 2},
        {"an unknown mob type", packet<AddMobPacket>([](auto& p) { p.entityId = 42; p.type = 250; p.x = 1; p.y = 70; p.z = 1; }), 1, 0, 2},
        {"equipment for this machine's player", packet<PlayerEquipmentPacket>([](auto& p) { p.entityId = MY_ID; p.itemId = 1; }), 1, 0, 2},
        {"hotbar links outside the inventory", packet<ContainerSetContentPacket>([](auto& p) { p.windowId = 0; p.links = {-5, 999, 1 << 30}; }), 1, 0, 2},
        {"a second start", packet<StartGamePacket>([](auto& p) { p.entityId = 77; p.x = 1; p.y = 70; p.z = 1; }), 1, 0, 2},
        {"a message cut short", [] { return std::vector<unsigned char>{static_cast<unsigned char>(MovePlayerPacket::ID), 0, 0}; }, 1, 0, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The framework has already run SetUp once and will run TearDown at the end. Tearing down
        // first keeps the calls paired while each row gets a new client.
        TearDown();
        SetUp();
        // Remembered so that a second start message can be seen to leave the same level in place.
        Level* before = game->level.get();
        const std::vector<int> links = {game->player->inventory->getLinkedSlot(0), game->player->inventory->getLinkedSlot(1)};
        receiveBytes(row.message());
        // One tick lets an accepted speed or position take effect, so an infinite push would show
        // in the coordinates checked below.
        game->level->tickEntities();
        ASSERT_EQ(game->level.get(), before);
        EXPECT_EQ(handler->getReceivedChunkCount(), row.receivedAfter);
        std::vector<SentPacket> sent = takeSent(*peer);
        EXPECT_EQ(static_cast<int>(sentOf<RequestChunkPacket>(sent).size()), row.requestsAfter);
        // This machine's player is in play, where a number says.
        EXPECT_FALSE(game->player->removed);
        EXPECT_EQ(game->level->getEntity(MY_ID), game->player);
        // Stops here on a wrong size, since the next line indexes the list.
        ASSERT_EQ(game->level->players.size(), 2u);
        EXPECT_EQ(game->level->players[0], game->player);
        EXPECT_EQ(game->player->owner, RakNet::RakNetGUID(MY_GUID));
        EXPECT_EQ(game->player->inventory->getItem(9), nullptr);
        // The links were read before the message, so values such as -5 or 999 must have left them
        // untouched.
        EXPECT_EQ(game->player->inventory->getLinkedSlot(0), links[0]);
        EXPECT_EQ(game->player->inventory->getLinkedSlot(1), links[1]);
        size_t live = 0;
        for (Entity* e : game->level->getAllEntities()) {
            // An entity marked as removed can still be listed, so only the others are checked and
            // counted.
            if (e->removed) continue;
            live++;
            EXPECT_TRUE(ClientSideNetworkHandler::isUsable(e->x, e->y, e->z)) << e->entityId;
            EXPECT_TRUE(std::isfinite(e->yaw) && std::isfinite(e->pitch)) << e->entityId;
        }
        EXPECT_EQ(live, row.entitiesAfter);
        // A rejected payload leaves the generated chunk as it was.
        EXPECT_EQ(game->level->getTile(112, 10, 128), Tile::rock->id);
        EXPECT_TRUE(game->screens.empty());
    }
}

}  // namespace

namespace {

// The list holds plain pointers to players, so an entity that gives up its id has to leave the
// list as well, whichever kind of message replaces it.
TEST_F(ClientHostile, AnotherPlayersIdTakenOverOrRemovedTakesThatPlayerOutOfTheList) {
    const std::pair<const char*, std::function<std::vector<unsigned char>()>> rows[] = {
        {"an object under its id", packet<AddEntityPacket>([](auto& p) { p.entityId = OTHER; p.type = 64; p.x = 130; p.y = 70; p.z = 130; })},
        {"a mob under its id", packet<AddMobPacket>([](auto& p) { p.entityId = OTHER; p.type = 11; p.x = 130; p.y = 70; p.z = 130; })},
        {"a dropped item under its id", packet<AddItemEntityPacket>([](auto& p) { p.entityId = OTHER; p.itemId = 1; p.itemCount = 1; p.x = 130; p.y = 70; p.z = 130; })},
        {"a new player under its id", packet<AddPlayerPacket>([](auto& p) { p.entityId = OTHER; p.name = "Eve"; p.x = 130; p.y = 70; p.z = 130; })},
        {"removed as an entity", packet<RemoveEntityPacket>([](auto& p) { p.entityId = OTHER; })},
    };
    for (const auto& [name, message] : rows) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        // Looked up before the message, while the id still belongs to this player.
        Player* dave = NetEventCallback::findPlayer(game->level.get(), OTHER);
        ASSERT_NE(dave, nullptr);
        receiveBytes(message());
        // Only the address is compared and nothing is read through dave, as the object may be gone
        // by now. A new player under the same id may be listed, but as another object.
        for (Player* p : game->level->players) EXPECT_NE(p, dave);
        // Losing the host leaves this machine's player alone in the list.
        handler->onDisconnect(RakNet::RakNetGUID(HOST));
        // The ticks run over what the level still holds after the disconnect, before the list is
        // checked.
        game->level->tickEntities();
        game->level->tickEntities();
        ASSERT_EQ(game->level->players.size(), 1u);
        EXPECT_EQ(game->level->players[0], game->player);
    }
}

}  // namespace
