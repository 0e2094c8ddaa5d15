#pragma once

#include <vector>

class Level;
class LevelChunk;

// Where a world keeps its chunks between runs. The base keeps nothing: loads
// answer null (the chunk is generated) and saves write nothing.
class ChunkStorage {
public:
    virtual ~ChunkStorage() = default;

    // A new chunk read from the world file, owned by the caller, or null when
    // the file has no record of it.
    virtual LevelChunk* load(Level* level, int x, int z);
    virtual void save(Level* level, LevelChunk* chunk);
    virtual void saveEntities(Level* level, LevelChunk* chunk);
    // Saves each chunk in order.
    virtual void saveAll(Level* level, std::vector<LevelChunk*>& chunks);
    // A hint that the chunk is not expected to change before the next save:
    // a storage may write its record now, as long as what the save leaves
    // is the chunk as it stands then. Nothing by default.
    virtual void writeAhead(Level* /*level*/, LevelChunk* /*chunk*/) {}
    // Periodic saving of changed chunks, once per chunk-cache tick.
    virtual void tick();
    // Writes whatever is still waiting; called before the chunks are freed.
    virtual void flush();
};
