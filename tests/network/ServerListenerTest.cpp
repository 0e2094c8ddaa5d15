/*
 * Checks what a host sends its clients when its level changes, and what a host-side player sends
 * to the client that owns it. A test changes the level or a ServerPlayer, drains the outgoing
 * packets with takeSent and picks them out by class with sentOf. Where the setup sends packets of
 * its own, these are drained and dropped first, so that counts and places such as sent[0] speak of
 * the tested step. The spawn packet tests ask the handler for the packet directly and send
 * nothing.
 */
#include <gtest/gtest.h>

#include "network/HostFixture.h"
#include "network/ServerPlayer.h"
#include "network/packet/AddEntityPacket.h"
#include "network/packet/AddItemEntityPacket.h"
#include "network/packet/AddMobPacket.h"
#include "network/packet/AnimatePacket.h"
#include "network/packet/ContainerClosePacket.h"
#include "network/packet/ContainerOpenPacket.h"
#include "network/packet/ContainerSetContentPacket.h"
#include "network/packet/EntityDataPacket.h"
#include "network/packet/LevelEventPacket.h"
#include "network/packet/RemoveEntityPacket.h"
#include "network/packet/SetEntityDataPacket.h"
#include "network/packet/SetEntityLinkPacket.h"
#include "network/packet/SetHealthPacket.h"
#include "network/packet/SetTimePacket.h"
#include "network/packet/TileEventPacket.h"
#include "network/packet/UpdateBlockPacket.h"
#include "world/entity/animal/Pig.h"
#include "world/entity/item/FallingTile.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/item/PrimedTnt.h"
#include "world/entity/projectile/Arrow.h"
#include "world/item/Item.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"

namespace {

// Client GUIDs: the same numbers are used to join, to speak as a client and to compare with the
// target of a sent packet.
constexpr uint64_t ALICE = 7, BOB = 8;

class ServerListener : public HostFixture {};

TEST_F(ServerListener, AFallingTileSpawnsWithItsTileAndDataFolded) {
    struct Case {
        const char* name;
        int tile, data, expected;
    };
    // The data is folded in above the low 16 bits and the sum is negated: 13 + 2 * 65536 = 131085,
    // sent as -131085. With data 0 the negated tile alone is left, so sand gives -12.
    const Case cases[] = {{"sand", 12, 0, -12}, {"gravel with data 2", 13, 2, -131085}};
    for (const Case& c : cases) {
        FallingTile falling(level.get(), 10.5f, 80.0f, 10.5f, c.tile, c.data);
        // The caller owns the returned packet, so unique_ptr frees it even when an ASSERT leaves
        // the test early.
        std::unique_ptr<Packet> packet(handler->getAddPacketFromEntity(&falling));
        ASSERT_NE(packet, nullptr) << c.name;
        auto* add = dynamic_cast<AddEntityPacket*>(packet.get());
        ASSERT_NE(add, nullptr) << c.name;
        EXPECT_EQ(add->data, c.expected) << c.name;
    }
}

TEST_F(ServerListener, EachKindOfEntityGetsItsOwnSpawnPacket) {
    Pig pig(level.get());
    ItemEntity item(level.get(), 10.0f, 70.0f, 10.0f, ItemInstance(Item::apple->id, 2, 0));
    PrimedTnt tnt(level.get(), 10.0f, 70.0f, 10.0f);
    ServerPlayer player(&game, level.get());
    struct Case {
        const char* name;
        Entity* entity;
        int id;  // 0: no packet
    };
    const Case cases[] = {{"a mob", &pig, AddMobPacket::ID},
                          {"a dropped item", &item, AddItemEntityPacket::ID},
                          {"a primed explosive", &tnt, AddEntityPacket::ID},
                          {"a player", &player, 0}};
    for (const Case& c : cases) {
        std::unique_ptr<Packet> packet(handler->getAddPacketFromEntity(c.entity));
        // Null is the right answer for the player, and the continue keeps it away from the write
        // below.
        if (c.id == 0) {
            EXPECT_EQ(packet, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(packet, nullptr) << c.name;
        BitStream stream;
        // The kind is checked on the wire form: the first byte written is the message id.
        packet->write(&stream);
        EXPECT_EQ(stream.getData()[0], c.id) << c.name;
    }
    // The packet made in the loop went with its iteration, so a second one is made. Its data of 0
    // sets a primed explosive apart from a falling tile, whose data is negative.
    std::unique_ptr<Packet> tntPacket(handler->getAddPacketFromEntity(&tnt));
    EXPECT_EQ(static_cast<AddEntityPacket*>(tntPacket.get())->data, 0);
}

TEST_F(ServerListener, NewAndRemovedEntitiesReachEveryClient) {
    // Entities given to addEntity are made with new and not deleted here; the stack ones in the
    // tests above never enter the level.
    auto* item = new ItemEntity(level.get(), 10.0f, 70.0f, 10.0f, ItemInstance(Item::apple->id, 2, 0));
    level->addEntity(item);
    std::vector<SentPacket> sent = takeSent();
    ASSERT_EQ(sentOf<AddItemEntityPacket>(sent).size(), 1u);
    EXPECT_TRUE(sent[0].broadcast);
    // An unassigned target in a broadcast leaves no client out.
    EXPECT_FALSE(RakNet::RakNetGUID(sent[0].target).isAssigned());

    auto* pig = new Pig(level.get());
    pig->setPos(12.0f, 70.0f, 12.0f);
    level->addEntity(pig);
    sent = takeSent();
    ASSERT_EQ(sentOf<AddMobPacket>(sent).size(), 1u);
    // Relayed past the host itself: every client.
    EXPECT_EQ(sent[0].target, HOST_GUID);
    EXPECT_TRUE(sent[0].broadcast);

    // The removal packet is looked for after tickEntities, not straight after removeEntity.
    level->removeEntity(item);
    level->tickEntities();
    sent = takeSent();
    auto removed = sentOf<RemoveEntityPacket>(sent);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0]->entityId, item->entityId);
}

TEST_F(ServerListener, AChangedChestSendsItsBlockThenItsPairing) {
    level->setTile(20, 64, 20, Tile::chest->id, 3);
    std::vector<SentPacket> sent = takeSent();
    // More packets may follow, so only the first is pinned: the block has to come before the tile
    // entity's data, which describes that block.
    ASSERT_GE(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, UpdateBlockPacket::ID);
    auto* update = static_cast<UpdateBlockPacket*>(sent[0].packet.get());
    EXPECT_EQ(update->tile, Tile::chest->id);
    auto data = sentOf<EntityDataPacket>(sent);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0]->x, 20);
    EXPECT_EQ(data[0]->tag.getString("id"), "Chest");
    // What is inside stays on the host.
    EXPECT_FALSE(data[0]->tag.contains("Items"));
}

TEST_F(ServerListener, ALevelEventSkipsTheClientThatCausedIt) {
    Player* alice = join(ALICE, "Alice", 11);
    ASSERT_NE(alice, nullptr);
    takeSent();
    // In a broadcast the target is the one client left out. Alice caused event 1000, so she is its
    // target; event 1001 has no player behind it, and the host's own GUID as target leaves out no
    // client.
    level->levelEvent(alice, 1000, 1, 2, 3, 0);
    level->levelEvent(nullptr, 1001, 1, 2, 3, 0);
    std::vector<SentPacket> sent = takeSent();
    ASSERT_EQ(sentOf<LevelEventPacket>(sent).size(), 2u);
    EXPECT_EQ(sent[0].target, ALICE);
    EXPECT_EQ(sent[1].target, HOST_GUID);
    EXPECT_TRUE(sent[0].broadcast && sent[1].broadcast);
}

TEST_F(ServerListener, TheLevelsOwnChangesReachThePeersAndClearTheirMarks) {
    auto* pig = new Pig(level.get());
    pig->setPos(12.0f, 70.0f, 12.0f);
    level->addEntity(pig);
    // Drops the spawn packet, so that what comes later is the tick's doing.
    takeSent();
    pig->entityData.set<signed char>(0, 1);
    ASSERT_TRUE(pig->entityData.isDirty());
    // One tick has to do both: send the changed data and clear the mark. A mark left standing
    // would ask for the same data again.
    level->tick();
    std::vector<SentPacket> sent = takeSent();
    auto data = sentOf<SetEntityDataPacket>(sent);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0]->entityId, pig->entityId);
    EXPECT_FALSE(pig->entityData.isDirty());
}

TEST_F(ServerListener, ARiderAlreadyInTheWorldIsLinkedForTheNewcomerAndEveryoneElse) {
    auto* pig = new Pig(level.get());
    auto* tnt = new PrimedTnt(level.get(), 12.0f, 70.0f, 12.0f);
    pig->setPos(12.0f, 70.0f, 12.0f);
    level->addEntity(pig);
    level->addEntity(tnt);
    // The ride starts before Alice joins and its packets are dropped, so the link found below can
    // only come from her joining.
    tnt->ride(pig);
    takeSent();
    join(ALICE, "Alice", 11);
    std::vector<SentPacket> sent = takeSent();
    auto links = sentOf<SetEntityLinkPacket>(sent);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->riderId, tnt->entityId);
    EXPECT_EQ(links[0]->riddenId, pig->entityId);
    auto mobs = sentOf<AddMobPacket>(sent);
    // The rider is no mob and has a spawn packet of another class, so the pig is the only match.
    ASSERT_EQ(mobs.size(), 1u);
    EXPECT_EQ(mobs[0]->entityId, pig->entityId);
}

TEST_F(ServerListener, TheSecondReadySendsEveryTileEntity) {
    // Tiles 20 and 40 lie in different chunks (20 / 16 = 1, 40 / 16 = 2), so the answer has to
    // reach past a single chunk.
    level->setTile(20, 64, 20, Tile::chest->id, 3);
    level->setTile(40, 64, 40, Tile::chest->id, 3);
    join(ALICE, "Alice", 11);
    takeSent();
    ready(ALICE, ReadyPacket::READY_CHUNKS_RECEIVED);
    std::vector<SentPacket> sent = takeSent();
    EXPECT_EQ(sentOf<EntityDataPacket>(sent).size(), 2u);
    for (const SentPacket& s : sent) EXPECT_EQ(s.target, ALICE);
    // Once per client: a repeat, or a connection without a player, gets nothing.
    ready(ALICE, ReadyPacket::READY_CHUNKS_RECEIVED);
    ready(BOB, ReadyPacket::READY_CHUNKS_RECEIVED);
    EXPECT_TRUE(takeSent().empty());
}

// These tests build a ServerPlayer on the stack with no login, and set its owner by hand where its
// packets are looked at.
class ServerPlayerTest : public HostFixture {};

TEST_F(ServerPlayerTest, OpeningAChestTellsTheOwnerTheIdAndTheContents) {
    level->setTile(20, 64, 20, Tile::chest->id, 3);
    auto* chest = static_cast<ChestTileEntity*>(level->getTileEntity(20, 64, 20));
    ASSERT_NE(chest, nullptr);
    ServerPlayer player(&game, level.get());
    // Packets for this player are addressed to its owner, so it is set before the first opening.
    player.owner = RakNet::RakNetGUID(ALICE);
    std::vector<int> ids;
    // A hundred openings with no close between them are enough to take the window id past its
    // wrap.
    for (int i = 0; i < 100; i++) {
        takeSent();
        player.openContainer(chest);
        std::vector<SentPacket> sent = takeSent();
        auto opens = sentOf<ContainerOpenPacket>(sent);
        ASSERT_EQ(opens.size(), 1u);
        ids.push_back(opens[0]->windowId);
        if (i == 0) {
            // The contents follow the opening, to the owner only.
            ASSERT_EQ(sentOf<ContainerSetContentPacket>(sent).size(), 1u);
            for (const SentPacket& s : sent) {
                if (s.id == ContainerOpenPacket::ID || s.id == ContainerSetContentPacket::ID) {
                    EXPECT_EQ(s.target, ALICE);
                    EXPECT_FALSE(s.broadcast);
                }
            }
        }
    }
    // Opening i gets id i + 2 until 99 at i = 97; then the id wraps to 1 and goes on with 2. So 0
    // and 120, which ServerPlay uses for a player's own inventory and armour, are not handed out.
    EXPECT_EQ(ids[0], 2);
    EXPECT_EQ(ids[97], 99);
    EXPECT_EQ(ids[98], 1);
    EXPECT_EQ(ids[99], 2);
    // Closed by the peer: nothing goes back.
    player.doCloseContainer();
    EXPECT_EQ(player.containerMenu, nullptr);
    std::vector<SentPacket> after = takeSent();
    EXPECT_TRUE(sentOf<ContainerClosePacket>(after).empty());
    // Closed by the host: the peer is told.
    player.openContainer(chest);
    // Drops the packets of the opening, so that the list read below begins with the close.
    takeSent();
    player.closeContainer();
    after = takeSent();
    EXPECT_EQ(sentOf<ContainerClosePacket>(after).size(), 1u);
}

TEST_F(ServerPlayerTest, AHealthChangeIsSentOnceOnTheNextTick) {
    ServerPlayer player(&game, level.get());
    player.owner = RakNet::RakNetGUID(ALICE);
    takeSent();
    struct Case {
        const char* name;
        int health;
        size_t sends;
    };
    // The cases share one player and build on each other: 20 is sent on the first tick, held back
    // on the second, 13 is sent as a change and then held back in turn. Reordering them changes
    // the expected counts.
    const Case cases[] = {{"the first tick", 20, 1}, {"no change", 20, 0}, {"a loss", 13, 1}, {"no change again", 13, 0}};
    for (const Case& c : cases) {
        player.health = c.health;
        player.tick();
        std::vector<SentPacket> sent = takeSent();
        auto health = sentOf<SetHealthPacket>(sent);
        ASSERT_EQ(health.size(), c.sends) << c.name;
        if (c.sends == 1) {
            EXPECT_EQ(health[0]->health, c.health) << c.name;
        }
    }
}

TEST_F(ServerPlayerTest, RideInputIsTakenAxisByAxisOnlyWhileRiding) {
    ServerPlayer player(&game, level.get());
    Pig pig(level.get());
    struct Case {
        const char* name;
        bool riding;
        float forward, strafe;
        float wantYya, wantXxa;
        bool wantJumping;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"forward out of range", true, 1.5f, 0.5f, 0.25f, 0.5f, true},
        {"strafe not a number", true, -0.5f, nan, -0.5f, 0.25f, true},
        {"not riding", false, 1.0f, 1.0f, 0.25f, 0.25f, false},
    };
    for (const Case& c : cases) {
        // Both axes start from 0.25, a value no case sends, so an axis that was kept can be told
        // from one that was taken. In the first case 1.5 is refused and yya stays 0.25, while the
        // strafe of 0.5 still goes through.
        player.mount = c.riding ? &pig : nullptr;
        player.setYya(0.25f);
        player.xxa = 0.25f;
        player.setJumping(false);
        player.setPlayerInput(c.forward, c.strafe, true, false);
        EXPECT_FLOAT_EQ(player.yya, c.wantYya) << c.name;
        EXPECT_FLOAT_EQ(player.xxa, c.wantXxa) << c.name;
        EXPECT_EQ(player.jumping, c.wantJumping) << c.name;
    }
    // The pig is declared after the player and so is destroyed first; the player must not point at
    // it by then.
    player.mount = nullptr;
}

}  // namespace
