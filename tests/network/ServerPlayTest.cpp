/*
 * Plays a joined client against the host's handler and checks what the host accepts, corrects,
 * refuses and passes on. Each test starts with Alice and Bob in the world and an empty list of
 * sent packets, hands the handler a packet as if from one client, then reads both the level's
 * state and the packets that went out. Most tests pass packet objects through from; those about
 * message ids and cut-off data push raw bytes into the peer and run its events, so that decoding
 * takes part. Expected values often depend on the cases before them, so the order within a table
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "network/HostFixture.h"
#include "network/ServerPlayer.h"
#include "network/packet/AnimatePacket.h"
#include "network/packet/ChunkDataPacket.h"
#include "network/packet/ContainerSetContentPacket.h"
#include "network/packet/ContainerSetSlotPacket.h"
#include "network/packet/DropItemPacket.h"
#include "network/packet/EntityDataPacket.h"
#include "network/packet/InteractPacket.h"
#include "network/packet/LoginStatusPacket.h"
#include "network/packet/MessagePacket.h"
#include "network/packet/MovePlayerPacket.h"
#include "network/packet/PlayerEquipmentPacket.h"
#include "network/packet/PlayerInputPacket.h"
#include "network/packet/RemoveBlockPacket.h"
#include "network/packet/RequestChunkPacket.h"
#include "network/packet/RespawnPacket.h"
#include "network/packet/SetEntityLinkPacket.h"
#include "network/packet/SetHealthPacket.h"
#include "network/packet/UpdateBlockPacket.h"
#include "network/packet/UseItemPacket.h"
#include "world/entity/animal/Pig.h"
#include "world/entity/item/ItemEntity.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/SignTileEntity.h"

namespace {

// Client GUIDs; STRANGER never logs in, so the handler has no player for it.
constexpr uint64_t ALICE = 7, BOB = 8, STRANGER = 9;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class ServerPlay : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        alice = join(ALICE, "Alice", 11);
        bob = join(BOB, "Bob", 12);
        // A failed ASSERT in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them.
        ASSERT_NE(alice, nullptr);
        ASSERT_NE(bob, nullptr);
        // Joining sends packets of its own; dropping them here lets each test begin with an empty
        // list.
        takeSent();
    }

    Player* alice = nullptr;
    Player* bob = nullptr;
};

TEST_F(ServerPlay, MovementIsClampedReducedAndRelayedToTheOthers) {
    struct Case {
        const char* name;
        float x, y, yaw;
        float wantX, wantY, wantYaw;
    };
    // Positions are held at the limits: x = 1000 becomes 384, y = -500 becomes -128. A yaw is
    // reduced by whole turns and keeps its sign: 725 - 2 * 360 = 5, and -370 + 360 = -10.
    const Case cases[] = {
        {"inside the world", 20.0f, 70.0f, 90.0f, 20.0f, 70.0f, 90.0f},
        {"far east is held at 384", 1000.0f, 70.0f, 0.0f, 384.0f, 70.0f, 0.0f},
        {"deep below is held at -128", 20.0f, -500.0f, 0.0f, 20.0f, -128.0f, 0.0f},
        {"a yaw of 725 becomes 5", 20.0f, 70.0f, 725.0f, 20.0f, 70.0f, 5.0f},
        {"a yaw of -370 becomes -10", 20.0f, 70.0f, -370.0f, 20.0f, 70.0f, -10.0f},
    };
    for (const Case& c : cases) {
        MovePlayerPacket move(alice->entityId, c.x, c.y, 30.0f, 0.0f, c.yaw, 0.0f);
        from(ALICE, move);
        std::vector<SentPacket> sent = takeSent();
        auto relayed = sentOf<MovePlayerPacket>(sent);
        ASSERT_EQ(relayed.size(), 1u) << c.name;
        // Broadcast with Alice as target means everybody but Alice, who already knows where she
        // moved.
        EXPECT_TRUE(sent[0].broadcast) << c.name;
        EXPECT_EQ(sent[0].target, ALICE) << c.name;
        EXPECT_FLOAT_EQ(relayed[0]->x, c.wantX) << c.name;
        EXPECT_FLOAT_EQ(relayed[0]->y, c.wantY) << c.name;
        EXPECT_FLOAT_EQ(relayed[0]->yRot, c.wantYaw) << c.name;
    }
}

TEST_F(ServerPlay, ChunksAreServedOnceEachAndOnlyInsideTheWorld) {
    struct Case {
        const char* name;
        int x, z;
        bool answered;
    };
    // Chunk coordinates run from 0 to 15, so 16 and -1 are the first ones outside. 1 << 30 is
    // there for the arithmetic: as a tile coordinate, times 16, it would no longer fit in an int,
    // so the range has to be checked before multiplying. The second case relies on the first
    // having been answered.
    const Case cases[] = {
        {"a first request", 3, 4, true},
        {"the same chunk again", 3, 4, false},
        {"another chunk", 0, 0, true},
        {"east of the world", 16, 0, false},
        {"north of the world", 0, -1, false},
        {"far away", 1 << 30, 1 << 30, false},
    };
    for (const Case& c : cases) {
        RequestChunkPacket request(c.x, c.z);
        from(ALICE, request);
        std::vector<SentPacket> sent = takeSent();
        EXPECT_EQ(sentOf<ChunkDataPacket>(sent).size(), c.answered ? 1u : 0u) << c.name;
        // The count above is only an EXPECT, so the test goes on after a miss and must not read an
        // empty list.
        if (c.answered && !sent.empty()) {
            EXPECT_EQ(sent[0].target, ALICE) << c.name;
            EXPECT_FALSE(sent[0].broadcast) << c.name;
        }
    }
    // Each client has its own record.
    RequestChunkPacket request(3, 4);
    // Alice has already had chunk (3, 4), yet Bob is answered.
    from(BOB, request);
    EXPECT_EQ(sentIds(), std::vector<int>{ChunkDataPacket::ID});
}

TEST_F(ServerPlay, ChatIsShownOnlyUnderTheSendersOwnName) {
    MessagePacket forged("I am the host", "server");
    // The forged line is dropped whole; it is not sent on under the right name.
    from(ALICE, forged);
    EXPECT_TRUE(takeSent().empty());
    MessagePacket own("hello", "Alice");
    from(ALICE, own);
    std::vector<SentPacket> sent = takeSent();
    auto lines = sentOf<MessagePacket>(sent);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->source, "Alice");
    EXPECT_EQ(lines[0]->message, "hello");
    EXPECT_TRUE(sent[0].broadcast);
}

TEST_F(ServerPlay, FallDamageHurtsAndNothingAClientSendsHeals) {
    struct Case {
        const char* name;
        int value, healthAfter;
    };
    // A client reports a fall as a negative value, and the damage is that value plus 64: -40 gives
    // 24 and 16 - 24 = -8, -60 gives 4 and leaves 12. At -64 the damage is 0, and below it the sum
    // is negative, which would heal if it were applied. -10 would come to 54 and is refused, as is
    // a plain health value. Health is not held at 0.
    const Case cases[] = {
        {"-40 hurts by 24", -40, -8},
        {"-60 hurts by 4", -60, 12},
        {"-64 does nothing", -64, 16},
        {"-70 does not heal", -70, 16},
        {"-1000 does not heal", -1000, 16},
        {"-10 does nothing", -10, 16},
        {"a health value does nothing", 20, 16},
    };
    for (const Case& c : cases) {
        alice->health = 16;
        // Without this reset the hurt from one case could shield the player in the next.
        alice->invulnerableTicks = 0;
        SetHealthPacket packet(c.value);
        from(ALICE, packet);
        EXPECT_EQ(alice->health, c.healthAfter) << c.name;
    }
}

TEST_F(ServerPlay, BreakingATileTellsEveryClientTheBreakerIncluded) {
    // Puts Alice within reach of the tile; the host checks the distance before it breaks anything.
    alice->setPos(20.5f, 65.62f, 21.5f);
    level->setTile(20, 63, 20, Tile::dirt->id, 3);
    // Setting up the tile sends an update as well, and just the one from the break is to be
    // counted.
    takeSent();
    RemoveBlockPacket remove(alice->entityId, 20, 63, 20);
    from(ALICE, remove);
    EXPECT_EQ(level->getTile(20, 63, 20), 0);
    std::vector<SentPacket> sent = takeSent();
    auto updates = sentOf<UpdateBlockPacket>(sent);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]->tile, 0);
    EXPECT_TRUE(sent[0].broadcast);
    // No client is left out, so Alice too gets the host's word that the tile is gone.
    EXPECT_FALSE(RakNet::RakNetGUID(sent[0].target).isAssigned());
}

// A place outside the world is no action: nothing breaks, nothing is used,
// the player does not swing and no update goes out to anybody.
TEST_F(ServerPlay, APlaceOutsideTheWorldIsNoAction) {
    // The ends of the int range catch a check that first adds to or subtracts from the coordinate,
    // since that would overflow.
    constexpr int MOST = std::numeric_limits<int>::max(), LEAST = std::numeric_limits<int>::min();
    struct Case {
        const char* name;
        // Each case carries a function and not a packet, so the packet is built when its turn
        // comes and the table can hold different packet classes.
        std::function<std::unique_ptr<Packet>()> make;
    };
    const auto removeAt = [&](int x, int y, int z) { return std::make_unique<RemoveBlockPacket>(alice->entityId, x, y, z); };
    // Builds a complete use of a dirt block, with the item and the click point filled in, so that
    // the place is the one thing wrong with it.
    const auto useOn = [&](int x, int y, int z, int face) {
        auto p = std::make_unique<UseItemPacket>(alice->entityId, x, y, z, face, Tile::dirt->id, 0);
        p->item = ItemInstance(Tile::dirt->id, 1, 0);
        p->clickX = p->clickY = p->clickZ = 0.5f;
        return p;
    };
    const Case cases[] = {
        {"breaking at the largest x", [&] { return removeAt(MOST, 63, 20); }},
        {"breaking at the smallest x", [&] { return removeAt(LEAST, 63, 20); }},
        {"breaking at the largest z", [&] { return removeAt(20, 63, MOST); }},
        {"breaking west of the world", [&] { return removeAt(-5, 63, 20); }},
        {"breaking just west of the world, within reach", [&] { return removeAt(-1, 63, 20); }},
        {"using just west of the world", [&] { return useOn(-1, 63, 20, 5); }},
        {"breaking south of the world", [&] { return removeAt(20, 63, 300); }},
        {"breaking above the world", [&] { return removeAt(20, 200, 20); }},
        {"using the largest x", [&] { return useOn(MOST, 63, 20, 5); }},
        {"using the smallest z", [&] { return useOn(20, 63, LEAST, 2); }},
        {"using beside the world", [&] { return useOn(-5, 63, 20, 4); }},
        {"using below the world", [&] { return useOn(20, -3, 20, 0); }},
        {"using above the world", [&] { return useOn(20, 500, 20, 1); }},
    };
    // Dirt in the hand means that a use could place something if the host let it through.
    ItemInstance dirt(Tile::dirt->id, 5, 0);
    alice->inventory->setItem(12, &dirt);
    alice->inventory->moveToSelectedSlot(12);
    // At the world's west edge: the nearest of those places are within reach.
    alice->setPos(1.5f, 65.62f, 20.5f);
    for (const Case& c : cases) {
        // Cleared before each case, so that a swing can only come from the packet just sent.
        alice->swinging = false;
        std::unique_ptr<Packet> packet = c.make();
        from(ALICE, *packet);
        EXPECT_TRUE(takeSent().empty()) << c.name;
        EXPECT_FALSE(alice->swinging) << c.name;
    }
}

// The host acts only within the game's reach of the sender's player (with a
// margin for lag), breaks bedrock for nobody in survival, and logs a peer's
// refusals once.
TEST_F(ServerPlay, BreaksUsesAndAttacksReachOnlySoFarAndBedrockStays) {
    alice->setPos(100.5f, 65.62f, 100.5f);
    enum Kind { BREAK, USE, ATTACK };
    struct Case {
        const char* name;
        Kind kind;
        int dx, dy, dz;  // from the tile under the player
        bool acts;
    };
    // The offsets count from tile (100, 63, 100), under Alice. Along x, 7 tiles still act and 9 do
    // not, so the limit lies between the two. The bedrock case goes down 63, to y = 0.
    const Case cases[] = {
        {"breaking at arm's length", BREAK, 2, 0, 0, true},
        {"breaking at the reach with the lag margin", BREAK, 7, 0, 0, true},
        {"breaking a little past it", BREAK, 9, 0, 0, false},
        {"breaking from 180 tiles away", BREAK, 100, 0, 80, false},
        {"breaking the bedrock below in survival", BREAK, 0, -63, 0, false},
        {"using a tile close by", USE, 1, 0, 1, true},
        {"using a tile far off", USE, 0, 0, 40, false},
        {"attacking close by", ATTACK, 2, 1, 0, true},
        {"attacking far off", ATTACK, 30, 1, 0, false},
    };
    const int bx = 100, by = 63, bz = 100;
    ItemInstance dirt(Tile::dirt->id, 5, 0);
    alice->inventory->setItem(12, &dirt);
    alice->inventory->moveToSelectedSlot(12);
    // The one target set up ahead of the loop; the break cases put dirt at their own place.
    level->setTile(bx, 0, bz, Tile::unbreakable->id, 3);
    // Everything between here and the end of the capture uses EXPECT and not ASSERT, so a failure
    // cannot leave the test with stdout still captured.
    testing::internal::CaptureStdout();
    for (const Case& c : cases) {
        const int x = bx + c.dx, y = by + c.dy, z = bz + c.dz;
        takeSent();
        if (c.kind == BREAK) {
            // Must not overwrite the bedrock at y = 0 with dirt, or the case would test an
            // ordinary tile.
            if (c.dy != -63) level->setTile(x, y, z, Tile::dirt->id, 3);
            // Drops the update for the tile just set, which would otherwise spoil the check for
            // silence at the end of the loop.
            takeSent();
            RemoveBlockPacket remove(alice->entityId, x, y, z);
            from(ALICE, remove);
            // Compares two truths: the tile is gone exactly when the case is meant to act.
            EXPECT_EQ(level->getTile(x, y, z) == 0, c.acts) << c.name;
        } else if (c.kind == USE) {
            // Face 1 places the block on top, at y + 1, so that place is emptied first and looked
            // at afterwards.
            level->setTile(x, y + 1, z, 0, 3);
            takeSent();
            UseItemPacket use(alice->entityId, x, y, z, 1, Tile::dirt->id, 0);
            use.item = ItemInstance(Tile::dirt->id, 1, 0);
            use.clickX = use.clickY = use.clickZ = 0.5f;
            from(ALICE, use);
            EXPECT_EQ(level->getTile(x, y + 1, z) == Tile::dirt->id, c.acts) << c.name;
        } else {
            auto* pig = new Pig(level.get());
            pig->setPos(x + 0.5f, static_cast<float>(y), z + 0.5f);
            level->addEntity(pig);
            takeSent();
            InteractPacket attack(alice->entityId, pig->entityId, InteractPacket::ATTACK);
            from(ALICE, attack);
            // A hit shows as health below the maximum; a refused attack leaves the pig at full
            // health.
            EXPECT_EQ(pig->health < pig->getMaxHealth(), c.acts) << c.name;
        }
        if (!c.acts) {
            EXPECT_TRUE(takeSent().empty()) << c.name;
        }
    }
    const std::string log = testing::internal::GetCapturedStdout();
    size_t lines = 0;
    // Five cases are not meant to act, yet the log has one refusal line, since the host writes it
    // once for a peer.
    for (size_t at = log.find("refused:"); at != std::string::npos; at = log.find("refused:", at + 1)) lines++;
    EXPECT_EQ(lines, 1u) << log;
    EXPECT_EQ(level->getTile(bx, 0, bz), Tile::unbreakable->id);
}

TEST_F(ServerPlay, UsesInTheAirAreAtLeastFiveTicksApart) {
    struct Case {
        const char* name;
        int ticksSinceLastUse;
        bool used;
    };
    // The ticks count from the last use that was accepted. The refused ones at 3 and 4 do not move
    // that mark, so the last case is still measured from the first use, and 5 ticks are enough.
    const Case cases[] = {{"the first use", 10000, true},
                          {"3 ticks later", 3, false},
                          {"exactly 4 ticks later", 4, false},
                          {"5 ticks later", 5, true}};
    int uses = 0;
    for (const Case& c : cases) {
        const int before = alice->lastUseItemTick;
        // Sets the player's age directly in place of ticking the level, which makes the gap exact.
        alice->ageTicks = before + c.ticksSinceLastUse;
        // With NO_FACE the coordinates carry a direction and not a tile: (0, 32768, 0) points
        // straight up, which the check on aimDirection after the loop confirms.
        UseItemPacket use(alice->entityId, 0, 32768, 0, UseItemPacket::NO_FACE, Item::apple->id, 0);
        use.item = ItemInstance(Item::apple->id, 1, 0);
        from(ALICE, use);
        // An accepted use shows as a changed lastUseItemTick.
        uses += alice->lastUseItemTick != before ? 1 : 0;
        EXPECT_EQ(alice->lastUseItemTick != before, c.used) << c.name;
    }
    EXPECT_EQ(uses, 2);
    EXPECT_NEAR(alice->aimDirection.y, 1.0f, 1e-4f);
}

// Invisible bedrock is used by nobody: no block goes on it, nothing is
// taken from the hand.
TEST_F(ServerPlay, UsingInvisibleBedrockChangesNothing) {
    // The column next to Alice, well within reach, so that distance cannot be the reason for the
    // refusal. floor is used because a plain cast rounds negative numbers towards zero.
    const int x = static_cast<int>(std::floor(alice->x)) + 1, z = static_cast<int>(std::floor(alice->z));
    level->setTile(x, 63, z, Tile::invisible_bedrock->id, 3);
    // The place on top is empty, so nothing but the bedrock itself stands in the way of the dirt.
    level->setTile(x, 64, z, 0, 3);
    ItemInstance dirt(Tile::dirt->id, 5, 0);
    alice->inventory->setItem(12, &dirt);
    alice->inventory->moveToSelectedSlot(12);
    takeSent();
    UseItemPacket use(alice->entityId, x, 63, z, 1, Tile::dirt->id, 0);
    use.item = ItemInstance(Tile::dirt->id, 1, 0);
    use.clickX = use.clickY = use.clickZ = 0.5f;
    from(ALICE, use);
    EXPECT_EQ(level->getTile(x, 64, z), 0);
    EXPECT_EQ(level->getTile(x, 63, z), Tile::invisible_bedrock->id);
    ASSERT_NE(alice->inventory->getSelected(), nullptr);
    // Still 5: the host must not take a block from the hand for a use it refused.
    EXPECT_EQ(alice->inventory->getSelected()->count, 5);
    EXPECT_TRUE(takeSent().empty());
}

// The last id of the table is decoded for a joined player; the first past
// it closes the connection.
TEST_F(ServerPlay, TheLastMessageIdIsKeptAndTheNextDropsTheConnection) {
    struct Case {
        const char* name;
        unsigned char id;
        bool closed;
    };
    // The order matters, because the second case takes Alice out of the game and the first needs
    // her as a joined player.
    const Case cases[] = {{"185, the last", 185, false}, {"186, the first past it", 186, true}};
    for (const Case& c : cases) {
        peer->closed.clear();
        // Raw bytes go in at the peer and runEvents decodes them, which a packet handed over
        // through from would skip.
        peer->deliver({c.id, 0x3F, 0x80, 0, 0, 0, 0, 0, 0, 0x80}, ALICE);
        game.raknetInstance->runEvents(handler.get());
        EXPECT_EQ(!peer->closed.empty(), c.closed) << c.name;
        EXPECT_EQ(handler->getPlayer(RakNet::RakNetGUID(ALICE)) == nullptr, c.closed) << c.name;
    }
}

// A riding client steers: its inputs reach its player on the host, within
// the axes' range, and only while it rides.
TEST_F(ServerPlay, ARidingClientsInputReachesItsPlayerOnTheHost) {
    auto* pig = new Pig(level.get());
    pig->setPos(alice->x, alice->y, alice->z);
    level->addEntity(pig);
    struct Case {
        const char* name;
        bool riding;
        float forward, strafe;
        bool jumping, sneaking;
        float wantForward, wantStrafe;
        bool wantJumping, wantSneaking;
    };
    // The cases run on one player. The first leaves both axes at 0, the second sets 1.0 and -0.25,
    // and the third sends 1.5 and -3.0, which are out of range, so the values of the second stay.
    // Jumping and sneaking have no range and are taken in the third case all the same.
    const Case cases[] = {
        {"not riding: nothing", false, 1.0f, 0.5f, true, true, 0.0f, 0.0f, false, false},
        {"riding: forward and a little right", true, 1.0f, -0.25f, true, false, 1.0f, -0.25f, true, false},
        {"out of range keeps the last value", true, 1.5f, -3.0f, false, true, 1.0f, -0.25f, false, true},
    };
    for (const Case& c : cases) {
        // The ride begins with the second case and lasts through the third.
        if (c.riding && !alice->isRiding()) alice->ride(pig);
        PlayerInputPacket input(c.forward, c.strafe, c.jumping, c.sneaking);
        from(ALICE, input);
        EXPECT_FLOAT_EQ(alice->yya, c.wantForward) << c.name;
        EXPECT_FLOAT_EQ(alice->xxa, c.wantStrafe) << c.name;
        EXPECT_EQ(alice->jumping, c.wantJumping) << c.name;
        EXPECT_EQ(alice->isSneaking(), c.wantSneaking) << c.name;
    }
}

TEST_F(ServerPlay, UsingATileNeverMovesThePlayerToWhereTheClientSays) {
    // Noted before the packet, as the expected place is simply where Alice already stood.
    const float x = alice->x, y = alice->y, z = alice->z;
    UseItemPacket use(alice->entityId, 20, 63, 20, 1, 0, 0);
    use.item = ItemInstance(Tile::dirt->id, 1, 0);
    // The packet also carries a position for the player; the host must not take it over.
    use.posX = 200.0f;
    use.posY = 100.0f;
    use.posZ = 200.0f;
    from(ALICE, use);
    EXPECT_FLOAT_EQ(alice->x, x);
    EXPECT_FLOAT_EQ(alice->y, y);
    EXPECT_FLOAT_EQ(alice->z, z);
}

TEST_F(ServerPlay, ASlotFromTheClientLandsAfterTheHotbarWithItsCountHeldToTheStack) {
    // The client counts from the first storage slot, and the host's inventory has 9 hotbar places
    // ahead of it, so slot 0 lands at index 9. The count of 250 is cut to the stack size of 64.
    ContainerSetSlotPacket slot(0, 0, 0, ItemInstance(Tile::dirt->id, 250, 0));
    from(ALICE, slot);
    ItemInstance* stored = alice->inventory->getItem(9);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getId(), Tile::dirt->id);
    EXPECT_EQ(stored->count, 64);
}

TEST_F(ServerPlay, TheHeldItemIsRelayedAsTheHostSeesIt) {
    ItemInstance dirt(Tile::dirt->id, 5, 0);
    alice->inventory->setItem(12, &dirt);
    struct Case {
        const char* name;
        int itemId, aux, slot;
        int relayedId, relayedAux;
        bool linked;
    };
    // The client names an item and a slot, but what is relayed is what the host finds in that
    // slot. Slot 20 is empty, so the apple claimed there goes out as id 0 with aux 0. Slots 120
    // and -3 lie outside the inventory and end the same way, without being read.
    const Case cases[] = {
        {"a slot that holds the item", Tile::dirt->id, 0, 12, Tile::dirt->id, 0, true},
        {"item id 0 unlinks", 0, 0, 12, 0, 0, false},
        {"an empty slot clears id and aux", Item::apple->id, 3, 20, 0, 0, false},
        {"a slot past the end", Item::apple->id, 3, 120, 0, 0, false},
        {"a negative slot", Item::apple->id, 3, -3, 0, 0, false},
    };
    Inventory& inventory = *alice->inventory;
    for (const Case& c : cases) {
        // The slot travels as a signed char, which can hold both 120 and -3, so the host sees them
        // unchanged.
        PlayerEquipmentPacket equip(alice->entityId, static_cast<unsigned short>(c.itemId),
                                    static_cast<unsigned short>(c.aux), static_cast<signed char>(c.slot));
        from(ALICE, equip);
        std::vector<SentPacket> sent = takeSent();
        auto relayed = sentOf<PlayerEquipmentPacket>(sent);
        // Even a refused claim is relayed once, so the others learn that the hand is empty.
        ASSERT_EQ(relayed.size(), 1u) << c.name;
        EXPECT_EQ(relayed[0]->itemId, c.relayedId) << c.name;
        EXPECT_EQ(relayed[0]->itemAux, c.relayedAux) << c.name;
        EXPECT_EQ(sent[0].target, ALICE) << c.name;
        // The selected hotbar place is linked to slot 12 only after the first case; each later
        // case has to leave it without that link.
        EXPECT_EQ(inventory.getLinkedSlot(inventory.selectedSlot) == 12, c.linked) << c.name;
    }
}

TEST_F(ServerPlay, ACreativeClientsHeldStackIsHeldToItsItemsStackSize) {
    // In creative the host fills the named slot from the packet. Slot 15 was empty before, so the
    // stack found there was made by the host, with the full count of 64.
    alice->abilities.instabuild = true;
    PlayerEquipmentPacket equip(alice->entityId, static_cast<unsigned short>(Tile::dirt->id), 0, 15);
    from(ALICE, equip);
    ItemInstance* held = alice->inventory->getItem(15);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->count, 64);
    // An empty hand empties the slot.
    PlayerEquipmentPacket empty(alice->entityId, 0, 0, 15);
    from(ALICE, empty);
    EXPECT_EQ(alice->inventory->getItem(15), nullptr);
}

TEST_F(ServerPlay, DropsComeOutOfTheSendersOwnInventory) {
    // Alice has no apples yet, so the request must not bring an item into the world.
    DropItemPacket nothingHeld(alice->entityId, 0, ItemInstance(Item::apple->id, 5, 0));
    from(ALICE, nothingHeld);
    level->tickEntities();
    EXPECT_EQ(level->countInstanceOfType(ItemEntity::TYPE_ID), 0);

    ItemInstance apples(Item::apple->id, 3, 0);
    alice->inventory->setItem(10, &apples);
    // Asks for 5 where the inventory holds 3: the count in the packet is an upper limit, and the
    // drop is 3.
    DropItemPacket more(alice->entityId, 0, ItemInstance(Item::apple->id, 5, 0));
    from(ALICE, more);
    // Three apples are all there were.
    std::vector<Entity*> items;
    // The box spans 1000 blocks each way, far more than the world, so a drop anywhere in it would
    // be found.
    level->getEntitiesOfType(ItemEntity::TYPE_ID, AABB(-1000, -1000, -1000, 1000, 1000, 1000), items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(static_cast<ItemEntity*>(items[0])->item.count, 3);
    // Dropping the last apples empties the slot, so the same apples cannot be dropped twice.
    EXPECT_EQ(alice->inventory->getItem(10), nullptr);
}

TEST_F(ServerPlay, SignTextIsTakenOnlyFromTheEditorAndOnlyAsText) {
    level->setTile(30, 64, 30, Tile::sign->id, 3);
    auto* sign = static_cast<SignTileEntity*>(level->getTileEntity(30, 64, 30));
    ASSERT_NE(sign, nullptr);
    // Gives all four lines the same text, under the keys Text1 to Text4.
    const auto textTag = [](const std::string& line) {
        CompoundTag tag;
        for (int i = 1; i <= 4; i++) tag.putString("Text" + std::to_string(i), line);
        return tag;
    };
    CompoundTag written = textTag("alice was here");
    EntityDataPacket notEditing(30, 64, 30, &written);
    // Nobody has the sign open at this point, so correct text is refused as well.
    from(ALICE, notEditing);
    EXPECT_EQ(sign->lines[0], "");

    // Makes Alice the editor of this sign. The next two packets fail for different reasons: hers
    // has a key besides the four lines, and Bob's is well formed but he is not the editor.
    static_cast<ServerPlayer*>(alice)->openTextEdit(sign);
    CompoundTag extra = textTag("x");
    extra.putString("Items", "smuggled");
    EntityDataPacket withExtra(30, 64, 30, &extra);
    from(ALICE, withExtra);
    EntityDataPacket fromBob(30, 64, 30, &written);
    from(BOB, fromBob);
    EXPECT_EQ(sign->lines[0], "");
    takeSent();

    // The very packet refused at the start goes through now. It also shows that the refusal of the
    // extra key did not end the editing.
    from(ALICE, notEditing);
    EXPECT_EQ(sign->lines[0], "alice was here");
    std::vector<SentPacket> sent = takeSent();
    auto relayed = sentOf<EntityDataPacket>(sent);
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(relayed[0]->tag.getString("Text1"), "alice was here");
    // Broadcast packets leave out their target, so this names Alice as the one who needs no copy.
    EXPECT_EQ(sent[0].target, ALICE);
    // The sign is written once.
    CompoundTag later = textTag("again");
    EntityDataPacket second(30, 64, 30, &later);
    // The accepted text closed the edit, so a second text from the same client changes nothing.
    from(ALICE, second);
    EXPECT_EQ(sign->lines[0], "alice was here");
}

// Packets a hostile client sends: each is ignored, nothing is passed on and
// the named state stays as it was.
TEST_F(ServerPlay, TheHostIgnoresWhatAHostileClientSends) {
    // Dirt in slot 12 serves as a marker: it has to be there, unchanged, after each of the
    // packets.
    ItemInstance kept(Tile::dirt->id, 5, 0);
    alice->inventory->setItem(12, &kept);
    const float bx = bob->x, by = bob->y, bz = bob->z;
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Packet>()> make;
    };
    // The packets name someone else's entity, carry numbers that are not finite, point at slots
    // that do not exist, or claim an item or container the host does not know of. Slots shift by 9
    // on the way into the inventory, so -5 would come out at index 4, inside the hotbar, and has
    // to be refused although that index exists.
    const Case cases[] = {
        {"moving another player",
         [&] { return std::make_unique<MovePlayerPacket>(bob->entityId, 1, 70, 1, 0, 0, 0); }},
        {"moving to a position that is not a number",
         [&] { return std::make_unique<MovePlayerPacket>(alice->entityId, NaN, 70, 1, 0, 0, 0); }},
        {"turning by an angle that is not a number",
         [&] { return std::make_unique<MovePlayerPacket>(alice->entityId, 1, 70, 1, NaN, 0, 0); }},
        {"respawning another player", [&] {
             auto p = std::make_unique<RespawnPacket>();
             p->entityId = bob->entityId;
             p->x = 1;
             p->y = 70;
             p->z = 1;
             return p;
         }},
        {"respawning at infinity", [&] {
             auto p = std::make_unique<RespawnPacket>();
             p->entityId = alice->entityId;
             p->x = std::numeric_limits<float>::infinity();
             return p;
         }},
        {"attacking for another player",
         [&] { return std::make_unique<InteractPacket>(bob->entityId, alice->entityId, InteractPacket::ATTACK); }},
        {"linking another player as rider",
         [&] { return std::make_unique<SetEntityLinkPacket>(0, bob->entityId, alice->entityId); }},
        {"equipment for another player",
         [&] { return std::make_unique<PlayerEquipmentPacket>(bob->entityId, Tile::dirt->id, 0, 12); }},
        {"an inventory slot far past the end",
         [&] { return std::make_unique<ContainerSetSlotPacket>(0, 0, 500, ItemInstance(Item::apple->id, 1, 0)); }},
        {"an inventory slot before the storage",
         [&] { return std::make_unique<ContainerSetSlotPacket>(0, 0, -5, ItemInstance(Item::apple->id, 1, 0)); }},
        {"an armour slot past the fourth",
         [&] { return std::make_unique<ContainerSetSlotPacket>(0, 120, 7, ItemInstance(Item::apple->id, 1, 0)); }},
        {"air with a count in a slot",
         [&] { return std::make_unique<ContainerSetSlotPacket>(0, 0, 4, ItemInstance(0, 5, 0)); }},
        {"a container that is not open",
         [&] { return std::make_unique<ContainerSetSlotPacket>(0, 5, 0, ItemInstance(Item::apple->id, 1, 0)); }},
        {"whole inventory contents", [&] {
             // 45 stacks would fill indexes 0 to 44. The check on slot 44 below shows whether they
             // were taken over, and slot 12 would turn from dirt to apples.
             std::vector<ItemInstance> items(45, ItemInstance(Item::apple->id, 64, 0));
             auto p = std::make_unique<ContainerSetContentPacket>(0, items, 0);
             p->links.assign(9, 44);
             return p;
         }},
        {"chat under another name", [&] { return std::make_unique<MessagePacket>("hi", "Bob"); }},
        {"breaking a tile for another player",
         [&] { return std::make_unique<RemoveBlockPacket>(bob->entityId, 20, 63, 20); }},
        {"dropping for another player",
         [&] { return std::make_unique<DropItemPacket>(bob->entityId, 0, ItemInstance(Tile::dirt->id, 5, 0)); }},
    };
    // The whole state is checked after each packet, not once at the end, so a failure names the
    // case that caused it.
    for (const Case& c : cases) {
        std::unique_ptr<Packet> packet = c.make();
        from(ALICE, *packet);
        EXPECT_TRUE(takeSent().empty()) << c.name;
        EXPECT_FLOAT_EQ(bob->x, bx) << c.name;
        EXPECT_FLOAT_EQ(bob->y, by) << c.name;
        EXPECT_FLOAT_EQ(bob->z, bz) << c.name;
        // Alice's own place may not become NaN or infinite. Comparing with the old value is not
        // needed, as finite numbers are all this asks for.
        EXPECT_TRUE(std::isfinite(alice->x) && std::isfinite(alice->y) && std::isfinite(alice->z)) << c.name;
        EXPECT_FALSE(bob->isRiding()) << c.name;
        ASSERT_NE(alice->inventory->getItem(12), nullptr) << c.name;
        EXPECT_EQ(alice->inventory->getItem(12)->getId(), Tile::dirt->id) << c.name;
        EXPECT_EQ(alice->inventory->getItem(44), nullptr) << c.name;
        for (int a = 0; a < 4; a++) {
            // An empty armour place may be a null pointer or a null item; both count as nothing
            // worn.
            ItemInstance* worn = alice->getArmor(a);
            EXPECT_TRUE(worn == nullptr || worn->isNull()) << c.name;
        }
        EXPECT_EQ(bob->health, 20) << c.name;
        // The tile in the break case is rock from the start and no case here may change it.
        EXPECT_EQ(level->getTile(20, 63, 20), Tile::rock->id) << c.name;
    }
}

TEST_F(ServerPlay, PlayBeforeAdmissionClosesTheConnectionAndActsOnNothing) {
    // The packet names Alice's entity, so it would move her if the host went by the entity id and
    // not by the connection it came from.
    MovePlayerPacket move(alice->entityId, 1, 70, 1, 0, 0, 0);
    from(STRANGER, move);
    EXPECT_TRUE(takeSent().empty());
    ASSERT_EQ(peer->closed.size(), 1u);
    EXPECT_EQ(peer->closed[0].first, STRANGER);
    // The second value tells whether queued answers go out before the close. Here it is false: the
    // stranger gets no answer.
    EXPECT_FALSE(peer->closed[0].second);
    EXPECT_NE(alice->x, 1.0f);
}

TEST_F(ServerPlay, AMessageKindBeyondTheTableDropsTheConnectionAndItsPlayer) {
    // 185 is the last id of the table, so 190 is past its end whatever bytes follow.
    peer->deliver({190, 0, 0, 0, 0}, ALICE);
    game.raknetInstance->runEvents(handler.get());
    ASSERT_EQ(peer->closed.size(), 1u);
    EXPECT_EQ(peer->closed[0].first, ALICE);
    // The silent close reports nothing back; the player leaves all the same.
    EXPECT_EQ(handler->getPlayer(RakNet::RakNetGUID(ALICE)), nullptr);
    // Only Bob is left.
    EXPECT_EQ(level->players.size(), 1u);
    std::vector<SentPacket> sent = takeSent();
    auto lines = sentOf<MessagePacket>(sent);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->message, "Alice disconnected from the game");
    // It may log in again.
    login(ALICE, "Alice", 11);
    // The login is accepted again, so the old player no longer holds the name. She is pending and
    // not yet a player, because no ready has followed.
    EXPECT_NE(handler->findPendingPlayer(RakNet::RakNetGUID(ALICE)), nullptr);
}

// A refused login is told why at once (a status the joiner shows), and its
// connection closes after the answer; a repeated login is not answered.
TEST_F(ServerPlay, RepeatedAndClashingLoginsAreRefusedWithTheirReason) {
    constexpr int NONE = -1;
    struct Case {
        const char* name;
        uint64_t client;
        std::string userName;
        int clientId;
        int status;
        bool closed;
    };
    // Each refused client has a GUID of its own, so a close in one case cannot touch the next.
    // Names clash without regard to case, which is why "ALICE" and "bob" are refused. Carol shares
    // client id 11 with Alice and still gets in.
    const Case cases[] = {
        {"a second login on a playing connection", ALICE, "Alice2", 99, NONE, false},
        {"a new connection with a name in play", 20, "Alice", 98, LoginStatusPacket::STATUS_NAME_TAKEN, true},
        {"a name in play in capitals", 21, "ALICE", 95, LoginStatusPacket::STATUS_NAME_TAKEN, true},
        {"a name in play in small letters", 24, "bob", 94, LoginStatusPacket::STATUS_NAME_TAKEN, true},
        {"a name of nothing but full stops", 22, "...", 97, LoginStatusPacket::STATUS_INVALID_NAME, true},
        {"a name of control characters", 23, "\x01\x02", 96, LoginStatusPacket::STATUS_INVALID_NAME, true},
        // A client id proves nothing, and two copies made in the same second
        // share one.
        {"a new name with a client id in play", 25, "Carol", 11, LoginStatusPacket::STATUS_SUCCESS, false},
    };
    for (const Case& c : cases) {
        peer->closed.clear();
        login(c.client, c.userName, c.clientId);
        std::vector<SentPacket> sent = takeSent();
        auto statuses = sentOf<LoginStatusPacket>(sent);
        // A repeated login must bring out no packet at all, not just no status.
        if (c.status == NONE) {
            EXPECT_TRUE(sent.empty()) << c.name;
        } else {
            ASSERT_FALSE(statuses.empty()) << c.name;
            EXPECT_EQ(statuses[0]->status, c.status) << c.name;
        }
        const bool admitted = c.status == LoginStatusPacket::STATUS_SUCCESS;
        // An accepted login makes a pending player. Alice, who is already playing, counts as not
        // admitted here and must have none.
        EXPECT_EQ(handler->findPendingPlayer(RakNet::RakNetGUID(c.client)) != nullptr, admitted) << c.name;
        ASSERT_EQ(peer->closed.size(), c.closed ? 1u : 0u) << c.name;
        if (c.closed) {
            EXPECT_TRUE(peer->closed[0].second) << c.name << ": the answer goes first";
        }
    }
    // Still Alice and Bob: Carol stays pending until she reports ready.
    EXPECT_EQ(level->players.size(), 2u);
}

TEST_F(ServerPlay, AFloodOfPacketsLeavesTheHostServingAndTheWorldOpenable) {
    for (int i = 0; i < 3000; i++) {
        // i % 7 keeps x between 20 and 26, inside the world, while the yaw climbs to 2999, so the
        // moves are valid ones and each has to be relayed.
        MovePlayerPacket move(alice->entityId, 20.0f + (i % 7), 70, 20, 0, static_cast<float>(i), 0);
        BitStream stream;
        move.write(&stream);
        peer->deliver(std::vector<unsigned char>(stream.getData(), stream.getData() + stream.getNumberOfBytesUsed()),
                      ALICE);
        // Cut-off packets among them are dropped whole.
        peer->deliver({149, 1, 2}, ALICE);
    }
    // The queue is filled first and then worked off in this one call, all 6000 messages of it.
    game.raknetInstance->runEvents(handler.get());
    // One relay for each whole move and none for the cut-off packets: 3000.
    EXPECT_EQ(takeSent().size(), 3000u);
    RequestChunkPacket request(1, 1);
    // Bob's request is answered as usual, so the flood from Alice left the host working for the
    // others.
    from(BOB, request);
    EXPECT_EQ(sentIds(), std::vector<int>{ChunkDataPacket::ID});
}

TEST_F(ServerPlay, AHostileNameWritesNothingOutsideTheWorldFolder) {
    // The login is accepted, but the name is changed on the way in; the player must not carry a
    // slash, because the name becomes part of a file path.
    login(30, "../../escape", 30);
    ASSERT_EQ(sentIds().front(), LoginStatusPacket::ID);
    ready(30, ReadyPacket::READY_LEVEL_GENERATED);
    Player* escapee = handler->getPlayer(RakNet::RakNetGUID(30));
    ASSERT_NE(escapee, nullptr);
    EXPECT_EQ(escapee->name.find('/'), std::string::npos);
    // Worked out while the player is still there; after the disconnect below the name may not be
    // read from it.
    const std::string saved = ExternalFileLevelStorage::playerFilePath(at("world") + "/players", escapee->name);
    // Both players leave before the save, so their files are written and the walk below has them
    // to look at.
    handler->onDisconnect(RakNet::RakNetGUID(30));
    handler->onDisconnect(RakNet::RakNetGUID(ALICE));
    level->tickEntities();
    level->saveGame();

    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        // rfind with position 0 can match only at the start, so this asks whether the path begins
        // with the world's folder.
        EXPECT_EQ(path.rfind(at("world"), 0), 0u) << path;
    }
    EXPECT_TRUE(std::filesystem::exists(saved)) << saved;
    // The world opens again.
    handler.reset();
    // The level goes after the handler that serves it and before the storage it saves to; then the
    // folder can be opened anew.
    level.reset();
    storage.reset();
    ExternalFileLevelStorage reopened("world", at("world"));
    Level again(&reopened, "world", LevelSettings(777, 0), false, 1, new testworld::TestDimension(&gen));
    // Not new means that the level was loaded from what was saved, so the odd name did not spoil
    // the world's files.
    EXPECT_FALSE(again.isNew);
}

}  // namespace
