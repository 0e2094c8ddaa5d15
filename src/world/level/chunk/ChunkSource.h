#pragma once

#include <string>
#include <vector>

#include "math/ChunkPos.h"
#include "world/level/biome/Biome.h"

class LevelChunk;
class MobCategory;

// Where a level gets its chunks from, in chunk coordinates. The chunk cache
// is the one over storage and generator; generators are chunk sources too
// and hand every chunk they make to their caller.
class ChunkSource {
public:
    virtual ~ChunkSource() = default;

    virtual bool hasChunk(int x, int z) = 0;
    // Never null.
    virtual LevelChunk* getChunk(int x, int z) = 0;
    virtual LevelChunk* create(int x, int z) = 0;
    // Decorates chunk (x, z), reading and writing through `source`.
    virtual void postProcess(ChunkSource* source, int x, int z) = 0;
    // Periodic work; true while more work is pending.
    virtual bool tick() = 0;
    virtual bool shouldSave() = 0;
    virtual void saveAll(bool /*onlyUnsaved*/) {}
    virtual std::vector<Biome::MobSpawnerData> getMobsAt(const MobCategory& category, int x, int y,
                                                         int z) = 0;
    virtual std::string gatherStats() = 0;
    // A hint that these chunks are wanted soon: a source may make what does
    // not depend on other chunks ahead, on up to `threads` threads, without
    // changing what the chunks become. Nothing by default.
    virtual void shapeAhead(const std::vector<ChunkPos>& /*chunks*/, unsigned /*threads*/) {}
    // A hint that chunk (x, z) is not expected to change before the next
    // save: a source with storage may write it ahead (the save still leaves
    // the chunk as it stands then). Nothing by default.
    virtual void writeAhead(int /*x*/, int /*z*/) {}
    // A new world made column by column (x outer, z inner) changes, as a
    // rule, no chunk this many places behind the one being made: decoration
    // reaches one chunk on and its light 15 tiles further.
    static constexpr int WRITE_AHEAD_LAG = 40;
};
