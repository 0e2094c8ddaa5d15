#pragma once

#include "world/tile/Tile.h"

// Half a block with a raised step, built on a base tile whose material,
// hardness, sound and textures it borrows. Data: the step's side in bits
// 0-1 (0 east, 1 west, 2 south, 3 north), upside down in bit 4. Where it
// meets other stairs the step turns into an outer or inner corner.
class StairTile : public Tile {
public:
    StairTile(int id, Tile* baseTile, int baseData);

    int getTileType() override;
    bool isCubeShaped() override;
    int getRenderShape() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    // Always the base tile's look for the base data.
    const TextureUVCoordinateSet& getTexture(int face) override;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    const TextureUVCoordinateSet& getTexture(LevelSource* source, int x, int y, int z,
                                             int face) override;
    void addLights(Level* level, int x, int y, int z) override;
    float getBrightness(LevelSource* source, int x, int y, int z) override;
    void addAABBs(Level* level, int x, int y, int z, const AABB* box,
                  std::vector<AABB>& out) override;
    AABB getTileAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    bool mayPick() override;
    bool mayPick(int data, bool liquid) override;
    bool mayPlace(Level* level, int x, int y, int z, unsigned char face) override;
    int getTickDelay() override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    void animateTick(Level* level, int x, int y, int z, Random* random) override;
    void destroy(Level* level, int x, int y, int z, int data) override;
    void onPlace(Level* level, int x, int y, int z) override;
    void onRemove(Level* level, int x, int y, int z) override;
    int getResourceCount(Random* random) override;
    float getExplosionResistance(Entity* source) override;
    HitResult clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to) override;
    void wasExploded(Level* level, int x, int y, int z) override;
    int getRenderLayer() override;
    bool use(Level* level, int x, int y, int z, Player* player) override;
    void stepOn(Level* level, int x, int y, int z, Entity* entity) override;
    int getPlacementDataValue(Level* level, int x, int y, int z, int face, float hitX, float hitY,
                              float hitZ, Mob* placer, int itemValue) override;
    void prepareRender(Level* level, int x, int y, int z) override;
    void attack(Level* level, int x, int y, int z, Player* player) override;
    void handleEntityInside(Level* level, int x, int y, int z, Entity* entity, Vec3& flow) override;

    // The three pieces, each written as the tile's shape.
    void setBaseShape(LevelSource* source, int x, int y, int z);
    bool setStepShape(LevelSource* source, int x, int y, int z);
    bool setInnerPieceShape(LevelSource* source, int x, int y, int z);

    static bool isStairs(int id);
    static bool isLockAttached(LevelSource* source, int x, int y, int z, int data);

    // The two hollow eighths of a straight stair, by data & 7.
    static const int DEAD_SPACES[8][2];

    Tile* baseTile;
    // Set only while clip runs; picking runs on the main thread only.
    bool isClipping = false;
    int clipStep = 0;
    int baseData;
};
