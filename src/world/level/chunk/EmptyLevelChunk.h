/*
 * Declares a chunk without tiles of its own, overriding the calls on tiles, light, heights and
 * entities so that they do not reach the base class's null block array. It shares the LevelChunk
 * interface, so callers need no special case at the world's edge and can ask isEmpty where the
 * difference matters.
 */
#pragma once

#include "world/level/chunk/LevelChunk.h"

// The chunk handed out for every position outside the world: solid
// invisible bedrock in fixed half light that ignores every change.
class EmptyLevelChunk : public LevelChunk {
public:
    // Place (0, 0) is passed on to the base, so isAt does not match the outside position that was
    // asked for.
    explicit EmptyLevelChunk(Level* level);

    int getHeightmap(int x, int z) override;
    void recalcHeightmap() override;
    void recalcHeightmapOnly() override;
    int getBrightness(const LightLayer& layer, int x, int y, int z) override;
    void setBrightness(const LightLayer& layer, int x, int y, int z, int v) override;
    int getRawBrightness(int x, int y, int z, int skyDarken) override;
    void addEntity(Entity* e) override;
    void removeEntity(Entity* e) override;
    void removeEntity(Entity* e, int section) override;
    bool isSkyLit(int x, int y, int z) override;
    void lightLava() override;
    void recalcBlockLights() override;
    void skyBrightnessChanged() override;
    void load() override;
    void unload() override;
    void markUnsaved() override;
    void getEntities(Entity* except, const AABB& box, std::vector<Entity*>& out) override;
    int getTile(int x, int y, int z) override;
    bool setTile(int x, int y, int z, int id) override;
    bool setTileAndData(int x, int y, int z, int id, int data) override;
    int getData(int x, int y, int z) override;
    bool setData(int x, int y, int z, int data) override;
    void setBlocks(uint8_t* src, int slice) override;
    int getBlocksAndData(uint8_t* buf, int x0, int y0, int z0, int x1, int y1, int z1,
                         int pos) override;
    int setBlocksAndData(uint8_t* buf, int x0, int y0, int z0, int x1, int y1, int z1,
                         int pos) override;
    bool isEmpty() override;

private:
    // Both box calls advance pos by this, though one fills the buffer and the other ignores it.
    static int boxByteCount(int x0, int y0, int z0, int x1, int y1, int z1);
};
