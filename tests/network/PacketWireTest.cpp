/*
 * Tests whole packets against their wire bytes in both directions. Messages are kept as hex text:
 * a helper turns it into bytes, the registry creates an empty packet for the first byte, and that
 * packet reads the rest. The golden table drives the tests that write, re-read and shorten
 * messages; the others use hand-written messages or streams for defaults, optional fields, refused
 * input and text limits. The suite shares one built registry, needed both by the table and by
 * packets that carry stacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "PacketRows.h"
#include "RecordingCallback.h"
#include "StreamBytes.h"
#include "network/CubeshirePackets.h"
#include "network/PacketUtil.h"
#include "network/packet/AdventureSettingsPacket.h"
#include "network/packet/ChatPacket.h"
#include "network/packet/ContainerSetContentPacket.h"
#include "network/packet/EntityDataPacket.h"
#include "network/packet/ExplodePacket.h"
#include "network/packet/MoveEntityPacket_PosRot.h"
#include "network/packet/ReadyPacket.h"
#include "network/packet/SendInventoryPacket.h"
#include "network/packet/SetEntityMotionPacket.h"
#include "network/packet/SetHealthPacket.h"
#include "network/packet/SetTimePacket.h"
#include "network/packet/PlayerInputPacket.h"
#include "network/packet/UseItemPacket.h"
#include "world/support/RealRegistry.h"

namespace {

// Splits on white space, so the long messages can be broken into several literals as long as a
// space stays at each join. Text that isn't hex makes stoi throw, which fails the test.
Bytes parseHex(const std::string& text) {
    Bytes bytes;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) bytes.push_back(static_cast<unsigned char>(std::stoi(pair, nullptr, 16)));
    return bytes;
}

// The result includes the id, because write puts it in the stream itself. Reading is different:
// the id has to be removed first.
std::string written(Packet& packet) {
    BitStream stream;
    packet.write(&stream);
    return hex(bytesOf(stream));
}

// A received packet: the registry's empty packet for the first byte, read
// from the bytes after it.
std::unique_ptr<Packet> received(const Bytes& message, bool* readOk = nullptr) {
    // at() throws on an empty message instead of reading past its end.
    std::unique_ptr<Packet> packet = CubeshirePackets::createPacket(message.at(0));
    // An unknown id returns early and leaves readOk as the caller set it, so callers start it with
    // the value that would fail their check.
    if (packet == nullptr) return nullptr;
    // Skips the id, which read doesn't expect. For a message of only an id, such as 90, the stream
    // is empty.
    BitStream stream(message.data() + 1, message.size() - 1);
    const bool ok = packet->read(&stream);
    if (readOk != nullptr) *readOk = ok;
    return packet;
}

class PacketWire : public ::testing::Test {
protected:
    // Built once for the suite, before the first test can ask for the rows, because creating the
    // table already creates item stacks.
    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }
};

TEST_F(PacketWire, EveryKindWritesItsGoldenBytesAndReadsThemBack) {
    for (const PacketRow& row : packetRows()) {
        std::unique_ptr<Packet> sent = row.make();
        EXPECT_EQ(written(*sent), row.bytes) << row.name;
        bool readOk = false;
        std::unique_ptr<Packet> back = received(parseHex(row.bytes), &readOk);
        // Stops the test here, since the lines below would use a null packet.
        ASSERT_NE(back, nullptr) << row.name;
        EXPECT_TRUE(readOk) << row.name;
        // Written again, the received packet gives the same bytes: every
        // field came back.
        EXPECT_EQ(written(*back), row.bytes) << row.name;
    }
}

TEST_F(PacketWire, TheTableCoversEveryIdThatExistsAndNoOther) {
    std::set<int> listed;
    // A set, so the two rows for add entity count as one id and 52 is the number of different
    // kinds.
    for (const PacketRow& row : packetRows()) listed.insert(parseHex(row.bytes).at(0));
    EXPECT_EQ(listed.size(), 52u);
    // Runs past both ends of a byte, so an id such as 300 must not wrap to 44 or be accepted in
    // some other way.
    for (int id = -1; id <= 300; ++id) {
        const bool exists = CubeshirePackets::createPacket(id) != nullptr;
        EXPECT_EQ(exists, listed.count(id) == 1) << id;
    }
    // The loop above only compares the registry with the table, so a kind added to both by mistake
    // would pass there. These ids, some of them gaps between used ones, must stay free whatever
    // the table says.
    for (int id : {139, 145, 146, 165, 129, 186, 255, 0, 16, 28}) {
        EXPECT_EQ(CubeshirePackets::createPacket(id), nullptr) << id;
    }
}

// A message cut anywhere before its last required byte reads as short, so
// the session drops it instead of handing a half-read packet on.
TEST_F(PacketWire, EveryCutShortMessageFailsToRead) {
    for (const PacketRow& row : packetRows()) {
        const Bytes whole = parseHex(row.bytes);
        // Leaves out the id, as shortestRead does.
        const size_t fields = whole.size() - 1;
        const size_t shortest = row.shortestRead < 0 ? fields : static_cast<size_t>(row.shortestRead);
        // Tries each shorter length but not the full one, which the golden test covers. Set time
        // has 5 bytes after its id and a shortest read of 4, so lengths 0 to 3 must fail and 4
        // must succeed. For a packet with no fields the loop doesn't run.
        for (size_t kept = 0; kept < fields; ++kept) {
            bool readOk = false;
            received(Bytes(whole.begin(), whole.begin() + 1 + static_cast<std::ptrdiff_t>(kept)), &readOk);
            EXPECT_EQ(readOk, kept >= shortest) << row.name << " cut to " << kept << " bytes";
        }
    }
}

TEST_F(PacketWire, ReceivedKindsStartFromTheirReceivingDefaults) {
    auto ready = CubeshirePackets::createPacket(ReadyPacket::ID);
    EXPECT_EQ(static_cast<ReadyPacket*>(ready.get())->type, 0);
    auto move = CubeshirePackets::createPacket(MoveEntityPacket::ID);
    EXPECT_FALSE(static_cast<MoveEntityPacket*>(move.get())->hasRot);
    auto posRot = CubeshirePackets::createPacket(MoveEntityPacket_PosRot::ID);
    // The rotation packet is read through its base type, as code that only knows the base would
    // see it.
    EXPECT_TRUE(static_cast<MoveEntityPacket*>(posRot.get())->hasRot);
}

TEST_F(PacketWire, PosRotReachesTheMoveEntityOverloadWithItsRotation) {
    RecordingCallback callback;
    // The second message has no fields at all, so its packet is handled with entity id 0 and
    // without rotation. Both must arrive at the same callback, in this order.
    for (const char* message : {"93 00 00 00 07 3F 80 00 00 40 00 00 00 40 40 00 00 42 B4 00 00 C1 20 00 00", "90"}) {
        std::unique_ptr<Packet> packet = received(parseHex(message));
        packet->handle(RakNet::RakNetGUID(1), &callback);
    }
    EXPECT_EQ(callback.seen, (std::vector<std::string>{"move entity 7 with rotation", "move entity 0"}));
}

TEST_F(PacketWire, ShortOptionalFlagsKeepTheirValues) {
    bool readOk = false;
    // Four bytes after the id: the time is complete and the flag is missing, which still counts as
    // a good read and leaves the flag false.
    auto time = received(parseHex("86 00 00 00 10"), &readOk);
    EXPECT_TRUE(readOk);
    EXPECT_EQ(static_cast<SetTimePacket*>(time.get())->time, 16);
    EXPECT_FALSE(static_cast<SetTimePacket*>(time.get())->dayCycleActive);

    // Only the jump bit is there: sneaking stays as constructed.
    PlayerInputPacket input;
    // Set to true first, because a false afterwards couldn't be told apart from a bit that was
    // read as 0.
    input.sneaking = true;
    BitStream stream;
    stream.writeFloat(0.5f);
    stream.writeFloat(-1.0f);
    // Written bit by bit because hex text only gives whole bytes, and the padding in such a byte
    // would be read as the sneaking bit.
    stream.writeBool(true);
    ASSERT_TRUE(input.read(&stream));
    EXPECT_EQ(input.strafe, 0.5f);
    EXPECT_EQ(input.forward, -1.0f);
    EXPECT_TRUE(input.jumping);
    EXPECT_TRUE(input.sneaking);
}

TEST_F(PacketWire, NumbersComeBackAsTheReceiverSeesThem) {
    struct Case {
        const char* name;
        const char* message;
        // Each check casts without testing the type, so the first byte of its message must be the
        // id of the packet it casts to.
        std::function<void(Packet&)> check;
    };
    // Health is one signed byte: 300 is sent as 2C and comes back as 44, while FD comes back as
    // -3. What the sender had beyond that byte is lost.
    const Case cases[] = {
        {"health 300 arrives as 44", "AA 2C", [](Packet& p) { EXPECT_EQ(static_cast<SetHealthPacket&>(p).health, 44); }},
        {"health -3 arrives as -3", "AA FD", [](Packet& p) { EXPECT_EQ(static_cast<SetHealthPacket&>(p).health, -3); }},
        {"motion read back within 3.9", "A8 00 00 00 01 79 E0 86 20 07 D0",
         [](Packet& p) {
             auto& m = static_cast<SetEntityMotionPacket&>(p);
             // 79 E0 is 31200, and 31200 / 8000 = 3.9. The sender's 5.0 can't be recovered.
             EXPECT_FLOAT_EQ(m.xd, 3.9f);
             EXPECT_FLOAT_EQ(m.yd, -3.9f);
             EXPECT_FLOAT_EQ(m.zd, 0.25f);
         }},
        {"explode offsets rebuild the tiles", "9A 42 C9 66 66 42 80 66 66 41 F7 33 33 40 40 00 00 00 00 00 02 00 00 00 FF FF 01",
         [](Packet& p) {
             EXPECT_EQ(static_cast<ExplodePacket&>(p).toBlow,
                       (std::vector<TilePos>{TilePos(100, 64, 30), TilePos(99, 63, 31)}));
         }},
        {"explode with a negative count blows nothing", "9A 00 00 00 00 00 00 00 00 00 00 00 00 40 40 00 00 FF FF FF FF",
         [](Packet& p) { EXPECT_TRUE(static_cast<ExplodePacket&>(p).toBlow.empty()); }},
        {"use item: the aux byte becomes the count", "A3 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 01 00 23 0E "
                                                     "00 00 00 07 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                                     "00 00 00 00 00 00 00 00",
         [](Packet& p) {
             const ItemInstance& item = static_cast<UseItemPacket&>(p).item;
             EXPECT_TRUE(item.valid);
             EXPECT_EQ(item.getId(), 35);
             // The byte after the id 35 is 0E = 14. It was the sender's aux, but the receiver ends
             // up with it as the count.
             EXPECT_EQ(item.count, 14);
             EXPECT_EQ(item.getAuxValue(), 1);
         }},
        {"use item with aux 0 is an empty count", "A3 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 01 00 23 00 "
                                                  "00 00 00 07 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                                  "00 00 00 00 00 00 00 00",
         [](Packet& p) {
             const ItemInstance& item = static_cast<UseItemPacket&>(p).item;
             EXPECT_EQ(item.count, 0);
             EXPECT_EQ(item.getAuxValue(), 0);
         }},
        {"send inventory with numItems 0 reads four stacks",
         "AE 00 00 00 01 00 00 00 00 01 01 00 00 00 01 01 00 00 00 01 01 00 00 00 01 01 00 00",
         [](Packet& p) { EXPECT_EQ(static_cast<SendInventoryPacket&>(p).items.size(), 4u); }},
        {"container content with negative counts reads nothing", "B4 05 FF FF FF FF",
         [](Packet& p) {
             auto& c = static_cast<ContainerSetContentPacket&>(p);
             // The window id comes before the counts and is kept. Both counts are -1 here and are
             // treated as zero, and the read still succeeds.
             EXPECT_EQ(c.windowId, 5);
             EXPECT_TRUE(c.items.empty());
             EXPECT_TRUE(c.links.empty());
         }},
        {"entity data keeps x as a signed short and y as a byte", "B8 01 2C C8 FF FF 0A 00 00 00",
         [](Packet& p) {
             auto& e = static_cast<EntityDataPacket&>(p);
             EXPECT_EQ(e.x, 300);
             // The byte C8 is read as unsigned; as a signed one it would be -56.
             EXPECT_EQ(e.y, 200);
             EXPECT_EQ(e.z, -1);
         }},
    };
    for (const Case& c : cases) {
        bool readOk = false;
        std::unique_ptr<Packet> packet = received(parseHex(c.message), &readOk);
        ASSERT_NE(packet, nullptr) << c.name;
        EXPECT_TRUE(readOk) << c.name;
        // The checks inside the lambda don't name their case, so this adds the name to any failure
        // they report.
        SCOPED_TRACE(c.name);
        c.check(*packet);
    }
}

TEST_F(PacketWire, MalformedMessagesAreRefused) {
    struct Case {
        const char* name;
        const char* message;
    };
    // The counts promise more than the bytes that follow: 3 tiles need 9 bytes where 6 are left,
    // and 7F FF FF FF times 3 doesn't fit a 32-bit int, so a size computed that way must not wrap
    // into something that seems to fit. In mob data the top three bits of a header byte are the
    // type, so E0 is type 7, which must be refused even though the end byte 7F follows it.
    const Case cases[] = {
        {"explode count beyond the data", "9A 00 00 00 00 00 00 00 00 00 00 00 00 40 40 00 00 00 00 00 03 00 00 00 01 01 01"},
        {"explode count near the int limit", "9A 00 00 00 00 00 00 00 00 00 00 00 00 40 40 00 00 7F FF FF FF 00 00 00"},
        {"content count beyond the data", "B4 00 7F FF 00 01 01 00 00"},
        {"content links beyond the data", "B4 00 00 00 00 05 00 00 00 01"},
        {"inventory count beyond the data", "AE 00 00 00 01 00 7F FF 00 01 01 00 00"},
        {"string longer than the message", "B6 00 09 68 65 6C 6C 6F"},
        {"entity data whose tag is no compound", "B8 00 01 02 00 03 01 00 00 05"},
        {"entity data with an unknown tag id", "B8 00 01 02 00 03 0E 00 00"},
        {"entity data without a tag", "B8 00 01 02 00 03"},
        {"mob data without its end byte", "88 00 00 00 09 00 00 00 0C 3F 80 00 00 40 00 00 00 40 40 00 00 40 E0 00 05"},
        {"mob data cut inside a value", "88 00 00 00 09 00 00 00 0C 3F 80 00 00 40 00 00 00 40 40 00 00 40 E0 41 05 7F"},
        {"mob data string longer than the data", "88 00 00 00 09 00 00 00 0C 3F 80 00 00 40 00 00 00 40 40 00 00 40 E0 "
                                                 "80 09 00 41 7F"},
        {"mob data with a type 7 header", "88 00 00 00 09 00 00 00 0C 3F 80 00 00 40 00 00 00 40 40 00 00 40 E0 E0 7F"},
    };
    for (const Case& c : cases) {
        // Starts as true, so a case that never gets as far as read fails the check instead of
        // passing by accident.
        bool readOk = true;
        received(parseHex(c.message), &readOk);
        EXPECT_FALSE(readOk) << c.name;
    }
}

TEST_F(PacketWire, TextsAreCutToTheirBoundsAtWholeCharacters) {
    EXPECT_EQ(ChatPacket(std::string(200, 'a'), 0).message, std::string(116, 'a'));
    EXPECT_EQ(ChatPacket("short", 0).message, "short");

    // A received chat line of 200 characters keeps its first 116, and a
    // name of 20 its first 16; two-byte characters are never split.
    BitStream chat;
    // Goes through the string writer directly, since the packet's constructor would already have
    // cut the text and the cut on reading would go untested.
    PacketUtil::writeString(std::string(200, 'b'), &chat);
    ChatPacket line;
    ASSERT_TRUE(line.read(&chat));
    EXPECT_EQ(line.message, std::string(116, 'b'));

    std::string accented;
    // One character of two bytes, so the text is 20 characters but 40 bytes long.
    for (int i = 0; i < 20; ++i) accented += "\xC3\xA9";
    BitStream name;
    PacketUtil::writeString(accented, &name);
    std::string got;
    ASSERT_TRUE(PacketUtil::readString(&name, got, PacketUtil::MAX_NAME_LENGTH));
    // The limit counts characters: 16 of them are 32 bytes. A limit in bytes would have kept only
    // 8.
    EXPECT_EQ(got, accented.substr(0, 32));
}

TEST_F(PacketWire, AStringAfterAOneBitFlagStartsOnTheNextByteAnIntegerDoesNot) {
    BitStream withString;
    // The flag 1 and the 16 length bits 0000000000000001 make 17 bits, seen as 80 00 and the top
    // bit of the next 80. Seven padding bits follow, then 41 for the letter.
    withString.writeBool(true);
    PacketUtil::writeString("A", &withString);
    // The length's 16 bits follow the flag directly; the text starts on a
    // whole byte.
    EXPECT_EQ(hex(bytesOf(withString)), "80 00 80 41");
    std::string text;
    bool flag = false;
    // The flag has to be read first, so that the reader skips the same seven bits of padding as
    // the writer put in.
    ASSERT_TRUE(withString.readBool(flag));
    ASSERT_TRUE(PacketUtil::readString(&withString, text, 16));
    EXPECT_EQ(text, "A");

    BitStream withInt;
    withInt.writeBool(true);
    // No padding here: 1 + 32 = 33 bits, so the last bit of the int is the top bit of a fifth
    // byte.
    withInt.writeInt32(1);
    EXPECT_EQ(hex(bytesOf(withInt)), "80 00 00 00 80");
}

TEST_F(PacketWire, WorldRuleBitsAreSetAndClearedByName) {
    AdventureSettingsPacket settings;
    struct Step {
        AdventureSettingsPacket::Flags flag;
        unsigned char on;
        unsigned int flags;
    };
    // The steps build on each other, since one object goes through all of them: 02, then 02 + 08 =
    // 0A, then 08 once the first is cleared, and so on. An on value of 7 counts as plain true and
    // sets only the named bit, and each step must leave the other bits alone.
    const Step steps[] = {{AdventureSettingsPacket::NoPvP, 1, 0x02},       {AdventureSettingsPacket::NoMvP, 7, 0x0A},
                          {AdventureSettingsPacket::NoPvP, 0, 0x08},       {AdventureSettingsPacket::WorldImmutable, 1, 0x09},
                          {AdventureSettingsPacket::ShowNameTags, 1, 0x29}, {AdventureSettingsPacket::NoMvP, 0, 0x21}};
    for (const Step& step : steps) {
        settings.set(step.flag, step.on);
        EXPECT_EQ(settings.flags, step.flags) << step.flag << " " << int(step.on);
    }
}

}  // namespace
