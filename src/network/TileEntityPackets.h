#pragma once

#include <memory>

class Packet;
class TileEntity;

// The packet that shows a tile entity to a peer: a chest's pairing (never
// its contents) or a sign's text, as an EntityDataPacket at its position.
// Built here because the tile entities know nothing of packets.
class TileEntityPackets {
public:
    // Null for a tile entity a peer needs nothing of (or null).
    static std::unique_ptr<Packet> getUpdatePacket(TileEntity* tileEntity);
};
