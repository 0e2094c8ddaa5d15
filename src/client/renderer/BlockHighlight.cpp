#include "client/renderer/BlockHighlight.h"

#include <cmath>
#include <epoxy/gl.h>

#include "client/renderer/BlendFunctionState.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "client/renderer/tile/TileRenderer.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

BlockHighlight::BlockHighlight(Textures* textures) : textures(textures) {}

BlockHighlight::~BlockHighlight() = default;

void BlockHighlight::setLevel(Level* newLevel) {
    level = newLevel;
    tileRenderer = level != nullptr ? std::make_unique<TileRenderer>(level) : nullptr;
}

Tile* BlockHighlight::tileOf(Level* level, const HitResult& hit) {
    const int id = level != nullptr ? level->getTile(hit.x, hit.y, hit.z) : 0;
    Tile* tile = id > 0 ? Tile::tiles[id] : nullptr;
    return tile != nullptr ? tile : Tile::rock;
}

int BlockHighlight::crackStage(float destroyProgress) {
    return static_cast<int>(std::floor(destroyProgress * 10.0f));
}

void BlockHighlight::renderHitSelect(Player*, const HitResult& hit, int mode, const Vec3& offset) {
    if (hit.type != HitResult::TILE || mode != 0 || !tileRenderer) return;
    Tile* tile = tileOf(level, hit);
    if (tile == nullptr) return;
    EnableState polygonOffset(GL_POLYGON_OFFSET_FILL);
    DisableState texturing(GL_TEXTURE_2D);
    // 2 x colour x destination: the block drawn over itself 1.3 times brighter.
    BlendFunctionState blend(GL_DST_COLOR, GL_SRC_COLOR);
    glPushMatrix();
    glColor4f(0.65f, 0.65f, 0.65f, 1.0f);
    glTranslatef(-offset.x, -offset.y, -offset.z);
    Tesselator& t = Tesselator::instance;
    t.begin(0);
    t.noColor();
    tileRenderer->tesselateInWorld(tile, hit.x, hit.y, hit.z);
    t.draw();
    t.offset(0.0f, 0.0f, 0.0f);
    glPopMatrix();
}

void BlockHighlight::renderHit(Player*, const HitResult& hit, int mode, float destroyProgress, const Vec3& offset) {
    if (hit.type != HitResult::TILE || mode != 0 || destroyProgress <= 0.0f || !tileRenderer) return;
    Tile* tile = tileOf(level, hit);
    if (tile == nullptr) return;
    // The overlay multiplies the block's colour.
    BlendFunctionState blend(GL_DST_COLOR, GL_ZERO);
    glPushMatrix();
    EnableState polygonOffset(GL_POLYGON_OFFSET_FILL);
    if (textures != nullptr) textures->loadAndBindTexture("terrain-atlas.tga");
    Tesselator& t = Tesselator::instance;
    t.begin(0);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    t.noColor();
    glTranslatef(-offset.x, -offset.y, -offset.z);
    tileRenderer->tesselateInWorld(tile, hit.x, hit.y, hit.z, destroyStages.getUV(crackStage(destroyProgress)));
    t.draw();
    glPopMatrix();
}
