#pragma once

#include <map>
#include <memory>
#include <string>

#include "math/AABB.h"

class CompoundTag;
class Level;
class Packet;
class Tile;

// Per-position state of the tile kinds that need more than an id and four
// bits of data. The level owns the tile entities of its chunks.
class TileEntity {
public:
    explicit TileEntity(int type);
    TileEntity(const TileEntity&) = delete;
    TileEntity& operator=(const TileEntity&) = delete;
    virtual ~TileEntity();

    virtual bool shouldSave() = 0;
    virtual void load(CompoundTag* tag);
    // Writes the type name and position; false (nothing written) for a type
    // without a registered name.
    virtual bool save(CompoundTag* tag);
    virtual void tick();
    virtual bool isFinished();
    virtual void setLevelAndPos(Level* level, int x, int y, int z);
    // A new packet describing the tile entity, owned by the caller, or null.
    virtual Packet* getUpdatePacket();
    virtual void onUpdatePacket(CompoundTag* tag);
    virtual void setRemoved();
    virtual void triggerEvent(int id, int value);
    virtual void clearCache();
    virtual void onNeighborChanged(int x, int y, int z);
    virtual float getShadowRadius();

    int getData();
    void setData(int data);
    Tile* getTile();
    void setChanged();
    bool isRemoved() const { return removed; }
    void clearRemoved() { removed = false; }
    bool isType(int t) const { return type == t; }
    static bool isType(const TileEntity* te, int t) { return te != nullptr && te->isType(t); }
    float distanceToSqr(float px, float py, float pz) const;
    float getBrightness(float partialTick);

    static void setId(int type, const std::string& name);
    static void initTileEntities();
    static void teardownTileEntities();
    // A new, unattached tile entity from saved data, or null when the saved
    // type name is missing or unknown.
    static std::unique_ptr<TileEntity> loadStatic(CompoundTag* tag);

    static int _runningId;
    static std::map<std::string, int> idClassMap;
    static std::map<int, std::string> classIdMap;

    Level* level = nullptr;
    int x = 0, y = 0, z = 0;
    AABB bb;

protected:
    // bb becomes the box of the cell at x, y, z, worked out in float so that
    // a position at the far edge of the int range cannot overflow.
    void resetBox();

public:
    int data = -1; // -1: not cached
    const int type;
    const int runId;
    int rendererId = 0;
    Tile* tile = nullptr; // null: not cached
    bool removed = false;
};
