#pragma once

#include <memory>

#include "client/renderer/texture/TextureAtlasTextureItem.h"
#include "math/AABB.h"
#include "math/HitResult.h"
#include "math/Vec3.h"

class Level;
class Player;
class Textures;
class Tile;
class TileRenderer;

// The block under the cross-hair: its own faces drawn over it brighter, and
// the crack stage over it while it is being broken. No mesh is kept; the
// tile renderer tessellates the one block each frame.
class BlockHighlight {
public:
    explicit BlockHighlight(Textures* textures);
    ~BlockHighlight();

    void setLevel(Level* level);
    Level* getLevel() const { return level; }
    // Loads the crack stages from the terrain atlas.
    void setDestroyStages(const TextureAtlasTextureItem& stages) { destroyStages = stages; }

    // offset is the frame's render offset (the interpolated camera position).
    void renderHitSelect(Player* player, const HitResult& hit, int mode, const Vec3& offset);
    void renderHit(Player* player, const HitResult& hit, int mode, float destroyProgress, const Vec3& offset);

    // Not used by the frame: the block's selection box as dark lines, the
    // same without the mode test, the brightened block at the player's
    // interpolated offset, and boxes as lines or as textured faces.
    void renderHitOutline(Player* player, const HitResult& hit, int mode, float partialTick);
    void renderOutlineHitSelect(Player* player, float partialTick, Tile* tile, const HitResult& hit);
    void renderFilledHitSelect(Player* player, float partialTick, Tile* tile, const HitResult& hit);
    void render(Player* player, const AABB& box);
    void renderDebug(Player* player, const AABB& box, float partialTick);

    // A tile's box grown by 0.002 on every side, so its lines show over it.
    static AABB selectionBox(const AABB& box);

    // The tile drawn for a hit: the one at its position, rock for air.
    static Tile* tileOf(Level* level, const HitResult& hit);
    // Crack stage 0..9 for a destroy progress (10 and more are bounded by
    // the stage list).
    static int crackStage(float destroyProgress);

private:
    Textures* textures;
    Level* level = nullptr;
    std::unique_ptr<TileRenderer> tileRenderer;
    TextureAtlasTextureItem destroyStages;
};
