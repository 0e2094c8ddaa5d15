/*
 * Declares the base that the flowing and still forms of water and lava extend. The overrides
 * settle how a liquid looks, collides and reacts, while the helpers below them read depth, derive
 * the current and harden lava, for subclasses to call from their own tick and neighbour handling.
 * The textures are resolved at construction, and material decides which liquid an instance is.
 */
#pragma once

#include "math/Vec3.h"
#include "world/tile/Tile.h"

// Water and lava. The data is a depth: 0 a source, 1..7 flowing (larger is
// shallower), 8 and above falling from above (counts as full).
class LiquidTile : public Tile {
public:
    LiquidTile(int id, const Material* material, const std::string& topTexture,
               const std::string& sideTexture);

    bool isCubeShaped() override;
    int getRenderShape() override;
    float getBrightness(LevelSource* source, int x, int y, int z) override;
    bool shouldRenderFace(LevelSource* source, int x, int y, int z, int face) override;
    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face) override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    bool isLiquidTile() override;
    using Tile::mayPick;
    bool mayPick(int data, bool liquid) override;
    int getTickDelay() override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    void animateTick(Level* level, int x, int y, int z, Random* random) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    void onPlace(Level* level, int x, int y, int z) override;
    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;
    int getRenderLayer() override;
    void handleEntityInside(Level* level, int x, int y, int z, Entity* entity, Vec3& flow) override;
    using Tile::getColor;
    int getColor(LevelSource* source, int x, int y, int z) override;
    const TextureUVCoordinateSet& getTextureNum(int i) override;

    int getDepth(LevelSource* source, int x, int y, int z);
    // Differs from getDepth in reporting falling liquid as 0; it serves the current, while
    // spreading needs the raw depth.
    int getRenderedDepth(LevelSource* source, int x, int y, int z);
    Vec3 getFlow(LevelSource* source, int x, int y, int z);
    void fizz(Level* level, int x, int y, int z);
    // Lava touching water hardens.
    void updateLiquid(Level* level, int x, int y, int z);
    void _trySpreadFire(Level* level, int x, int y, int z, Random* random);
    // Result in radians; test for -1000 before using it as an angle.
    static float getSlopeAngle(LevelSource* source, int x, int y, int z, const Material* material);

    TextureUVCoordinateSet topTexture;
    TextureUVCoordinateSet sideTexture;
    // Built from the top texture name alone; getTextureNum hands out its entries by index.
    TextureAtlasTextureItem frames;

protected:
    bool isLava() const;
};
