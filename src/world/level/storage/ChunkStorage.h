#pragma once

#include <vector>

class Level;
class LevelChunk;

// Where a world keeps its chunks between runs.
class ChunkStorage {
public:
    virtual ~ChunkStorage() = default;

    // A new chunk read from the world file, owned by the caller, or null when
    // the file has no record of it. A chunk returned here is decorated and
    // marked as coming from storage, with its height map recalculated.
    virtual LevelChunk* load(Level* level, int x, int z) = 0;
    virtual void saveAll(Level* level, std::vector<LevelChunk*>& chunks) = 0;
    // Periodic saving of changed chunks.
    virtual void tick() {}
};
