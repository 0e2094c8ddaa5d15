#pragma once

#include <bitset>
#include <map>

#include "util/RakNetGUID.h"

// Which chunks of the 16 x 16 world each peer has been sent, so a peer gets
// each chunk once and nothing outside the world.
class ChunkRequestLog {
public:
    static constexpr int CHUNKS_PER_SIDE = 16;

    // True when the chunk lies in the world and this peer has not had it
    // yet; it then counts as sent.
    bool take(const RakNet::RakNetGUID& peer, int x, int z);
    // Forgets the peer (it left).
    void forget(const RakNet::RakNetGUID& peer) { served.erase(peer); }
    int countFor(const RakNet::RakNetGUID& peer) const;

private:
    std::map<RakNet::RakNetGUID, std::bitset<CHUNKS_PER_SIDE * CHUNKS_PER_SIDE>> served;
};
