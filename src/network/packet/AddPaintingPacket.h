#pragma once

#include <cstddef>
#include <string>

#include "network/Packet.h"

class Painting;

// A painting appears: its id, the tile it hangs on, its direction and the
// name of its picture.
class AddPaintingPacket : public Packet {
public:
    static constexpr int ID = 153;
    // Longer than any picture's name.
    static constexpr size_t MAX_MOTIVE_LENGTH = 32;

    AddPaintingPacket() = default;
    explicit AddPaintingPacket(Painting* painting);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    int xTile = 0, yTile = 0, zTile = 0;
    int dir = 0;
    std::string motive;
};
