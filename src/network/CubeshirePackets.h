#pragma once

#include <memory>

class Packet;

// The table of packet ids: one row per kind, 130 to 185.
class CubeshirePackets {
public:
    static constexpr int FIRST_ID = 130;
    static constexpr int LAST_ID = 185;

    // An empty packet of the kind with that id, ready for `read`; null for
    // an id that names no kind (below 130, above 185, 139, 145, 146, 165).
    static std::unique_ptr<Packet> createPacket(int id);
};
