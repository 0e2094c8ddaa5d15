/*
 * Turns a packet id into a new, empty packet of the matching kind. The rows pair each id with a
 * function that creates its packet, and a second table, filled once at program start, points from
 * id to row. createPacket checks the range, looks the row up by position and calls its function,
 * so the cost is the same for every id. A new kind needs a row here, and an id within the bounds
 * set in the header.
 */
#include "network/CubeshirePackets.h"

#include <array>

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

namespace {

// Gives packet kinds with different types one common function signature, so that their addresses
// can sit in the same table. It works for kinds that derive from Packet and can be built without
// arguments. ReadyPacket and MoveEntityPacket are given a constructor argument, so their rows use
// small lambdas instead; these capture nothing and therefore convert to the same plain function
// pointer.
template <typename T>
std::unique_ptr<Packet> make() {
    return std::make_unique<T>();
}

// Holds a function and not a finished packet, because each received message needs an object of its
// own to read into.
struct Row {
    int id;
    std::unique_ptr<Packet> (*create)();
};

// Every kind once, in id order. A received 132 starts as "not ready" and a
// received 144 carries no rotation.
const Row rows[] = {
    {LoginPacket::ID, make<LoginPacket>},
    {LoginStatusPacket::ID, make<LoginStatusPacket>},
    {ReadyPacket::ID, [] { return std::unique_ptr<Packet>(new ReadyPacket(ReadyPacket::READY_UNDEFINED)); }},
    {MessagePacket::ID, make<MessagePacket>},
    {SetTimePacket::ID, make<SetTimePacket>},
    {StartGamePacket::ID, make<StartGamePacket>},
    {AddMobPacket::ID, make<AddMobPacket>},
    {AddPlayerPacket::ID, make<AddPlayerPacket>},
    {RemovePlayerPacket::ID, make<RemovePlayerPacket>},
    {AddEntityPacket::ID, make<AddEntityPacket>},
    {RemoveEntityPacket::ID, make<RemoveEntityPacket>},
    {AddItemEntityPacket::ID, make<AddItemEntityPacket>},
    {TakeItemEntityPacket::ID, make<TakeItemEntityPacket>},
    {MoveEntityPacket::ID, [] { return std::unique_ptr<Packet>(new MoveEntityPacket(false)); }},
    {MoveEntityPacket_PosRot::ID, make<MoveEntityPacket_PosRot>},
    {RotateHeadPacket::ID, make<RotateHeadPacket>},
    {MovePlayerPacket::ID, make<MovePlayerPacket>},
    {PlaceBlockPacket::ID, make<PlaceBlockPacket>},
    {RemoveBlockPacket::ID, make<RemoveBlockPacket>},
    {UpdateBlockPacket::ID, make<UpdateBlockPacket>},
    {AddPaintingPacket::ID, make<AddPaintingPacket>},
    {ExplodePacket::ID, make<ExplodePacket>},
    {LevelEventPacket::ID, make<LevelEventPacket>},
    {TileEventPacket::ID, make<TileEventPacket>},
    {EntityEventPacket::ID, make<EntityEventPacket>},
    {RequestChunkPacket::ID, make<RequestChunkPacket>},
    {ChunkDataPacket::ID, make<ChunkDataPacket>},
    {PlayerEquipmentPacket::ID, make<PlayerEquipmentPacket>},
    {PlayerArmorEquipmentPacket::ID, make<PlayerArmorEquipmentPacket>},
    {InteractPacket::ID, make<InteractPacket>},
    {UseItemPacket::ID, make<UseItemPacket>},
    {PlayerActionPacket::ID, make<PlayerActionPacket>},
    {HurtArmorPacket::ID, make<HurtArmorPacket>},
    {SetEntityDataPacket::ID, make<SetEntityDataPacket>},
    {SetEntityMotionPacket::ID, make<SetEntityMotionPacket>},
    {SetEntityLinkPacket::ID, make<SetEntityLinkPacket>},
    {SetHealthPacket::ID, make<SetHealthPacket>},
    {SetSpawnPositionPacket::ID, make<SetSpawnPositionPacket>},
    {AnimatePacket::ID, make<AnimatePacket>},
    {RespawnPacket::ID, make<RespawnPacket>},
    {SendInventoryPacket::ID, make<SendInventoryPacket>},
    {DropItemPacket::ID, make<DropItemPacket>},
    {ContainerOpenPacket::ID, make<ContainerOpenPacket>},
    {ContainerClosePacket::ID, make<ContainerClosePacket>},
    {ContainerSetSlotPacket::ID, make<ContainerSetSlotPacket>},
    {ContainerSetDataPacket::ID, make<ContainerSetDataPacket>},
    {ContainerSetContentPacket::ID, make<ContainerSetContentPacket>},
    {ContainerAckPacket::ID, make<ContainerAckPacket>},
    {ChatPacket::ID, make<ChatPacket>},
    {AdventureSettingsPacket::ID, make<AdventureSettingsPacket>},
    {EntityDataPacket::ID, make<EntityDataPacket>},
    {PlayerInputPacket::ID, make<PlayerInputPacket>},
};

// The rows indexed by id - FIRST_ID; null where no kind is assigned.
const std::array<const Row*, CubeshirePackets::LAST_ID - CubeshirePackets::FIRST_ID + 1> byId = [] {
    // The empty braces set every entry to null first, so an id without a row stays null. The size
    // counts both ends: 185 - 130 + 1 gives 56 entries.
    std::array<const Row*, CubeshirePackets::LAST_ID - CubeshirePackets::FIRST_ID + 1> table{};
    // Id 130 lands at index 0, 132 at index 2 and 185 at index 55, while index 9, for the
    // unassigned 139, is left null. The index is not checked here, so a row's id must lie between
    // FIRST_ID and LAST_ID. If two rows shared an id, the later one would win. The stored
    // addresses stay good because rows lives as long as the program.
    for (const Row& row : rows) table[static_cast<size_t>(row.id - CubeshirePackets::FIRST_ID)] = &row;
    return table;
}();

}  // namespace

std::unique_ptr<Packet> CubeshirePackets::createPacket(int id) {
    // Comes before the subtraction and the cast: an id of 129 would give -1, which as a size_t is
    // a huge index.
    if (id < FIRST_ID || id > LAST_ID) return nullptr;
    const Row* row = byId[static_cast<size_t>(id - FIRST_ID)];
    // Each call makes a new packet that the caller owns. An id inside the range can still have no
    // row, as with 139, and gives null just like one outside it.
    return row != nullptr ? row->create() : nullptr;
}
