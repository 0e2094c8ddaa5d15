#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LoopbackSession.h"
#include "network/HostFixture.h"
#include "network/JoiningGame.h"
#include "network/TestClientHandler.h"
#include "network/ServerPlayer.h"
#include "network/packet/MessagePacket.h"
#include "network/packet/MovePlayerPacket.h"
#include "network/packet/RemoveBlockPacket.h"
#include "world/entity/item/ItemEntity.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"

namespace {

// A joining machine over a real session: its game object and handler.
struct Joiner {
    Joiner(const std::string& folder, const std::string& name, int clientId, testworld::GeneratorLog* gen)
        : game(folder, name, clientId), handler(&game, &session, gen) {
        game.handler = &handler;
    }

    RakNetInstance session;
    JoiningGame game;
    TestClientHandler handler;
};

// The hosted world of HostFixture over a real session on a free loopback
// port, joined by client handlers over sessions of their own.
class ClientLoopback : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // As the game does after generating: nothing counts as changed yet.
        for (int x = 0; x < 16; x++) {
            for (int z = 0; z < 16; z++) level->getChunk(x, z)->clearUpdateMap();
        }
        handler.reset();
        game.raknetInstance = std::make_unique<RakNetInstance>();
        port = loopback::freePort();
        ASSERT_TRUE(game.raknetInstance->host("host", port, 4));
        handler = std::make_unique<ServerSideNetworkHandler>(&game, game.raknetInstance.get());
        handler->levelGenerated(level.get());
    }

    void TearDown() override {
        joiners.clear();
        HostFixture::TearDown();
    }

    Joiner& add(const std::string& name, int clientId) {
        joiners.push_back(std::make_unique<Joiner>(at("client-" + name), name, clientId, &gen));
        return *joiners.back();
    }

    loopback::Pump sessions() {
        loopback::Pump pump{{game.raknetInstance.get(), handler.get()}};
        for (auto& j : joiners) pump.push_back({&j->session, &j->handler});
        return pump;
    }

    bool pumpUntil(const std::function<bool()>& done) { return loopback::pumpUntil(sessions(), done); }

    // Connects, logs in and downloads the whole world.
    void joinAndDownload(Joiner& j) {
        ASSERT_TRUE(j.session.connect("127.0.0.1", port));
        ASSERT_TRUE(pumpUntil([&] { return j.handler.areAllChunksLoaded(); }));
    }

    ServerPlayer* hostSideOf(Joiner& j) {
        return static_cast<ServerPlayer*>(handler->getPlayer(j.session.getPeer()->GetMyGUID()));
    }

    // Chunks whose tiles or data differ between the host and the client.
    int differingChunks(Joiner& j) {
        int differing = 0;
        for (int x = 0; x < 16; x++) {
            for (int z = 0; z < 16; z++) {
                LevelChunk* mine = j.game.level->getChunk(x, z);
                LevelChunk* host = level->getChunk(x, z);
                const bool same = std::memcmp(mine->blocks, host->blocks, 16 * 16 * 128) == 0 &&
                                  std::memcmp(mine->data.data.get(), host->data.data.get(), 16 * 16 * 64) == 0;
                differing += same ? 0 : 1;
            }
        }
        return differing;
    }

    unsigned short port = 0;
    std::vector<std::unique_ptr<Joiner>> joiners;
};

TEST_F(ClientLoopback, AClientJoinsDownloadsEveryChunkAndFollowsTheHost) {
    // Changes the host made before the client came.
    level->setTile(130, 70, 131, Tile::glass->id, 3);
    level->setTileAndData(3, 20, 250, Tile::wood->id, 2, 3);
    level->setTile(200, 63, 10, 0, 3);
    Joiner& carol = add("Carol", 21);
    joinAndDownload(carol);
    EXPECT_EQ(differingChunks(carol), 0);
    EXPECT_TRUE(carol.game.level->isClientSide);
    ServerPlayer* onHost = hostSideOf(carol);
    ASSERT_NE(onHost, nullptr);
    EXPECT_EQ(carol.game.player->entityId, onHost->entityId);
    EXPECT_EQ(carol.game.level->getTime(), level->getTime());

    // A tile, an entity that comes, moves and goes, the health and a chest's
    // contents.
    level->setTile(131, 70, 131, Tile::glass->id, 3);
    auto* drop = new ItemEntity(level.get(), 132.5f, 65.0f, 132.5f, ItemInstance(Tile::glass, 3, 0));
    level->addEntity(drop);
    const int dropId = drop->entityId;
    ASSERT_TRUE(pumpUntil([&] {
        return carol.game.level->getTile(131, 70, 131) == Tile::glass->id && carol.game.level->getEntity(dropId) != nullptr;
    }));
    auto* seen = static_cast<ItemEntity*>(carol.game.level->getEntity(dropId));
    ASSERT_TRUE(seen->isItemEntity());
    EXPECT_EQ(seen->item.count, 3);

    onHost->health = 7;
    level->tickEntities();
    ASSERT_TRUE(pumpUntil([&] { return carol.game.health == 7; }));

    level->setTile(140, 64, 140, Tile::chest->id, 3);
    auto* chest = static_cast<ChestTileEntity*>(level->getTileEntity(140, 64, 140));
    ASSERT_NE(chest, nullptr);
    ItemInstance torches(Tile::glass, 5, 0);
    chest->setItem(4, &torches);
    ASSERT_TRUE(pumpUntil([&] { return carol.game.level->getTileEntity(140, 64, 140) != nullptr; }));
    onHost->openContainer(chest);
    ASSERT_TRUE(pumpUntil([&] {
        auto* mine = static_cast<ChestTileEntity*>(carol.game.level->getTileEntity(140, 64, 140));
        return mine->getItem(4) != nullptr && mine->getItem(4)->count == 5;
    }));
    EXPECT_EQ(carol.game.player->opened, std::vector<std::string>{"chest"});

    drop->remove();
    level->tickEntities();
    ASSERT_TRUE(pumpUntil([&] {
        Entity* e = carol.game.level->getEntity(dropId);
        return e == nullptr || e->removed;
    }));
    EXPECT_TRUE(carol.game.screens.empty());
}

TEST_F(ClientLoopback, FourClientsPlayAMinuteTogetherAndAllSeeTheSameTiles) {
    const char* names[] = {"Ann", "Ben", "Cid", "Dot"};
    for (int i = 0; i < 4; i++) joinAndDownload(add(names[i], 31 + i));
    ASSERT_TRUE(pumpUntil([&] {
        return std::all_of(joiners.begin(), joiners.end(), [](auto& j) { return j->game.level->players.size() == 4u; });
    }));

    constexpr int TICKS = 20 * 60;
    constexpr double BUDGET_MS = 50.0;
    int overBudget = 0;
    double slowestMs = 0.0;
    int digs = 0;
    for (int tick = 0; tick < TICKS; tick++) {
        for (int i = 0; i < 4; i++) {
            Joiner& j = *joiners[static_cast<size_t>(i)];
            const int id = j.game.player->entityId;
            // Walking along a row of its own.
            const float x = 20.0f + (tick % 400) * 0.25f;
            const float z = 40.0f + 30.0f * i;
            j.session.send(*std::make_unique<MovePlayerPacket>(id, x, 65.62f, z, 0.0f, 90.0f, 90.0f));
            // Digging along it.
            if (tick % 20 == 0) {
                RemoveBlockPacket dig(id, 20 + tick / 20, 63, static_cast<int>(z) + 1);
                j.session.send(dig);
                digs++;
            }
            if (tick % 100 == 0) {
                MessagePacket line("step " + std::to_string(tick), j.game.name);
                j.session.send(line);
            }
            j.session.runEvents(&j.handler);
            j.game.level->tickEntities();
        }
        const auto start = std::chrono::steady_clock::now();
        game.raknetInstance->runEvents(handler.get());
        level->tick();
        level->tickEntities();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowestMs = std::max(slowestMs, ms);
        overBudget += ms > BUDGET_MS ? 1 : 0;
    }
    // Everything sent has arrived once every client has every last line (the
    // host sends each line to everyone, its writer too).
    ASSERT_TRUE(pumpUntil([&] {
        return std::all_of(joiners.begin(), joiners.end(), [&](auto& j) {
            int lines = 0;
            for (const std::string& m : j->game.messages) lines += m.find(": step 1100 (200)") != std::string::npos;
            return lines == 4;
        });
    }));
    for (int settle = 0; settle < 20; settle++) pumpUntil([] { return true; });

    RecordProperty("host_ticks_over_50ms", overBudget);
    RecordProperty("slowest_host_tick_us", static_cast<int>(slowestMs * 1000));
    std::printf("four clients: %d of %d host ticks over %.0f ms, slowest %.2f ms, %d digs\n", overBudget, TICKS,
                BUDGET_MS, slowestMs, digs);
    // The figure is recorded; only a bound no healthy run comes near holds.
    EXPECT_LT(overBudget, TICKS / 10);
    EXPECT_EQ(handler->getPendingPlayerCount(), 0);
    EXPECT_EQ(level->players.size(), 4u);
    for (auto& j : joiners) {
        SCOPED_TRACE(j->game.name);
        EXPECT_TRUE(j->game.screens.empty());
        EXPECT_FALSE(j->game.leaveRequested);
        EXPECT_EQ(j->game.level->players.size(), 4u);
        EXPECT_EQ(j->game.level->getTile(20, 63, 41), 0);
        EXPECT_EQ(differingChunks(*j), 0);
    }
}

}  // namespace
