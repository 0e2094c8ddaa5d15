#pragma once

#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "math/Random.h"
#include "math/TilePos.h"
#include "world/level/chunk/DataLayer.h"
#include "world/level/chunk/LazyDataLayer.h"

class AABB;
class Entity;
class Level;
class LightLayer;
class TileEntity;

// One 16 x 16 column of the world, 128 tiles high: ids, data, sky and block
// light of every cell, the height map, the map of changed sections, the
// entities standing in it and its tile entities. Coordinates are
// chunk-local and trusted; the level checks them.
class LevelChunk {
public:
    static constexpr int CELLS = 16 * 16 * 128;
    static constexpr int SECTIONS = 8;

    // Owns a fresh zeroed block array.
    LevelChunk(Level* level, int x, int z);
    // Runs over the caller's block array without owning it; the chunk cache
    // frees it with deleteBlockData().
    LevelChunk(Level* level, uint8_t* blocks, int x, int z);
    LevelChunk(const LevelChunk&) = delete;
    LevelChunk& operator=(const LevelChunk&) = delete;
    virtual ~LevelChunk();

    static int cellIndex(int x, int y, int z) { return x << 11 | z << 7 | y; }

    virtual bool isAt(int x, int z);
    virtual int getHeightmap(int x, int z);
    virtual void recalcHeightmap();
    // The two halves of recalcHeightmap: the heights and the sky light down
    // from the top, which read only this chunk's tiles (so they may run away
    // from the level), then the light of every column's gaps to its
    // neighbours, which the level queues.
    void recalcHeightsAndSky();
    void lightAllGaps();
    virtual void recalcHeightmapOnly();
    virtual int getBrightness(const LightLayer& layer, int x, int y, int z);
    virtual void setBrightness(const LightLayer& layer, int x, int y, int z, int v);
    virtual int getRawBrightness(int x, int y, int z, int skyDarken);
    virtual void addEntity(Entity* e);
    virtual void removeEntity(Entity* e);
    virtual void removeEntity(Entity* e, int section);
    virtual void getEntitiesOfClass(int baseType, const AABB& box, std::vector<Entity*>& out);
    virtual void getEntitiesOfType(int typeId, const AABB& box, std::vector<Entity*>& out);
    virtual bool isSkyLit(int x, int y, int z);
    virtual void lightLava();
    virtual void recalcBlockLights();
    virtual void skyBrightnessChanged();
    virtual void load();
    virtual void unload();
    virtual bool shouldSave(bool force);
    virtual void markUnsaved();
    virtual int countEntities();
    virtual void getEntities(Entity* except, const AABB& box, std::vector<Entity*>& out);
    virtual int getTile(int x, int y, int z);
    virtual bool setTile(int x, int y, int z, int id);
    virtual bool setTileAndData(int x, int y, int z, int id, int data);
    virtual int getData(int x, int y, int z);
    virtual bool setData(int x, int y, int z, int data);
    // Puts tile `id` with data 0 into the cells of column (x, z) at the
    // heights y0 + k whose bit k of `mask` is set, each of which holds
    // `old`, as setTileAndData would one by one; for two tiles of which
    // neither does anything when placed or removed (the caller knows).
    void replaceInColumn(int x, int z, int y0, uint32_t mask, int old, int id);
    virtual void setBlocks(uint8_t* src, int slice);
    virtual int getBlocksAndData(uint8_t* buf, int x0, int y0, int z0, int x1, int y1, int z1,
                                 int pos);
    virtual int setBlocksAndData(uint8_t* buf, int x0, int y0, int z0, int x1, int y1, int z1,
                                 int pos);
    virtual Random getRandom(int salt);
    virtual bool isEmpty();

    // A chunk of this very class, whose tiles are all in `blocks` (the
    // empty chunk and other stand-ins answer through their overrides).
    bool isPlain() const { return typeid(*this) == typeid(LevelChunk); }
    void setTileRaw(int x, int y, int z, int id) { blocks[cellIndex(x, y, z)] = (uint8_t)id; }
    void clearUpdateMap();
    void init();

    // Whether the light engine found this layer of a column settled (its
    // rule would change none of the column's heights) and nothing that rule
    // reads has changed since: the light-blocking and light-giving values of
    // the column's tiles, its height, its own light and its four
    // neighbours'. A sweep of such a column would change nothing.
    bool isLightSettled(int lx, int lz, bool sky) const {
        return (lightSettled[lx | lz << 4] & settledBit(sky)) != 0;
    }
    void markLightSettled(int lx, int lz, bool sky) { lightSettled[lx | lz << 4] |= settledBit(sky); }
    // The column's tiles or height changed: both its layers.
    void tileLightChanged(int lx, int lz) { lightSettled[lx | lz << 4] = 0; }
    // One layer of the column's light changed: that layer of the column and
    // of its four neighbours, in the neighbouring chunks too.
    void lightChanged(int lx, int lz, bool sky);
    // The whole chunk's light or tiles were replaced: every column, and the
    // facing edges of the neighbouring chunks. Only on the level's thread.
    void allLightChanged();
    // The same for a chunk taking a place that stood empty, whose
    // neighbours' facing edges were never swept meanwhile: only the marks
    // they got from their own tiles that no longer hold are cleared (see
    // markSettledByOwnTiles).
    void joinedEmptyPlace();
    // Every column of this chunk alone; safe away from the level.
    void ownLightChanged() { std::memset(lightSettled, 0, sizeof lightSettled); }
    // Finds the columns that neither hold nor give block light: no tile of
    // them glows and their block light is 0 (see markSettledByOwnTiles).
    // Safe away from the level.
    void findDarkColumns();
    // Marks the light settled that the chunk's own tiles decide. The sky
    // light of the columns the last height and sky pass found lit by their
    // own tiles alone: opaque from the bottom to the height and dark there,
    // full sky light above; the rule gives every such height its value
    // whatever the neighbours hold, so no neighbour's light can unsettle
    // them. The block light of the dark columns (findDarkColumns) whose four
    // neighbours are dark too, or lie in no chunk yet (whose joining clears
    // the mark) or past the world's edge: the rule gives each height just
    // its own glow, none. For a chunk joining the level, right after
    // allLightChanged.
    void markSettledByOwnTiles();
    void deleteBlockData();

    TileEntity* getTileEntity(int x, int y, int z);
    void setTileEntity(int x, int y, int z, TileEntity* te);
    void addTileEntity(TileEntity* te);
    void removeTileEntity(int x, int y, int z);
    // Erases the entry at te's position only when it is te itself, so a
    // tile entity that was replaced never takes its successor with it.
    void removeTileEntity(TileEntity* te);
    bool hasTileEntityAt(int x, int y, int z) const;
    bool hasTileEntityAt(const TileEntity* te) const;
    std::unordered_map<TilePos, TileEntity*>& getTileEntityMap() { return tileEntities; }

    // Set whenever a combined-brightness query reads sky light above 0; a
    // render-chunk build clears it before and reads it after, to know that a
    // change of sky colour must rebuild that chunk.
    static inline bool touchedSky = false;

    bool loaded = false;
    Level* level;
    DataLayer data;
    DataLayer skyLight;
    // Held only by the chunks that have any.
    LazyDataLayer blockLight;
    uint8_t heightmap[256] = {};
    uint8_t updateMap[256] = {};
    uint8_t lightSettled[256] = {};
    // The columns the last height and sky pass found lit by their own tiles
    // alone, and the dark columns (see markSettledByOwnTiles), one bit each.
    uint64_t skyLitByOwnTiles[4] = {};
    uint64_t darkByOwnTiles[4] = {};
    const int x, z;
    const int xt, zt;
    bool terrainPopulated = false;
    bool unsaved = false;
    bool dontSave = false;
    bool fromStorage = false;
    uint8_t* blocks;
    bool ownsBlocks;
    std::vector<Entity*> sectionEntities[SECTIONS];
    std::unordered_map<TilePos, TileEntity*> tileEntities;

protected:
    static uint8_t settledBit(bool sky) { return sky ? 1 : 2; }
    // The present chunk of the level at this one's place plus (dx, dz) that
    // stands at that place, or null.
    LevelChunk* presentNeighbour(int dx, int dz);
    void recalcHeight(int x, int yStart, int z);
    static bool keepsDarkness(int oldId, int newId);
    static bool changesLight(int oldId, int newId);
    void lightGaps(int x, int z);
    // Whether the column (its tiles from y 0 and its sky light nibbles) of
    // height h is lit by its own tiles alone.
    static bool litByOwnTiles(const uint8_t* column, const uint8_t* light, int h);
    // Replaces the map entry of a position; a different tile entity that
    // stood there is marked removed so the level lets go of it.
    void putTileEntity(const TilePos& pos, TileEntity* te);
    static int clampSection(int s) { return s < 0 ? 0 : (s > SECTIONS - 1 ? SECTIONS - 1 : s); }
};
