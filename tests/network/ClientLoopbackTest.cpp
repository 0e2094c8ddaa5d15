/*
 * Runs a real host and one or more joining clients in one process over loopback sessions and
 * compares both sides. A change is made on the host, host ticks turn entity state into packets,
 * and pumping the sessions hands them to the client handlers, which update their own levels.
 * Packets are handled only while a test pumps or runs a session's events, so results are awaited
 * with a condition instead of being read straight after the change. Entities are matched by id,
 * since each side has its own objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LoopbackSession.h"
#include "client/User.h"
#include "client/input/IMoveInput.h"
#include "client/player/LocalPlayer.h"
#include "world/entity/animal/Chicken.h"
#include "world/entity/animal/Pig.h"
#include "world/entity/animal/Sheep.h"
#include "world/entity/monster/Creeper.h"
#include "world/entity/item/Minecart.h"
#include "world/entity/monster/Spider.h"
#include "world/tile/BedTile.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/material/Material.h"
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
    // The handler gets raw pointers to the game and session beside it, so a Joiner must not move
    // in memory. The game's link back is set in the body because the handler is built after the
    // game.
    Joiner(const std::string& folder, const std::string& name, int clientId, testworld::GeneratorLog* gen)
        : game(folder, name, clientId), handler(&game, &session, gen) {
        game.handler = &handler;
    }

    // Declaration order matters: the session is built first and destroyed last, so it outlives the
    // handler that points to it.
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
        // The handler from the base SetUp goes before the session is replaced, since a handler
        // works through a raw pointer to its session.
        handler.reset();
        game.raknetInstance = std::make_unique<RakNetInstance>();
        port = loopback::freePort();
        ASSERT_TRUE(game.raknetInstance->host("host", port, 4));
        handler = std::make_unique<ServerSideNetworkHandler>(&game, game.raknetInstance.get());
        // The level was already made by the base SetUp, so the new handler has to be told about it
        // by hand.
        handler->levelGenerated(level.get());
    }

    void TearDown() override {
        // Clients go first, while the host's session and the generator log they point to still
        // exist.
        joiners.clear();
        HostFixture::TearDown();
    }

    // Only builds the joiner; connecting is a separate step. The reference stays valid when more
    // are added, because the vector holds pointers. The name forms the folder, so clients in one
    // test need different names.
    Joiner& add(const std::string& name, int clientId) {
        joiners.push_back(std::make_unique<Joiner>(at("client-" + name), name, clientId, &gen));
        return *joiners.back();
    }

    // Built anew for each wait so that joiners added in the meantime are included. It holds raw
    // pointers and must not be kept beyond the life of a joiner.
    loopback::Pump sessions() {
        loopback::Pump pump{{game.raknetInstance.get(), handler.get()}};
        for (auto& j : joiners) pump.push_back({&j->session, &j->handler});
        return pump;
    }

    bool pumpUntil(const std::function<bool()>& done) { return loopback::pumpUntil(sessions(), done); }

    // Connects, logs in and downloads the whole world.
    void joinAndDownload(Joiner& j) {
        ASSERT_TRUE(j.session.connect("127.0.0.1", port));
        // The wait serves every session in the fixture, so clients that joined earlier keep
        // receiving while this one downloads.
        ASSERT_TRUE(pumpUntil([&] { return j.handler.areAllChunksLoaded(); }));
    }

    // Finds the host's player object by the client's own network id. Callers check the result for
    // null before using it.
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
                // Tiles take a byte each, 16 * 16 * 128 = 32768, and data half a byte, 16 * 16 *
                // 64 = 16384. Nothing else in a chunk is compared, light for example.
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
    // Copied out now because the id is still looked up after the drop has been removed and ticked,
    // when its pointer must no longer be used.
    const int dropId = drop->entityId;
    ASSERT_TRUE(pumpUntil([&] {
        return carol.game.level->getTile(131, 70, 131) == Tile::glass->id && carol.game.level->getEntity(dropId) != nullptr;
    }));
    auto* seen = static_cast<ItemEntity*>(carol.game.level->getEntity(dropId));
    ASSERT_TRUE(seen->isItemEntity());
    EXPECT_EQ(seen->item.count, 3);

    onHost->health = 7;
    // Setting the field sends nothing by itself; the entity tick gives the host the chance to
    // notice the new health and report it.
    level->tickEntities();
    ASSERT_TRUE(pumpUntil([&] { return carol.game.health == 7; }));

    level->setTile(140, 64, 140, Tile::chest->id, 3);
    auto* chest = static_cast<ChestTileEntity*>(level->getTileEntity(140, 64, 140));
    ASSERT_NE(chest, nullptr);
    ItemInstance torches(Tile::glass, 5, 0);
    chest->setItem(4, &torches);
    // The client needs its own chest object before the host opens the container, because the next
    // wait reads it without a null check.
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
        // Either state counts as gone, as the client may mark the entity first and drop it later.
        return e == nullptr || e->removed;
    }));
    EXPECT_TRUE(carol.game.screens.empty());
}

TEST_F(ClientLoopback, FourClientsPlayAMinuteTogetherAndAllSeeTheSameTiles) {
    const char* names[] = {"Ann", "Ben", "Cid", "Dot"};
    for (int i = 0; i < 4; i++) joinAndDownload(add(names[i], 31 + i));
    // Each client must know its own player and the other three before play begins. The host has no
    // player of its own here.
    ASSERT_TRUE(pumpUntil([&] {
        return std::all_of(joiners.begin(), joiners.end(), [](auto& j) { return j->game.level->players.size() == 4u; });
    }));

    // Twenty ticks a second for sixty seconds gives 1200 ticks, and 1000 / 20 gives the budget of
    // 50 ms each. The loop does not sleep, so it takes only as long as the work does.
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
            // The four rows lie at z 40, 70, 100 and 130, far enough apart that nobody digs in
            // another's row. Along x the walk goes from 20 to 119.75 and starts over every 400
            // ticks.
            const float z = 40.0f + 30.0f * i;
            j.session.send(*std::make_unique<MovePlayerPacket>(id, x, 65.62f, z, 0.0f, 90.0f, 90.0f));
            // Digging along it.
            if (tick % 20 == 0) {
                // One tile further along x every 20 ticks: x 20 at tick 0 and x 79 at tick 1180,
                // so 60 digs per client and 240 in all. Only the packet is sent and the client's
                // level is left alone, so the hole appears there only once the host reports it.
                RemoveBlockPacket dig(id, 20 + tick / 20, 63, static_cast<int>(z) + 1);
                j.session.send(dig);
                digs++;
            }
            // Lines go out at ticks 0, 100 and so on up to 1100, which makes step 1100 the last
            // one to wait for.
            if (tick % 100 == 0) {
                MessagePacket line("step " + std::to_string(tick), j.game.name);
                j.session.send(line);
            }
            j.session.runEvents(&j.handler);
            j.game.level->tickEntities();
        }
        // The clock starts after the clients have had their turn, so the figure covers only the
        // host's packets and ticks.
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
            // A match adds one, so four means that the last line of each of the four writers has
            // arrived.
            for (const std::string& m : j->game.messages) lines += m.find(": step 1100 (200)") != std::string::npos;
            return lines == 4;
        });
    }));
    for (int settle = 0; settle < 20; settle++) pumpUntil([] { return true; });

    RecordProperty("host_ticks_over_50ms", overBudget);
    // Recorded as whole microseconds, because the cast to int would cut a millisecond figure down
    // too coarsely.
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
        // The first client's first dig: x 20 at tick 0, z 40 + 1. It shows that digs took effect
        // at all, which equal chunks alone would not prove.
        EXPECT_EQ(j->game.level->getTile(20, 63, 41), 0);
        EXPECT_EQ(differingChunks(*j), 0);
    }
}


// A stone cell of water around (x, 64, z), three deep and roofed: whatever
// stands in it stays under water.
void floodedCell(Level& level, int x, int z, int flags) {
    for (int dx = -2; dx <= 2; dx++) {
        for (int dz = -2; dz <= 2; dz++) {
            for (int dy = 0; dy <= 4; dy++) {
                // The outermost ring and the layer at dy 4 are rock, which leaves a 3 by 3 column
                // of water from y 64 to 67. No floor is laid, so the ground at y 63 has to be
                // solid already.
                const bool wall = std::abs(dx) == 2 || std::abs(dz) == 2 || dy == 4;
                level.setTile(x + dx, 64 + dy, z + dz, wall ? Tile::rock->id : Tile::calmWater->id, flags);
            }
        }
    }
}

TEST_F(ClientLoopback, WhatTheHostPlaysReachesTheClientsCopiesOfItsPlayerAndMobs) {
    // The host's own player, there before the client comes.
    level->difficulty = 2; // monsters stay
    game.user = std::make_unique<User>("Hosting", "");
    game.netCallback = std::make_unique<NetEventCallback>(); // hosting: the player reports to the peers
    // The player keeps a pointer to this local, and the sneaking rows steer the player by changing
    // it.
    IMoveInput hostInput;
    LocalPlayer* me = game.gameMode->createPlayer(level.get());
    me->input = &hostInput;
    me->setPos(60.5f, 64.0f + me->positionHeight, 60.5f);
    level->addEntity(me);
    game.player = me;

    Joiner& erin = add("Erin", 23);
    joinAndDownload(erin);
    Level& client = *erin.game.level;
    ASSERT_TRUE(pumpUntil([&] { return client.getEntity(me->entityId) != nullptr; }));

    // The position is set before the mob joins the level, so it enters the world where it belongs.
    // The result is a plain Mob, hence the casts at the calls.
    auto mob = [&](Mob* m, float x, float z) {
        m->postInit();
        m->setPos(x, 64.0f + m->positionHeight, z);
        level->addEntity(m);
        return m;
    };
    floodedCell(*level, 100, 100, 3);
    auto* diver = static_cast<Pig*>(mob(new Pig(level.get()), 100.5f, 100.5f));
    auto* burning = static_cast<Pig*>(mob(new Pig(level.get()), 110.5f, 100.5f));
    auto* saddled = static_cast<Pig*>(mob(new Pig(level.get()), 120.5f, 100.5f));
    // Placed two tiles from the host's player, who rides it in a later row.
    auto* mount = static_cast<Pig*>(mob(new Pig(level.get()), 60.5f, 62.5f));
    auto* sheep = static_cast<Sheep*>(mob(new Sheep(level.get()), 130.5f, 100.5f));
    auto* chick = static_cast<Chicken*>(mob(new Chicken(level.get()), 140.5f, 100.5f));
    auto* creeper = static_cast<Creeper*>(mob(new Creeper(level.get()), 150.5f, 100.5f));
    auto* spider = static_cast<Spider*>(mob(new Spider(level.get()), 160.5f, 100.5f));
    Minecart* cart = Minecart::createMinecart(level.get(), 170.5f, 64.5f, 100.5f, 0);
    level->addEntity(cart);
    const std::vector<Entity*> added{diver, burning, saddled, mount, sheep, chick, creeper, spider, cart};
    // All copies must exist before the rows run, because the checks use them without testing for
    // null.
    ASSERT_TRUE(pumpUntil([&] {
        return std::all_of(added.begin(), added.end(), [&](Entity* e) { return client.getEntity(e->entityId) != nullptr; });
    }));
    // Looks the copy up afresh by id each time. The cast is unchecked and meant for mobs; the
    // minecart row fetches its entity itself.
    auto copy = [&](Entity* e) { return static_cast<Mob*>(client.getEntity(e->entityId)); };
    // Nothing is pumped between these ticks, so the client receives their results only in the wait
    // that follows.
    auto hostTicks = [&](int n) {
        for (int i = 0; i < n; i++) {
            level->tickEntities();
            level->tick();
        }
    };

    // play runs once, while seen may be called many times until it holds, so it has to tolerate
    // repeated calls.
    struct Row {
        const char* name;
        std::function<void()> play;   // on the host
        int ticks;                    // host ticks after it
        std::function<bool()> seen;   // on the client
    };
    // Declared outside the table because the bow row captures them by reference and runs only in
    // the loop below.
    ItemInstance bow(Item::bow, 1, 0), arrows(Item::arrow, 8, 0);
    // The rows share one world and depend on their order: sneaking is switched on before it is
    // switched off, and the bed row first ends the ride begun two rows earlier. The diver's row
    // needs 30 ticks for its air to fall below 300; the others need one.
    const Row rows[] = {
        {"a mob under water runs out of air", [] {}, 30,
         [&] { return copy(diver)->entityData.getShort(Mob::AIR_ID) == diver->air && diver->air < 300; }},
        {"a burning mob", [&] { burning->setOnFire(5); }, 1, [&] { return copy(burning)->isOnFire(); }},
        {"a saddled pig", [&] { saddled->setSaddle(1); }, 1,
         [&] { return static_cast<Pig*>(copy(saddled))->hasSaddle(); }},
        {"a dyed, then shorn sheep", [&] { sheep->setColor(5); sheep->setSheared(1); }, 1,
         [&] {
             auto* seenSheep = static_cast<Sheep*>(copy(sheep));
             // Both properties are checked together, so setting the sheep shorn must not lose the
             // colour sent with it.
             return seenSheep->getColor() == 5 && seenSheep->isSheared();
         }},
        {"a chick", [&] { chick->setAge(-24000); }, 1, [&] { return copy(chick)->isBaby(); }},
        {"a swelling creeper", [&] { creeper->setSwellDir(1); }, 1,
         [&] { return static_cast<Creeper*>(copy(creeper))->getSwellDir() == 1; }},
        {"a spider walking into a wall",
         [&] {
             // The wall is two high and covers z 99 to 101, so the spider cannot slip past. Its
             // near face is at x 162, 0.75 from the spider's centre, and the motion drives it that
             // way.
             for (int dy = 0; dy < 2; dy++)
                 for (int dz = -1; dz <= 1; dz++) level->setTile(162, 64 + dy, 100 + dz, Tile::rock->id, 3);
             spider->setPos(161.25f, 64.0f, 100.5f);
             spider->motionX = 0.3f;
         },
         1,
         [&] { return static_cast<Spider*>(copy(spider))->isClimbing(); }},
        {"the host's player sneaking", [&] { hostInput.sneaking = 1; }, 1, [&] { return copy(me)->isSneaking(); }},
        {"the host's player standing up again", [&] { hostInput.sneaking = 0; }, 1,
         [&] { return !copy(me)->isSneaking(); }},
        {"the host's player drawing a bow",
         [&] {
             Inventory& carried = *me->inventory;
             const int slot = carried.getFreeSlot();
             carried.setItem(slot, &bow);
             // Links the selected hotbar slot to the slot holding the bow, so that getSelected()
             // below returns the bow.
             carried.linkSlot(carried.selectedSlot, slot);
             carried.add(&arrows);
             game.gameMode->useItem(me, level.get(), carried.getSelected());
             ASSERT_TRUE(me->isUsingItem());
         },
         1,
         [&] {
             // The copy mirrors the flag with the held bow the host told of.
             Mob* seen = copy(me);
             if (!seen->getSharedFlag(4)) return false;
             // The client's level is not ticked in this test, so the copy is ticked by hand to
             // turn the received flag into item use. Before the flag has arrived that would be
             // pointless, hence the early return.
             seen->tick();
             auto* other = static_cast<Player*>(seen);
             return other->isUsingItem() && other->getCarriedItem() != nullptr &&
                    other->getCarriedItem()->item == Item::bow;
         }},
        {"the host's player riding a pig", [&] { me->ride(mount); }, 1,
         [&] { return copy(me)->mount == copy(mount); }},
        {"a minecart hit", [&] { cart->hurt(me, 1); }, 1,
         [&] {
             auto* seenCart = static_cast<Minecart*>(client.getEntity(cart->entityId));
             return seenCart->getHurtTime() > 0 && seenCart->getDamage() == cart->getDamage();
         }},
        {"the host's player asleep in a bed",
         [&] {
             // The player is still on the pig from an earlier row and has to get off before being
             // placed beside the bed.
             me->ride(nullptr);
             me->setPos(62.5f, 64.0f + me->positionHeight, 58.5f);
             level->skyDarken = 11; // night
             // The 8 marks the head half and the 0 is the direction. The foot half goes one
             // direction offset back from the head, with the same direction and no mark.
             level->setTileAndData(62, 64, 60, Tile::bed->id, 0 | 8, 3);
             level->setTileAndData(62 - BedTile::HEAD_DIRECTION_OFFSETS[0][0], 64,
                                   60 - BedTile::HEAD_DIRECTION_OFFSETS[0][1], Tile::bed->id, 0, 3);
             ASSERT_EQ(me->startSleepInBed(62, 64, 60), 0);
         },
         1,
         [&] {
             auto* seenPlayer = static_cast<Player*>(copy(me));
             // The sleep flag and the bed's position are both required, since the flag alone would
             // not tell where the player lies.
             return seenPlayer->getPlayerFlag(Player::PLAYER_SLEEP_FLAG) &&
                    seenPlayer->getSynchedBedPosition() == Pos(62, 64, 60);
         }},
    };
    for (const Row& row : rows) {
        row.play();
        hostTicks(row.ticks);
        // A row that fails is reported by name and the later rows still run.
        EXPECT_TRUE(pumpUntil(row.seen)) << row.name;
    }
    // Cleared before the fixture tears down the level this player was added to.
    game.player = nullptr;
}

TEST_F(ClientLoopback, AJoinedPlayersOwnAirRowGoesDownUnderWater) {
    Joiner& fay = add("Fay", 24);
    joinAndDownload(fay);
    JoinedPlayer& mine = *fay.game.player;
    ServerPlayer* onHost = hostSideOf(fay);
    ASSERT_NE(onHost, nullptr);
    // The host floods the cell, the client sees the water and stands in it.
    floodedCell(*level, 80, 80, 3);
    // The client's player is placed only after its own level has the water; before that it would
    // stand in a dry spot there.
    ASSERT_TRUE(pumpUntil([&] { return fay.game.level->getTile(80, 65, 80) == Tile::calmWater->id; }));
    // Both objects for this player are placed by hand with no motion left, so each side finds its
    // own one under water from the first tick.
    for (Player* p : {static_cast<Player*>(&mine), static_cast<Player*>(onHost)}) {
        p->setPos(80.5f, 64.0f + p->positionHeight, 80.5f);
        p->motionX = p->motionY = p->motionZ = 0.0f;
    }
    ASSERT_TRUE(mine.isUnderLiquid(Material::water));
    for (int tick = 0; tick < 40; tick++) {
        fay.game.level->tickEntities();
        level->tickEntities();
        level->tick();
        pumpUntil([] { return true; });
    }
    // What the HUD of that machine reads.
    const int shown = mine.entityData.getShort(Mob::AIR_ID);
    // Forty ticks have to take more than 30 off the 300, which leaves some slack for the first
    // ticks. The value must still be above zero, so the air is read while it is running down.
    EXPECT_LT(shown, 300 - 30);
    EXPECT_GT(shown, 0);
}


TEST_F(ClientLoopback, AJoinedPlayerSetOnFireByTheHostBurnsInItsOwnView) {
    Joiner& gil = add("Gil", 25);
    joinAndDownload(gil);
    ServerPlayer* onHost = hostSideOf(gil);
    ASSERT_NE(onHost, nullptr);
    JoinedPlayer& mine = *gil.game.player;
    // Without this starting point, the later wait for flames could succeed for the wrong reason.
    ASSERT_FALSE(mine.isOnFire());
    // Fire is the host's to decide; the client keeps no fire ticks of its own.
    onHost->setOnFire(5);
    // Setting fire on the host changes only its own object; these ticks pass the state on to the
    // client.
    level->tickEntities();
    level->tick();
    ASSERT_TRUE(pumpUntil([&] { return mine.isOnFire(); })) << "the flames of the first-person view";
    // With no ticks counted locally, the burning state can only be what the host reported.
    EXPECT_EQ(mine.fireTicks, 0);
    // Puts the fire out on the host at once. The client must drop the flames through the same
    // route, as it has no count of its own that could run out.
    onHost->fireTicks = 0;
    level->tickEntities();
    level->tick();
    EXPECT_TRUE(pumpUntil([&] { return !mine.isOnFire(); })) << "put out";
}

}  // namespace
