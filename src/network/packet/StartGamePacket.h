#pragma once

#include "network/Packet.h"

// What a joining client needs to build its copy of the world: the seed and
// generator version, the game type, its player's entity id and position
// (y at the feet).
class StartGamePacket : public Packet {
public:
    static constexpr int ID = 135;

    StartGamePacket() = default;
    StartGamePacket(int seed, int generatorVersion, int gameType, int entityId, float x, float y, float z)
        : seed(seed), generatorVersion(generatorVersion), gameType(gameType), entityId(entityId), x(x), y(y), z(z) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int seed = 0;
    int generatorVersion = 0;
    int gameType = 0;
    int entityId = 0;
    float x = 0, y = 0, z = 0;
};
