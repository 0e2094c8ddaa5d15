/*
 * Builds the table that pairs packets, set up as a sender would, with the exact bytes they must
 * write. Two helpers make the factories: one hands constructor arguments to the packet type, the
 * other default-constructs it and lets a lambda set its fields. Nothing is serialized here; a test
 * calls a row's factory, writes the packet and compares the hex text, or turns that text back into
 * bytes and reads it. The text is upper-case hex pairs with single spaces, starting with the
 * packet id, and is compared as a string, so spacing and case count as much as the values.
 */
#include "PacketRows.h"

#include "network/packet/AddEntityPacket.h"
#include "network/packet/AddItemEntityPacket.h"
#include "network/packet/AddMobPacket.h"
#include "network/packet/AddPaintingPacket.h"
#include "network/packet/AddPlayerPacket.h"
#include "network/packet/AdventureSettingsPacket.h"
#include "network/packet/AnimatePacket.h"
#include "network/packet/ChatPacket.h"
#include "network/packet/ChunkDataPacket.h"
#include "network/packet/ContainerAckPacket.h"
#include "network/packet/ContainerClosePacket.h"
#include "network/packet/ContainerOpenPacket.h"
#include "network/packet/ContainerSetContentPacket.h"
#include "network/packet/ContainerSetDataPacket.h"
#include "network/packet/ContainerSetSlotPacket.h"
#include "network/packet/DropItemPacket.h"
#include "network/packet/EntityDataPacket.h"
#include "network/packet/EntityEventPacket.h"
#include "network/packet/ExplodePacket.h"
#include "network/packet/HurtArmorPacket.h"
#include "network/packet/InteractPacket.h"
#include "network/packet/LevelEventPacket.h"
#include "network/packet/LoginPacket.h"
#include "network/packet/LoginStatusPacket.h"
#include "network/packet/MessagePacket.h"
#include "network/packet/MoveEntityPacket.h"
#include "network/packet/MoveEntityPacket_PosRot.h"
#include "network/packet/MovePlayerPacket.h"
#include "network/packet/PlaceBlockPacket.h"
#include "network/packet/PlayerActionPacket.h"
#include "network/packet/PlayerArmorEquipmentPacket.h"
#include "network/packet/PlayerEquipmentPacket.h"
#include "network/packet/PlayerInputPacket.h"
#include "network/packet/ReadyPacket.h"
#include "network/packet/RemoveBlockPacket.h"
#include "network/packet/RemoveEntityPacket.h"
#include "network/packet/RemovePlayerPacket.h"
#include "network/packet/RequestChunkPacket.h"
#include "network/packet/RespawnPacket.h"
#include "network/packet/RotateHeadPacket.h"
#include "network/packet/SendInventoryPacket.h"
#include "network/packet/SetEntityDataPacket.h"
#include "network/packet/SetEntityLinkPacket.h"
#include "network/packet/SetEntityMotionPacket.h"
#include "network/packet/SetHealthPacket.h"
#include "network/packet/SetSpawnPositionPacket.h"
#include "network/packet/SetTimePacket.h"
#include "network/packet/StartGamePacket.h"
#include "network/packet/TakeItemEntityPacket.h"
#include "network/packet/TileEventPacket.h"
#include "network/packet/UpdateBlockPacket.h"
#include "network/packet/UseItemPacket.h"
#include "world/item/ItemInstance.h"

namespace {

// Takes the arguments by value and the lambda copies them again, so a row keeps its own values
// after the table is built and can make many packets. Inside the lambda the captured copies are
// const, so T's constructor must accept const arguments. They must also have the exact types the
// constructor can take, which is why the rows cast to signed char, short and so on.
template <typename T, typename... Args>
std::function<std::unique_ptr<Packet>()> built(Args... args) {
    return [=] { return std::unique_ptr<Packet>(new T(args...)); };
}

// A packet whose fields the row sets directly.
template <typename T>
std::function<std::unique_ptr<Packet>()> filled(std::function<void(T&)> fill) {
    // The fill function is copied into the factory, and each call starts from a fresh
    // default-constructed packet. A field the row doesn't set therefore goes out with the value
    // T's default constructor gives it, and the expected bytes depend on that default too.
    return [=] {
        auto packet = std::make_unique<T>();
        fill(*packet);
        return std::unique_ptr<Packet>(std::move(packet));
    };
}

}  // namespace

const std::vector<PacketRow>& packetRows() {
    // Built once, on the first call, and the returned reference stays valid for the rest of the
    // program. Stacks passed to built() are created at that moment, while those inside a filled()
    // lambda are created each time the row makes its packet, so the registries must be ready for
    // both. A row's last number is its shortest read: set time has 4 because the int alone is
    // enough, and the one-bit flag after it may be missing.
    static const std::vector<PacketRow> rows = {
        {"login", built<LoginPacket>(std::string("Alex"), 7, std::string("")),
         "82 00 04 41 6C 65 78 00 00 00 0E 00 00 00 0E 00 00 00 07 00 00"},
        {"login status", built<LoginStatusPacket>(2), "83 00 00 00 02"},
        {"ready", built<ReadyPacket>(static_cast<signed char>(1)), "84 01"},
        {"message: speaker first on the wire", built<MessagePacket>(std::string("hi"), std::string("Bo")),
         "85 00 02 42 6F 00 02 68 69"},
        {"set time with its one-bit flag", built<SetTimePacket>(1000, true), "86 00 00 03 E8 80", 4},
        {"set time, day cycle stopped", built<SetTimePacket>(-1, false), "86 FF FF FF FF 00", 4},
        {"start game", built<StartGamePacket>(123, 2, 1, 5, 1.5f, 64.0f, -2.0f),
         "87 00 00 00 7B 00 00 00 02 00 00 00 01 00 00 00 05 3F C0 00 00 42 80 00 00 C0 00 00 00"},
        {"add mob", filled<AddMobPacket>([](AddMobPacket& p) {
             p.entityId = 9;
             p.type = 12;
             p.x = 1.0f, p.y = 2.0f, p.z = 3.0f;
             p.yaw = 90.0f;
             // Rotations go out as one byte each in 256ths of a turn, yaw first: 90 * 256 / 360 =
             // 64 = 40, and -45 gives -32 = E0. The closing 7F ends the mob's data list, which has
             // no entries here.
             p.pitch = -45.0f;
         }),
         "88 00 00 00 09 00 00 00 0C 3F 80 00 00 40 00 00 00 40 40 00 00 40 E0 7F"},
        {"add player holding nothing", filled<AddPlayerPacket>([](AddPlayerPacket& p) {
             // The eight distinct bytes of the id show its byte order: it is written highest byte
             // first, ahead of the name and the entity id.
             p.owner = RakNet::RakNetGUID(0x0102030405060708ull);
             p.name = "Steve";
             p.entityId = 3;
             p.x = 0.5f, p.y = 64.0f, p.z = -0.5f;
             // A half turn is 180 * 256 / 360 = 128, which doesn't fit a signed byte and wraps to
             // -128, written as 80. Pitch stays at its default and gives 00. The four zero bytes
             // before the final 7F belong to the item, which the row leaves unset.
             p.yaw = 180.0f;
         }),
         "89 01 02 03 04 05 06 07 08 00 05 53 74 65 76 65 00 00 00 03 3F 00 00 00 42 80 00 00 BF 00 00 00 80 00 "
         "00 00 00 00 7F"},
        {"remove player", built<RemovePlayerPacket>(7, RakNet::RakNetGUID(10)),
         "8A 00 00 00 07 00 00 00 00 00 00 00 0A"},
        {"add entity without motion (22 bytes)", filled<AddEntityPacket>([](AddEntityPacket& p) {
             p.entityId = 4;
             p.type = 80;
             p.x = 1.0f, p.y = 2.0f, p.z = 3.0f;
             // Set on purpose although it must not show in the bytes: with data left at 0 the
             // message ends after the data int, 1 + 4 + 1 + 12 + 4 = 22 bytes.
             p.motionX = 2.0f;
         }),
         "8C 00 00 00 04 50 3F 80 00 00 40 00 00 00 40 40 00 00 00 00 00 00"},
        {"add entity with motion (28 bytes)", filled<AddEntityPacket>([](AddEntityPacket& p) {
             p.entityId = 4;
             p.type = 80;
             p.x = 1.0f, p.y = 2.0f, p.z = 3.0f;
             // A nonzero data value is what makes the three motion shorts follow, adding 6 bytes
             // to the 22 of the row above.
             p.data = 1;
             // Motion is clamped to 3.9 and scaled by 8000: 5.0 becomes 31200 = 79 E0, -3.9
             // becomes -31200 = 86 20, and 0.1 becomes 800 = 03 20.
             p.motionX = 5.0f, p.motionY = -3.9f, p.motionZ = 0.1f;
         }),
         "8C 00 00 00 04 50 3F 80 00 00 40 00 00 00 40 40 00 00 00 00 00 01 79 E0 86 20 03 20"},
        {"remove entity", built<RemoveEntityPacket>(300), "8D 00 00 01 2C"},
        {"add item entity", filled<AddItemEntityPacket>([](AddItemEntityPacket& p) {
             p.entityId = 2;
             p.itemId = 1;
             p.itemCount = 3;
             p.x = 1.0f, p.y = 2.0f, p.z = 3.0f;
             // These are raw signed bytes, not scaled floats: 64, -128 and 1 go out as 40 80 01
             // after the position. The stack comes before the position as id, count and aux: 00
             // 01, 03, 00 00.
             p.motionX = 64, p.motionY = -128, p.motionZ = 1;
         }),
         "8E 00 00 00 02 00 01 03 00 00 3F 80 00 00 40 00 00 00 40 40 00 00 40 80 01"},
        {"take item entity: item first on the wire", built<TakeItemEntityPacket>(5, 6),
         "8F 00 00 00 06 00 00 00 05"},
        {"move entity carries nothing", built<MoveEntityPacket>(false), "90", 0},
        {"move entity pos-rot", filled<MoveEntityPacket_PosRot>([](MoveEntityPacket_PosRot& p) {
             p.entityId = 1;
             p.x = 1.0f, p.y = 2.0f, p.z = 3.0f;
             // Here the angles travel as full floats, 42 B4 00 00 for 90 and C1 20 00 00 for -10,
             // unlike the one-byte angles of the mob and player rows.
             p.yaw = 90.0f;
             p.pitch = -10.0f;
         }),
         "93 00 00 00 01 3F 80 00 00 40 00 00 00 40 40 00 00 42 B4 00 00 C1 20 00 00"},
        {"rotate head", filled<RotateHeadPacket>([](RotateHeadPacket& p) {
             p.entityId = 1;
             // Already a wire angle, so it is written without conversion: -3 is FD.
             p.headYaw = -3;
         }),
         "94 00 00 00 01 FD"},
        {"move player: yaw before pitch", built<MovePlayerPacket>(1, 1.0f, 2.0f, 3.0f, 10.0f, 20.0f, 30.0f),
         "95 00 00 00 01 3F 80 00 00 40 00 00 00 40 40 00 00 41 A0 00 00 41 20 00 00 41 F0 00 00"},
        {"place block", filled<PlaceBlockPacket>([](PlaceBlockPacket& p) {
             p.x = 1, p.y = 2, p.z = 3;
             // Each field has a different value, so swapping two of them in the writer would
             // change the bytes. The three coordinates are ints, while these four take one byte
             // each, the last one included.
             p.tile = 4, p.data = 5, p.face = 6, p.unused = 7;
         }),
         "96 00 00 00 01 00 00 00 02 00 00 00 03 04 05 06 07"},
        {"remove block: z before y", built<RemoveBlockPacket>(9, 10, 70, -3),
         "97 00 00 00 09 00 00 00 0A FF FF FF FD 46"},
        {"update block", built<UpdateBlockPacket>(10, 70, 300, 35, 14), "98 00 00 00 0A 00 00 01 2C 46 23 0E"},
        {"add painting", filled<AddPaintingPacket>([](AddPaintingPacket& p) {
             p.entityId = 8;
             p.xTile = 1, p.yTile = 2, p.zTile = 3;
             p.dir = 2;
             // Text is written as a two-byte length followed by its characters, so the five
             // letters follow 00 05.
             p.motive = "Kebab";
         }),
         "99 00 00 00 08 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 02 00 05 4B 65 62 61 62"},
        {"explode: offsets from the truncated centre", filled<ExplodePacket>([](ExplodePacket& p) {
             // The centre goes out as exact floats, but tile offsets count from its truncated form
             // (100, 64, 30). The tile (99, 63, 31) is therefore -1, -1, 1 = FF FF 01. Rounding
             // would make the centre x 101 and turn the first tile's 00 into FF.
             p.x = 100.7f, p.y = 64.2f, p.z = 30.9f, p.r = 3.0f;
             p.toBlow = {TilePos(100, 64, 30), TilePos(99, 63, 31)};
         }),
         "9A 42 C9 66 66 42 80 66 66 41 F7 33 33 40 40 00 00 00 00 00 02 00 00 00 FF FF 01"},
        {"level event", built<LevelEventPacket>(short(2001), short(1), short(2), short(-3), 0x10203),
         "9B 07 D1 00 01 00 02 FF FD 00 01 02 03"},
        {"tile event", built<TileEventPacket>(1, 2, 3, 4, 5),
         "9C 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05"},
        {"entity event", built<EntityEventPacket>(300, static_cast<unsigned char>(9)), "9D 00 00 01 2C 09"},
        {"request chunk", built<RequestChunkPacket>(3, 5), "9E 00 00 00 03 00 00 00 05"},
        {"chunk data: the payload runs to the end", filled<ChunkDataPacket>([](ChunkDataPacket& p) {
             p.x = 1, p.z = 2;
             // The payload has no length in front of it, so a reader can't tell a short one from a
             // complete one. That is why the row's shortest read is 8, the two coordinate ints
             // alone.
             p.payload.writeUInt8(0x01);
             p.payload.writeUInt8(0x02);
         }),
         "9F 00 00 00 01 00 00 00 02 01 02", 8},
        {"player equipment", built<PlayerEquipmentPacket>(5, static_cast<unsigned short>(256),
                                                          static_cast<unsigned short>(3), static_cast<signed char>(9)),
         "A0 00 00 00 05 01 00 00 03 09"},
        {"player armour equipment", filled<PlayerArmorEquipmentPacket>([](PlayerArmorEquipmentPacket& p) {
             p.entityId = 5;
             // Only the first slot is set, 54 = 36; the other three keep their default and are
             // written as FF.
             p.armor[0] = 54;
         }),
         "A1 00 00 00 05 36 FF FF FF"},
        {"interact: action first", built<InteractPacket>(1, 2, 2), "A2 02 00 00 00 01 00 00 00 02"},
        {"use item in the air", built<UseItemPacket>(7, 0, -32768, 0, 255, 35, 14),
         "A3 00 00 00 00 FF FF 80 00 00 00 00 00 00 00 00 FF 00 23 0E 00 00 00 07 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"player action: action first", built<PlayerActionPacket>(7, 1, 2, 3, 4, 5),
         "A4 00 00 00 05 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 07"},
        {"hurt armour", built<HurtArmorPacket>(static_cast<signed char>(-2)), "A6 FE"},
        {"set entity data without items",
         built<SetEntityDataPacket>(4, static_cast<signed char>(0), SynchedEntityData::DataList{}), "A7 00 00 00 04 7F"},
        {"set entity motion, held within 3.9", filled<SetEntityMotionPacket>([](SetEntityMotionPacket& p) {
             p.entityId = 1;
             // Two values lie outside the limit and are held at 31200 = 79 E0 and -31200 = 86 20;
             // the third is inside it, 0.25 * 8000 = 2000 = 07 D0.
             p.xd = 5.0f, p.yd = -5.0f, p.zd = 0.25f;
         }),
         "A8 00 00 00 01 79 E0 86 20 07 D0"},
        {"set entity link: type last", built<SetEntityLinkPacket>(0, 3, 4), "A9 00 00 00 03 00 00 00 04 00 00 00 00"},
        {"set health keeps the low byte", built<SetHealthPacket>(300), "AA 2C"},
        {"set spawn position", filled<SetSpawnPositionPacket>([](SetSpawnPositionPacket& p) {
             // Listed in wire order: x and z as ints, then y last in a single byte, 64 = 40.
             p.x = 1, p.z = 2, p.y = 64;
         }),
         "AB 00 00 00 01 00 00 00 02 40"},
        {"animate: action first", built<AnimatePacket>(5, 1), "AC 01 00 00 00 05"},
        {"respawn: id first", filled<RespawnPacket>([](RespawnPacket& p) {
             p.x = 1.0f, p.y = 2.0f, p.z = 3.0f;
             // Set last here but written first, ahead of the three position floats.
             p.entityId = 5;
         }),
         "AD 00 00 00 05 3F 80 00 00 40 00 00 00 40 40 00 00"},
        {"send inventory: numItems + 4 stacks", filled<SendInventoryPacket>([](SendInventoryPacket& p) {
             p.entityId = 1;
             // The message holds numItems + 4 stacks, so -3, written as FF FD, stands for exactly
             // one. The value and the length of the items list must agree, or the reader looks for
             // a different number of stacks than were written.
             p.numItems = -3;
             p.items = {ItemInstance(1, 2, 0)};
         }),
         "AE 00 00 00 01 00 FF FD 00 01 02 00 00"},
        {"drop item", built<DropItemPacket>(1, static_cast<unsigned char>(0), ItemInstance(1, 64, 0)),
         "AF 00 00 00 01 00 00 01 40 00 00"},
        {"container open", built<ContainerOpenPacket>(static_cast<unsigned char>(1), static_cast<unsigned char>(0),
                                                      static_cast<unsigned char>(27), 10, 64, 20),
         "B0 01 00 1B 00 00 00 0A 00 00 00 40 00 00 00 14"},
        {"container close", built<ContainerClosePacket>(static_cast<unsigned char>(3)), "B1 03"},
        {"container set slot", built<ContainerSetSlotPacket>(static_cast<signed char>(0), static_cast<signed char>(120),
                                                             short(2), ItemInstance(1, 1, 0)),
         "B2 78 00 02 00 01 01 00 00"},
        {"container set data: window first", built<ContainerSetDataPacket>(short(0), short(150),
                                                                           static_cast<unsigned char>(4)),
         "B3 04 00 00 00 96"},
        {"container set content with links", filled<ContainerSetContentPacket>([](ContainerSetContentPacket& p) {
             // Each list has its own two-byte count. Stacks take five bytes, and the empty one is
             // written as five zeros rather than left out, so positions in the list are kept.
             // Links are four-byte ints, 00 00 00 09 here.
             p.items = {ItemInstance(1, 5, 0), ItemInstance()};
             p.links = {9};
         }),
         "B4 00 00 02 00 01 05 00 00 00 00 00 00 00 00 01 00 00 00 09"},
        {"container ack", filled<ContainerAckPacket>([](ContainerAckPacket& p) {
             // The accepted flag is a single bit. It lands in the top bit of the last byte and the
             // rest is zero padding, so true shows as 80 rather than 01.
             p.windowId = 1, p.uid = 2, p.accepted = true;
         }),
         "B5 01 00 02 80"},
        {"chat", built<ChatPacket>(std::string("hello"), static_cast<unsigned char>(0)), "B6 00 05 68 65 6C 6C 6F"},
        {"adventure settings", filled<AdventureSettingsPacket>([](AdventureSettingsPacket& p) { p.flags = 0x11; }),
         "B7 00 00 00 11"},
        {"entity data: short x, byte y, short z, then the tag", filled<EntityDataPacket>([](EntityDataPacket& p) {
             // Values chosen to show the widths: 300 needs the short 01 2C, 200 fits the single
             // byte C8 only as unsigned, and -1 fills both bytes of z with FF. The tag starts at
             // 0A.
             p.x = 300, p.y = 200, p.z = -1;
         }),
         "B8 01 2C C8 FF FF 0A 00 00 00"},
        {"player input: strafe first, then two bits", built<PlayerInputPacket>(1.0f, 0.0f, true, false),
         "B9 00 00 00 00 3F 80 00 00 80", 8},
    };
    // Callers share this one table and get it as const, so a test can't change the rows for the
    // next one.
    return rows;
}
