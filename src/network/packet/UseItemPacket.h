#pragma once

#include "network/Packet.h"
#include "world/item/ItemInstance.h"

class Entity;

// A player used its item, in the air (face 255, with the aim direction in
// x, y, z as 32768ths) or on a tile face with the click point on it.
class UseItemPacket : public Packet {
public:
    static constexpr int ID = 163;
    static constexpr int NO_FACE = 255;

    UseItemPacket() = default;
    UseItemPacket(int entityId, int x, int y, int z, int face, int itemId, int itemAux);
    UseItemPacket(Entity* entity, int x, int y, int z, int face, float clickX, float clickY, float clickZ,
                  ItemInstance* item);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int x = 0, y = 0, z = 0;
    int face = 0;
    float clickX = 0, clickY = 0, clickZ = 0;
    float posX = 0, posY = 0, posZ = 0;
    int entityId = 0;
    unsigned short itemId = 0;
    unsigned char itemAux = 0;
    // Rebuilt by read from the id and aux byte; not carried.
    ItemInstance item;
};
