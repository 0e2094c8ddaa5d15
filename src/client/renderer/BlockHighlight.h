#pragma once

#include <memory>

#include "client/renderer/texture/TextureAtlasTextureItem.h"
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
