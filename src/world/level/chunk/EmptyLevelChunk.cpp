/*
 * Answers chunk calls with fixed values and drops what is written, so one object can stand for
 * many places. Reads give bedrock, data 0 and light 7, and most changes are empty bodies. The box
 * calls still count bytes, which keeps a transfer across several chunks in step.
 */
#include "world/level/chunk/EmptyLevelChunk.h"

#include <cstring>

#include "world/tile/Tile.h"

namespace {

// Falls back to id 0 while the bedrock tile does not exist.
int bedrockId() { return Tile::invisible_bedrock != nullptr ? Tile::invisible_bedrock->id : 0; }

} // namespace

// The null block array means no tile may be read through the base class. dontSave makes the
// inherited shouldSave answer false.
EmptyLevelChunk::EmptyLevelChunk(Level* lvl) : LevelChunk(lvl, nullptr, 0, 0) { dontSave = true; }

int EmptyLevelChunk::getHeightmap(int, int) { return 0; }
void EmptyLevelChunk::recalcHeightmap() {}
void EmptyLevelChunk::recalcHeightmapOnly() {}
int EmptyLevelChunk::getBrightness(const LightLayer&, int, int, int) { return 7; }
void EmptyLevelChunk::setBrightness(const LightLayer&, int, int, int, int) {}
int EmptyLevelChunk::getRawBrightness(int, int, int, int) { return 7; }
void EmptyLevelChunk::addEntity(Entity*) {}
void EmptyLevelChunk::removeEntity(Entity*) {}
void EmptyLevelChunk::removeEntity(Entity*, int) {}
bool EmptyLevelChunk::isSkyLit(int, int, int) { return false; }
void EmptyLevelChunk::lightLava() {}
void EmptyLevelChunk::recalcBlockLights() {}
void EmptyLevelChunk::skyBrightnessChanged() {}
void EmptyLevelChunk::load() {}
void EmptyLevelChunk::unload() {}
void EmptyLevelChunk::markUnsaved() {}
void EmptyLevelChunk::getEntities(Entity*, const AABB&, std::vector<Entity*>&) {}
int EmptyLevelChunk::getTile(int, int, int) { return bedrockId(); }
// A write outside the world reports a change, so the caller's notifications
// run as for any other write.
bool EmptyLevelChunk::setTile(int, int, int, int) { return true; }
bool EmptyLevelChunk::setTileAndData(int, int, int, int, int) { return true; }
int EmptyLevelChunk::getData(int, int, int) { return 0; }
bool EmptyLevelChunk::setData(int, int, int, int) { return false; }
void EmptyLevelChunk::setBlocks(uint8_t*, int) {}
bool EmptyLevelChunk::isEmpty() { return true; }

// Counts one byte a tile plus half a byte each for data, block light and sky light. A 16 x 16 x 16
// box has 4096 tiles, so 4096 + 2048 * 3 = 10240 bytes.
int EmptyLevelChunk::boxByteCount(int x0, int y0, int z0, int x1, int y1, int z1) {
    if (x0 >= x1) return 0;
    const int n = (x1 - x0) * (y1 - y0) * (z1 - z0);
    return n + (n / 2) * 3;
}

int EmptyLevelChunk::getBlocksAndData(uint8_t* buf, int x0, int y0, int z0, int x1, int y1,
                                      int z1, int pos) {
    const int count = boxByteCount(x0, y0, z0, x1, y1, z1);
    std::memset(buf + pos, bedrockId(), (size_t)count);
    // Answer the position after the box, as a real chunk does, so callers
    // that chain several chunks keep their place.
    return pos + count;
}

int EmptyLevelChunk::setBlocksAndData(uint8_t*, int x0, int y0, int z0, int x1, int y1, int z1,
                                      int pos) {
    return pos + boxByteCount(x0, y0, z0, x1, y1, z1);
}
