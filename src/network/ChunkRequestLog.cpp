/*
 * Keeps a bitset per peer, in which take marks a chunk the first time it is asked for.
 */
#include "network/ChunkRequestLog.h"

bool ChunkRequestLog::take(const RakNet::RakNetGUID& peer, int x, int z) {
    if (x < 0 || z < 0 || x >= CHUNKS_PER_SIDE || z >= CHUNKS_PER_SIDE) return false;
    auto& chunks = served[peer];
    // Chunk 2, 3 has bit 35; the range check above keeps the highest at 255.
    const size_t index = static_cast<size_t>(x * CHUNKS_PER_SIDE + z);
    if (chunks.test(index)) return false;
    chunks.set(index);
    return true;
}

int ChunkRequestLog::countFor(const RakNet::RakNetGUID& peer) const {
    auto it = served.find(peer);
    return it == served.end() ? 0 : static_cast<int>(it->second.count());
}
