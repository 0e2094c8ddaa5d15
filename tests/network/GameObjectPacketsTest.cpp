/*
 * Checks how game objects become packet bytes and come back, and how the shared callback finds and
 * respawns players. Most packet tests build a packet from a live object, send it through
 * throughTheWire() and compare the fields; where the layout itself matters, they look at the raw
 * bytes. ChunkPayload edits a chunk without a level and reads the bytes behind the packet's
 * header. CallbackLookups puts players and a cow into a real level, so that ids which belong to no
 * player can be tried as well.
 */
#include <gtest/gtest.h>

#include <memory>

#include "StreamBytes.h"
#include "network/CubeshirePackets.h"
#include "network/NetEventCallback.h"
#include "network/packet/AddItemEntityPacket.h"
#include "network/packet/AddMobPacket.h"
#include "network/packet/AddPlayerPacket.h"
#include "network/packet/ChunkDataPacket.h"
#include "network/packet/EntityDataPacket.h"
#include "network/packet/PlayerArmorEquipmentPacket.h"
#include "network/packet/RespawnPacket.h"
#include "network/packet/SetEntityDataPacket.h"
#include "world/entity/DataItem2.h"
#include "world/entity/item/ItemEntity.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/support/EntityWorld.h"

namespace {

// A packet as the other side gets it: written, then read by the registry's
// empty packet of the same kind.
template <typename T>
std::unique_ptr<T> throughTheWire(Packet& sent) {
    BitStream stream;
    sent.write(&stream);
    uint8_t id = 0;
    EXPECT_TRUE(stream.readUInt8(id));
    std::unique_ptr<Packet> packet = CubeshirePackets::createPacket(id);
    EXPECT_NE(packet, nullptr);
    EXPECT_TRUE(packet->read(&stream));
    // Unread bits would mean that write() and read() disagree about the layout, even if the fields
    // happen to match.
    EXPECT_EQ(stream.getNumberOfUnreadBits(), 0u);
    // Ownership passes from the base pointer to the typed one. The cast is unchecked, so T must be
    // the type the registry creates for the id that was written.
    return std::unique_ptr<T>(static_cast<T*>(packet.release()));
}

class GameObjectPackets : public testworld::EntityWorldTest {};

TEST_F(GameObjectPackets, AMobArrivesWithEveryOneOfItsSynchronisedValues) {
    testworld::TypedMob mob(12, 0);
    mob.entityId = 41;
    mob.setPos(10.0f, 70.0f, 12.0f);
    mob.yaw = 90.0f;
    mob.pitch = 359.0f;
    mob.entityData.define<int>(20, -7);
    mob.entityData.define<float>(21, 2.5f);
    mob.entityData.define<std::string>(22, "Bess");
    mob.entityData.define<ItemInstance>(23, ItemInstance(1, 3, 0));
    mob.entityData.define<Pos>(24, Pos(1, -2, 3));
    AddMobPacket sent(&mob);
    auto got = throughTheWire<AddMobPacket>(sent);
    EXPECT_EQ(got->entityId, 41);
    EXPECT_EQ(got->type, 12);
    EXPECT_EQ(got->y, mob.y);
    EXPECT_EQ(got->yaw, 90.0f);
    // Angles travel as one byte of 360 / 256 = 1.40625 degrees per step. 359 degrees is step 255,
    // which reads back as the signed value -1 and so as -1.40625; 90 degrees is exactly step 64.
    EXPECT_EQ(got->pitch, -1.40625f);

    // The copy defines the same ids and types with other values, so what is read below can only
    // have come from the packet.
    SynchedEntityData copy;
    copy.define<int>(20, 0);
    copy.define<float>(21, 0.0f);
    copy.define<std::string>(22, "");
    copy.define<ItemInstance>(23, ItemInstance());
    copy.define<Pos>(24, Pos(0, 0, 0));
    copy.assignValues(got->unpack);
    EXPECT_EQ(copy.getInt(20), -7);
    EXPECT_EQ(copy.getFloat(21), 2.5f);
    EXPECT_EQ(copy.getString(22), "Bess");
    EXPECT_EQ(copy.getItemInstance(23).count, 3);
    EXPECT_EQ(copy.getPos(24).y, -2);
}

TEST_F(GameObjectPackets, APlayerArrivesWithItsOwnerNameFeetAndHeldItem) {
    struct Case {
        const char* name;
        ItemInstance held;
        int itemId;
    };
    const Case cases[] = {{"holding nothing", ItemInstance(), 0}, {"holding stone", ItemInstance(1, 5, 0), 1}};
    for (const Case& c : cases) {
        auto player = playerWith(c.held);
        player->name = "Robin";
        player->owner = RakNet::RakNetGUID(77);
        player->entityId = 5;
        AddPlayerPacket sent(player.get());
        BitStream stream;
        sent.write(&stream);
        // The name field is its length, then its five bytes.
        const Bytes bytes = bytesOf(stream);
        // Nine bytes come before the name: the packet id and eight more. The length takes two
        // bytes, high byte first.
        EXPECT_EQ(hex(Bytes(bytes.begin() + 9, bytes.begin() + 16)), "00 05 52 6F 62 69 6E") << c.name;
        auto got = throughTheWire<AddPlayerPacket>(sent);
        EXPECT_EQ(got->owner, RakNet::RakNetGUID(77)) << c.name;
        EXPECT_EQ(got->name, "Robin") << c.name;
        EXPECT_FLOAT_EQ(got->y, static_cast<float>(GROUND)) << c.name;
        EXPECT_EQ(got->itemId, c.itemId) << c.name;
        EXPECT_EQ(got->itemAuxValue, 0) << c.name;
    }
}

TEST_F(GameObjectPackets, AnItemEntityMovesOnTheHostAsItsBytesSay) {
    struct Case {
        float motion;
        signed char sent;
        float after;
    };
    // Building the packet also changes the entity: its motion becomes what the byte decodes to, so
    // host and client move it alike. 1.0 * 128 = 128 does not fit a signed byte and wraps to -128,
    // which turns the motion into -1.0; 0.5 becomes 64 and survives unchanged.
    const Case cases[] = {{1.0f, -128, -1.0f}, {0.5f, 64, 0.5f}, {-0.25f, -32, -0.25f}, {0.0f, 0, 0.0f}};
    for (const Case& c : cases) {
        ItemEntity item(level.get(), 1.0f, 70.0f, 1.0f, ItemInstance(1, 2, 0));
        item.motionX = item.motionY = item.motionZ = c.motion;
        AddItemEntityPacket packet(&item);
        EXPECT_EQ(packet.motionX, c.sent) << c.motion;
        EXPECT_EQ(item.motionX, c.after) << c.motion;
        EXPECT_EQ(item.motionZ, c.after) << c.motion;
        EXPECT_EQ(packet.itemId, 1);
        EXPECT_EQ(packet.itemCount, 2);
    }
}

TEST_F(GameObjectPackets, ArmourTravelsAsTheLowByteOfItsId) {
    auto player = playerWith(ItemInstance());
    const ItemInstance helmet(310, 1, 0);
    player->setArmor(0, &helmet);
    PlayerArmorEquipmentPacket packet(player.get());
    BitStream stream;
    packet.write(&stream);
    const Bytes bytes = bytesOf(stream);
    // 310 is 0x136, so its low byte 0x36 is sent. The three empty slots are sent as FF.
    EXPECT_EQ(hex(Bytes(bytes.end() - 4, bytes.end())), "36 FF FF FF");
}

TEST_F(GameObjectPackets, ChangedEntityDataTravelsAndTheReceiverOwnsWhatItRead) {
    testworld::TypedMob mob(12, 0);
    mob.entityData.define<signed char>(16, 0);
    // Everything defined so far counts as sent.
    mob.entityData.markDirty();
    // The result is thrown away on purpose: packing clears the dirty marks, so the next
    // packDirty() returns only the value set after this.
    mob.entityData.packDirty();
    mob.entityData.set<signed char>(16, 3);
    SetEntityDataPacket sent(mob.entityId, 0, mob.entityData.packDirty());
    ASSERT_EQ(sent.items.size(), 1u);
    auto got = throughTheWire<SetEntityDataPacket>(sent);
    ASSERT_EQ(got->unpacked.size(), 1u);
    EXPECT_EQ(got->unpacked[0]->getId(), 16);
    EXPECT_EQ(static_cast<DataItem2<signed char>*>(got->unpacked[0].get())->getValue(), 3);
}

TEST_F(GameObjectPackets, ATileEntityStateTravelsAsACompound) {
    CompoundTag state;
    state.putString("Text1", "Hello");
    state.putInt("x", 300);
    EntityDataPacket sent(300, 200, -1, &state);
    auto got = throughTheWire<EntityDataPacket>(sent);
    EXPECT_EQ(got->tag.getString("Text1"), "Hello");
    EXPECT_EQ(got->tag.getInt("x"), 300);
    // The packet holds its own copy.
    state.putString("Text1", "changed");
    EXPECT_EQ(sent.tag.getString("Text1"), "Hello");
}

// The chunk payload: for each column a mask of changed sections, then each
// changed section's tiles and data nibbles.
class ChunkPayload : public ::testing::Test {
protected:
    // Marks tile (x, y, z) changed with the given id and data.
    void change(int x, int y, int z, int id, int data) {
        chunk.blocks[LevelChunk::cellIndex(x, y, z)] = static_cast<uint8_t>(id);
        chunk.data.set(x, y, z, data);
        // The mask has one byte per column and one bit per 16-high section. For (3, 70, 5) that is
        // index 3 + 5 * 16 = 83 and bit 70 / 16 = 4, or 0x10. Without the bit the section would
        // not be sent.
        chunk.updateMap[x | z << 4] |= static_cast<uint8_t>(1 << (y >> 4));
    }
    Bytes payload() {
        ChunkDataPacket packet(3, 4, &chunk);
        BitStream stream;
        packet.write(&stream);
        const Bytes bytes = bytesOf(stream);
        // The header is the packet id and the chunk's x and z as four bytes each, high byte first.
        // It is checked here once for the payload tests, which then count from 0.
        EXPECT_EQ(hex(Bytes(bytes.begin(), bytes.begin() + 9)), "9F 00 00 00 03 00 00 00 04");
        return Bytes(bytes.begin() + 9, bytes.end());
    }

    LevelChunk chunk{nullptr, 3, 4};
};

TEST_F(ChunkPayload, AnUnchangedChunkIs256ZeroBytes) { EXPECT_EQ(payload(), Bytes(256, 0)); }

TEST_F(ChunkPayload, OneChangedTileSendsItsColumnsSection) {
    change(3, 70, 5, 35, 14);
    const Bytes bytes = payload();
    // A changed section adds 16 tile bytes and 8 bytes of data nibbles, 24 in all, to the 256 mask
    // bytes.
    ASSERT_EQ(bytes.size(), 256u + 24u);
    // Columns 0 to 82 come first, one zero byte each; then column 83
    // (x 3, z 5) with section 4 (y 64 to 79).
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 83), Bytes(83, 0));
    EXPECT_EQ(bytes[83], 0x10);
    Bytes tiles(16, 0);
    tiles[70 - 64] = 35;
    EXPECT_EQ(Bytes(bytes.begin() + 84, bytes.begin() + 100), tiles);
    Bytes data(8, 0);
    data[3] = 0x0E;  // y 70 is even: the low nibble of byte (70 - 64) / 2
    EXPECT_EQ(Bytes(bytes.begin() + 100, bytes.begin() + 108), data);
    EXPECT_EQ(Bytes(bytes.begin() + 108, bytes.end()), Bytes(256 - 84, 0));
}

TEST_F(ChunkPayload, ColumnsRunAlongXFirst) {
    struct Case {
        const char* name;
        int x, z;
        size_t column;
    };
    const Case cases[] = {{"x 1, z 0", 1, 0, 1}, {"x 0, z 1", 0, 1, 16}, {"x 15, z 15", 15, 15, 255}};
    for (const Case& c : cases) {
        chunk.updateMap[c.x | c.z << 4] = 0x01;
        const Bytes bytes = payload();
        EXPECT_EQ(bytes[c.column], 0x01) << c.name;
        // The mask must be cleared again. If column 1 stayed marked, its 24 section bytes would
        // push the mask of column 16 from byte 16 to byte 40.
        chunk.updateMap[c.x | c.z << 4] = 0;
    }
}

TEST_F(ChunkPayload, TwoSectionsGoLowestFirstWithTheirOddNibbles) {
    change(0, 1, 0, 4, 9);     // section 0, odd y: high nibble
    change(0, 127, 0, 7, 3);   // section 7
    const Bytes bytes = payload();
    ASSERT_EQ(bytes.size(), 256u + 48u);
    // Bits 0 and 7 are set. Section 0 fills bytes 1 to 24, so section 7 starts at 25. There y 127
    // is tile 15, at byte 25 + 15 = 40, and its data sits in the high nibble of byte 25 + 16 + 7 =
    // 48.
    EXPECT_EQ(bytes[0], 0x81);
    EXPECT_EQ(bytes[1 + 1], 4);
    EXPECT_EQ(bytes[1 + 16], 0x90);
    EXPECT_EQ(bytes[1 + 24 + 15], 7);
    EXPECT_EQ(bytes[1 + 24 + 16 + 7], 0x30);
}

// The callback's player look-ups and its shared respawn routine.
class CallbackLookups : public testworld::EntityWorldTest {
protected:
    Player* addPlayer(uint64_t guid) {
        // The vector holds the pointers, so the returned Player stays valid when later additions
        // make the vector grow.
        players.push_back(playerWith(ItemInstance()));
        Player* p = players.back().get();
        p->owner = RakNet::RakNetGUID(guid);
        level->addEntity(p);
        level->players.push_back(p);
        return p;
    }
    void TearDown() override {
        for (auto& p : players) level->removeEntity(p.get());
        level->tickEntities();
        // The players went through the level's own removal above. release() gives up the pointers
        // without deleting, so the fixture does not free them a second time.
        for (auto& p : players) p.release();
        EntityWorldTest::TearDown();
    }
    std::vector<std::unique_ptr<Player>> players;
};

TEST_F(CallbackLookups, PlayersAreFoundByIdOrByOwner) {
    Player* first = addPlayer(100);
    Player* second = addPlayer(200);
    auto* cow = new testworld::ProbeEntity(level.get(), 11);
    level->addEntity(cow);
    const RakNet::RakNetGUID secondGuid(200), nobody(300);
    struct Case {
        const char* name;
        Player* got;
        Player* expected;
    };
    // The id is tried first, and the owner counts only when the id is -1 or belongs to no player.
    // So the first player's id beats the second player's guid, while the cow's id falls through to
    // it.
    const Case cases[] = {
        {"by id", NetEventCallback::findPlayer(level.get(), first->entityId), first},
        {"the id of a cow", NetEventCallback::findPlayer(level.get(), cow->entityId), nullptr},
        {"an unknown id", NetEventCallback::findPlayer(level.get(), 99999), nullptr},
        {"by owner", NetEventCallback::findPlayer(level.get(), &secondGuid), second},
        {"an unknown owner", NetEventCallback::findPlayer(level.get(), &nobody), nullptr},
        {"id -1 goes by owner", NetEventCallback::findPlayer(level.get(), -1, &secondGuid), second},
        {"id -1 and no owner", NetEventCallback::findPlayer(level.get(), -1, nullptr), nullptr},
        {"a player's id wins", NetEventCallback::findPlayer(level.get(), first->entityId, &secondGuid), first},
        {"a cow's id falls back to the owner", NetEventCallback::findPlayer(level.get(), cow->entityId, &secondGuid),
         second},
        {"no level", NetEventCallback::findPlayer(nullptr, first->entityId), nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST_F(CallbackLookups, RespawnMovesOnlyTheNamedPlayer) {
    Player* player = addPlayer(100);
    player->yaw = 33.0f;
    auto* cow = new testworld::ProbeEntity(level.get(), 11);
    level->addEntity(cow);
    cow->setPos(5.0f, 66.0f, 5.0f);
    NetEventCallback callback;
    struct Case {
        const char* name;
        int entityId;
        bool moves;
    };
    // The player comes last for a reason: the cases share one target, so once the player stands
    // there, a wrong move in a later case would go unnoticed.
    const Case cases[] = {{"id -1", -1, false}, {"a cow", cow->entityId, false}, {"the player", player->entityId, true}};
    for (const Case& c : cases) {
        const float beforeX = player->x, cowX = cow->x;
        RespawnPacket packet;
        packet.entityId = c.entityId;
        packet.x = 20.5f, packet.y = 70.0f, packet.z = 21.5f;
        callback.handle(level.get(), RakNet::RakNetGUID(1), &packet);
        EXPECT_EQ(player->x, c.moves ? 20.5f : beforeX) << c.name;
        EXPECT_EQ(cow->x, cowX) << c.name;
    }
    EXPECT_EQ(player->yaw, 33.0f);
    // The previous position moves along with the current one, so no movement from the old place to
    // the new one is left over.
    EXPECT_EQ(player->prevX, 20.5f);
}

TEST(NetEventCallbackDefaults, AHandlerThatOverridesNothingRefusesEveryGameMessage) {
    NetEventCallback callback;
    // The base class refuses by default, so a handler has to override this method to let any of
    // these ids in.
    for (int n = 0; n <= 126; ++n) EXPECT_FALSE(callback.allowIncomingPacketId(RakNet::RakNetGUID(1), n)) << n;
}

}  // namespace
