/*
 * Draws the marks on the tile a player points at: a brightened copy, the cracks of digging,
 * outlines and a debug box. Tiles are drawn again in place through tileRenderer, which setLevel()
 * must have created, while outlines are built from the tile's box. World coordinates are made
 * relative to the viewer by a matrix translation, a Tesselator offset or a moved box, and only one
 * of these may apply to a draw. The Tesselator is shared, so its offset is set back to zero after
 * use.
 */
#include "client/renderer/BlockHighlight.h"

#include <cmath>
#include <utility>
#include <epoxy/gl.h>

#include "client/renderer/BlendFunctionState.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "client/renderer/tile/TileRenderer.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

BlockHighlight::BlockHighlight(Textures* textures) : textures(textures) {}

BlockHighlight::~BlockHighlight() = default;

void BlockHighlight::setLevel(Level* newLevel) {
    level = newLevel;
    // The renderer is tied to one level, so it is replaced with it. With no level it becomes null,
    // and the tile-drawing methods return early.
    tileRenderer = level != nullptr ? std::make_unique<TileRenderer>(level) : nullptr;
}

// Falls back to rock for a missing level, an empty position or an unregistered id, so that a full
// block shape is still available.
Tile* BlockHighlight::tileOf(Level* level, const HitResult& hit) {
    const int id = level != nullptr ? level->getTile(hit.x, hit.y, hit.z) : 0;
    Tile* tile = id > 0 ? Tile::tiles[id] : nullptr;
    return tile != nullptr ? tile : Tile::rock;
}

int BlockHighlight::crackStage(float destroyProgress) {
    // Ten stages by tenths of progress: 0.37 gives 3.7 and so stage 3.
    return static_cast<int>(std::floor(destroyProgress * 10.0f));
}

void BlockHighlight::renderHitSelect(Player*, const HitResult& hit, int mode, const Vec3& offset) {
    if (hit.type != HitResult::TILE || mode != 0 || !tileRenderer) return;
    Tile* tile = tileOf(level, hit);
    if (tile == nullptr) return;
    // The copy lies exactly on the block's own faces; the polygon offset keeps the two from
    // flickering through each other.
    EnableState polygonOffset(GL_POLYGON_OFFSET_FILL);
    DisableState texturing(GL_TEXTURE_2D);
    // 2 x colour x destination: the block drawn over itself 1.3 times brighter.
    BlendFunctionState blend(GL_DST_COLOR, GL_SRC_COLOR);
    glPushMatrix();
    glColor4f(0.65f, 0.65f, 0.65f, 1.0f);
    // The viewer's offset goes into the matrix here, so the Tesselator must not carry one as well.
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
    // The crack texture replaces the tile's own on the tile's real shape, so slabs and stairs
    // crack along their own faces.
    tileRenderer->tesselateInWorld(tile, hit.x, hit.y, hit.z, destroyStages.getUV(crackStage(destroyProgress)));
    t.draw();
    glPopMatrix();
}

namespace {
Vec3 interpolated(Player* p, float partialTick) {
    // Blends the last two tick positions, so the marks move smoothly between ticks: from 10 to 11
    // at 0.25 gives 10.25.
    return Vec3(p->prevX + (p->x - p->prevX) * partialTick, p->prevY + (p->y - p->prevY) * partialTick,
                p->prevZ + (p->z - p->prevZ) * partialTick);
}
} // namespace

AABB BlockHighlight::selectionBox(const AABB& box) {
    // Grows the box a little on every side, so the lines stand clear of the block's faces instead
    // of sinking into them.
    constexpr float G = 0.002f;
    return AABB(box.minX - G, box.minY - G, box.minZ - G, box.maxX + G, box.maxY + G, box.maxZ + G);
}

void BlockHighlight::renderHitOutline(Player* player, const HitResult& hit, int mode, float partialTick) {
    if (hit.type != HitResult::TILE || mode != 0 || level == nullptr || player == nullptr) return;
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    glLineWidth(1.0f);
    DisableState texturing(GL_TEXTURE_2D);
    const int id = level->getTile(hit.x, hit.y, hit.z);
    if (id <= 0 || Tile::tiles[id] == nullptr) return;
    Tile* tile = Tile::tiles[id];
    // The shape can depend on the level around the tile, so it is refreshed before the box is
    // read.
    tile->updateShape(level, hit.x, hit.y, hit.z);
    AABB box = selectionBox(tile->getTileAABB(level, hit.x, hit.y, hit.z));
    const Vec3 p = interpolated(player, partialTick);
    // The box is already relative to the viewer after this, hence the null player passed to
    // render(), which would otherwise subtract the position a second time.
    box.move(-p.x, -p.y, -p.z);
    Tesselator::instance.offset(0.0f, 0.0f, 0.0f);
    render(nullptr, box);
}

void BlockHighlight::renderOutlineHitSelect(Player* player, float, Tile* tile, const HitResult& hit) {
    if (tile == nullptr || level == nullptr) return;
    DisableState texturing(GL_TEXTURE_2D);
    // The outline is still depth-tested but leaves no depth of its own, so it cannot hide what is
    // drawn later. Depth writing is switched on afterwards whatever it was before.
    glDepthMask(GL_FALSE);
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    // This box stays in world coordinates, so the player is passed along for render() to subtract
    // its position.
    render(player, selectionBox(tile->getTileAABB(level, hit.x, hit.y, hit.z)));
    glDepthMask(GL_TRUE);
}

void BlockHighlight::renderFilledHitSelect(Player* player, float partialTick, Tile* tile, const HitResult& hit) {
    if (!tileRenderer || player == nullptr) return;
    // Takes the tile from the caller instead of the level, so it can show a tile other than the
    // one at the hit position.
    if (tile == nullptr) tile = Tile::rock;
    EnableState polygonOffset(GL_POLYGON_OFFSET_FILL);
    if (textures != nullptr) textures->loadAndBindTexture("terrain-atlas.tga");
    BlendFunctionState blend(GL_DST_COLOR, GL_SRC_COLOR);
    glColor4f(0.65f, 0.65f, 0.65f, 1.0f);
    const Vec3 p = interpolated(player, partialTick);
    Tesselator& t = Tesselator::instance;
    t.begin(0);
    t.noColor();
    // Uses the Tesselator offset in place of a matrix translation, and so has to clear it after
    // drawing.
    t.offset(-p.x, -p.y, -p.z);
    tileRenderer->tesselateInWorld(tile, hit.x, hit.y, hit.z);
    t.draw();
    t.offset(0.0f, 0.0f, 0.0f);
}

// Expects a world box with a player, or a box already relative to the viewer with null.
void BlockHighlight::render(Player* player, const AABB& b) {
    if (textures != nullptr) textures->loadAndBindTexture("terrain-atlas.tga");
    Tesselator& t = Tesselator::instance;
    if (player != nullptr) {
        const Vec3 p = player->getPos(1.0f);
        t.offset(-p.x, -p.y, -p.z);
    }
    for (float y : {b.minY, b.maxY}) {
        // Five vertices for four corners: the strip returns to its first point to close the ring,
        // once at the bottom and once at the top.
        t.begin(GL_LINE_STRIP, 5);
        t.vertex(b.minX, y, b.minZ);
        t.vertex(b.maxX, y, b.minZ);
        t.vertex(b.maxX, y, b.maxZ);
        t.vertex(b.minX, y, b.maxZ);
        t.vertex(b.minX, y, b.minZ);
        t.draw();
    }
    // The four upright edges join the rings, two vertices each, which makes the 8.
    t.begin(GL_LINES, 8);
    for (auto [x, z] : {std::pair{b.minX, b.minZ}, std::pair{b.maxX, b.minZ}, std::pair{b.maxX, b.maxZ},
                        std::pair{b.minX, b.maxZ}}) {
        t.vertex(x, b.minY, z);
        t.vertex(x, b.maxY, z);
    }
    t.draw();
    t.offset(0.0f, 0.0f, 0.0f);
}

void BlockHighlight::renderDebug(Player* player, const AABB& b, float) {
    BlendFunctionState blend(GL_DST_COLOR, GL_SRC_COLOR);
    DisableState texturing(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (textures != nullptr) textures->loadAndBindTexture("terrain-atlas.tga");
    Tesselator& t = Tesselator::instance;
    // Takes the current position without interpolation.
    if (player != nullptr) t.offset(-player->x, -player->y, -player->z);
    // Corners as picks of the box's ends (0 minimum, 1 maximum) with their
    // texture coordinates, four per face: -z, +z, -y, +y, -x, +x.
    static constexpr unsigned char CORNERS[24][5] = {
        {0, 1, 0, 0, 1}, {1, 1, 0, 1, 1}, {1, 0, 0, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {1, 0, 1, 1, 0},
        {1, 1, 1, 1, 1}, {0, 1, 1, 0, 1}, {0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 0, 1, 1, 1}, {0, 0, 1, 0, 1},
        {0, 1, 1, 0, 1}, {1, 1, 1, 1, 1}, {1, 1, 0, 1, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 1}, {0, 1, 1, 1, 1},
        {0, 1, 0, 1, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 1, 0}, {1, 1, 1, 1, 1}, {1, 0, 1, 0, 1}};
    t.begin(24);
    for (const auto& k : CORNERS) {
        // The first row, 0 1 0 0 1, becomes the corner minX, maxY, minZ with texture coordinates 0
        // and 1. The order within each group of four sets the winding of that face.
        t.vertexUV(k[0] ? b.maxX : b.minX, k[1] ? b.maxY : b.minY, k[2] ? b.maxZ : b.minZ, k[3], k[4]);
    }
    t.draw();
    t.offset(0.0f, 0.0f, 0.0f);
}
