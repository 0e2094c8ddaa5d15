/*
 * Draws item stacks as dropped entities in the world and as icons in the GUI. Each route first
 * chooses between a small block model and a flat icon; the GUI also has a sheet of ready icons,
 * with a live drawing as the fallback for stacks that have no cell. GUI quads go through the
 * shared tesselator and can join a batch the caller holds open, so a route that needs another
 * texture must close that batch first and reopen it afterwards. Offsets, scale and tilt set on the
 * tesselator are reset after use, because the next user would inherit them.
 */
#include "client/renderer/ItemRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <epoxy/gl.h>

#include "client/renderer/EntityLighting.h"
#include "client/renderer/ItemInHandRenderer.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/texture/TextureUVCoordinateSet.h"
#include "client/renderer/texture/Textures.h"
#include "client/renderer/tile/TileRenderer.h"
#include "math/Mth.h"
#include "world/entity/item/ItemEntity.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

float ItemRenderer::rndFloats[16] = {};
bool ItemRenderer::inited = false;
TileRenderer* ItemRenderer::tileRenderer = new TileRenderer();

namespace {

constexpr const char* TERRAIN_ATLAS = "terrain-atlas.tga";
// Just under 1/256, the step from one texel to the next on a sheet 256 texels wide, as blit takes
// its source positions.
constexpr float TEXEL = 0.0039062f;
constexpr float BLOCK_SCALE = 0.25f;

// False for a tile whose shape cannot be rendered as a block; such a stack is drawn as a flat icon
// but still takes its picture from the terrain atlas. The stack must not be null.
bool drawnAsBlock(const ItemInstance* stack) {
    return stack->tile != nullptr && TileRenderer::canRender(stack->tile->getRenderShape());
}

void bind(Textures* textures, const std::string& name) {
    if (textures != nullptr) textures->loadAndBindTexture(name);
}

// The icon of a stack's item; null for a stack without one.
const TextureUVCoordinateSet* iconOf(const ItemInstance* stack, int frame, bool stillIcon) {
    return stack->item != nullptr ? stack->getIcon(frame, stillIcon) : nullptr;
}

// The atlas a flat icon of the stack comes from.
const std::string& atlasOf(const ItemInstance* stack) {
    static const std::string terrain = TERRAIN_ATLAS;
    return stack->tile != nullptr || stack->item == nullptr ? terrain : stack->item->atlasName;
}

// One quad in its own batch (joining an override batch).
void soloRect(float x, float y, float w, float h, int rgb) {
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    ItemRenderer::fillRect(t, x, y, w, h, rgb);
    t.draw(true);
}

// Cells of the pre-rendered icon sheet by id: -1 none, -2 by aux value.
constexpr int ICON_IDS = 407;
struct IconSheet {
    std::array<int16_t, ICON_IDS> cell;
    std::array<std::array<int16_t, 16>, ICON_IDS> byAux;
};

const IconSheet& iconSheet() {
    // Built on the first call and constant from then on. Ids that are not entered below keep -1,
    // which sends them to the live drawing.
    static const IconSheet sheet = [] {
        IconSheet s;
        s.cell.fill(-1);
        for (auto& row : s.byAux) row.fill(-1);
        // Pairs of item id and sheet cell: id 1 is in cell 7.
        const int16_t direct[][2] = {{1, 7}, {2, 9}, {3, 8}, {4, 0}, {5, 5}};
        for (const auto& d : direct) s.cell[static_cast<size_t>(d[0])] = d[1];
        // Wool: white first, then the colours in reverse of the dye order.
        const int16_t wool[16] = {52, 59, 58, 57, 56, 55, 54, 53, 67, 66, 65, 64, 63, 62, 61, 60};
        s.cell[35] = -2;
        std::copy(std::begin(wool), std::end(wool), s.byAux[35].begin());
        // Leaves: three kinds, repeated for the decay bits.
        s.cell[18] = -2;
        for (size_t aux = 0; aux < 16; ++aux) {
            // The low two bits pick the kind, so aux 6 gives kind 2 and cell 81, the same as aux
            // 2. Kind 3 has no cell.
            const int kind = static_cast<int>(aux & 3);
            s.byAux[18][aux] = static_cast<int16_t>(kind == 3 ? -1 : 79 + kind);
        }
        return s;
    }();
    return sheet;
}

} // namespace

// The offsets are shared and filled once, by the first renderer made. Later ones leave them alone,
// so the copies in a pile keep their places.
ItemRenderer::ItemRenderer() {
    if (inited) return;
    for (float& value : rndFloats) value = Mth::random() * 2.0f - 1.0f;
    inited = true;
}

// The result also bounds the reads from rndFloats, which take three floats from index 3 * k: with
// 4 copies the last index is 11 of 16. More than 5 copies would run past the array.
int ItemRenderer::copiesFor(int count) {
    if (count > 20) return 4;
    if (count > 5) return 3;
    if (count > 1) return 2;
    return 1;
}

// Stays between 0 and 0.2, so the item does not dip below its entity's position. One bob takes
// about 63 ticks, and the phase keeps neighbouring items out of step.
float ItemRenderer::bobHeight(float t, float phase) {
    return static_cast<float>(static_cast<double>(Mth::sin(t / 10.0f + phase)) * 0.1 + 0.1);
}

void ItemRenderer::spriteQuad(Tesselator& t, const TextureUVCoordinateSet& uv) {
    t.vertexUV(-0.5f, -0.25f, 0.0f, uv.u0, uv.v1);
    t.vertexUV(0.5f, -0.25f, 0.0f, uv.u1, uv.v1);
    t.vertexUV(0.5f, 0.75f, 0.0f, uv.u1, uv.v0);
    t.vertexUV(-0.5f, 0.75f, 0.0f, uv.u0, uv.v0);
}

// Adds n quads to a batch the caller has begun with room for 4 * n vertices. The first copy stays
// in place and the others are shifted by up to 0.3 an axis, which render's scale halves.
void ItemRenderer::spriteCopies(Tesselator& t, const TextureUVCoordinateSet& uv, int n) {
    t.normal(0.0f, 0.0f, 1.0f);
    for (int k = 0; k < n; ++k) {
        if (k >= 1) {
            const float* r = &rndFloats[3 * k];
            t.offset(r[0] * 0.3f, r[1] * 0.3f, r[2] * 0.3f);
        }
        spriteQuad(t, uv);
    }
    t.offset(0.0f, 0.0f, 0.0f);
}

void ItemRenderer::render(Entity* e, float x, float y, float z, float, float a) {
    auto* dropped = dynamic_cast<ItemEntity*>(e);
    if (dropped == nullptr) return;
    ItemInstance* stack = &dropped->item;
    EntityLighting::setupLighting(e, isFancy(), a);
    glPushMatrix();
    const float t = static_cast<float>(dropped->age) + a;
    const int n = copiesFor(stack->count);
    glTranslatef(x, y + bobHeight(t, dropped->bobPhase), z);
    if (drawnAsBlock(stack)) {
        // The angle grows by one radian in 20 ticks and is converted to degrees here, so a full
        // turn takes about 126 ticks.
        glRotatef((t / 20.0f + dropped->bobPhase) * 57.296f, 0.0f, 1.0f, 0.0f);
        bindTexture(TERRAIN_ATLAS);
        glScalef(BLOCK_SCALE, BLOCK_SCALE, BLOCK_SCALE);
        ItemInHandRenderer* hand = entityRenderDispatcher != nullptr ? entityRenderDispatcher->itemInHandRenderer : nullptr;
        for (int k = 0; k < n && hand != nullptr; ++k) {
            glPushMatrix();
            if (k >= 1) {
                const float* r = &rndFloats[3 * k];
                // The shift is applied inside the block scale, so it is divided by it first: 0.8
                // here becomes 0.2 in the world.
                const float spread = 0.2f / BLOCK_SCALE;
                glTranslatef(r[0] * spread, r[1] * spread, r[2] * spread);
            }
            // With no mob, the cached mesh is keyed by the stack alone. Each copy has its own
            // matrix level, so the shifts do not add up.
            hand->renderItem(nullptr, stack);
            glPopMatrix();
        }
    } else if (stack->valid) {
        const TextureUVCoordinateSet* uv = iconOf(stack, 0, false);
        if (uv != nullptr) {
            Tesselator& tess = Tesselator::instance;
            tess.begin(4 * n);
            spriteCopies(tess, *uv, n);
            bindTexture(atlasOf(stack));
            glEnable(GL_ALPHA_TEST);
            glScalef(0.5f, 0.5f, 0.5f);
            const float cameraYaw = entityRenderDispatcher != nullptr ? entityRenderDispatcher->playerRotY : 0.0f;
            // Turns the sprite about the vertical axis to face the camera. It stays upright when
            // the camera looks up or down.
            glRotatef(180.0f - cameraYaw, 0.0f, 1.0f, 0.0f);
            tess.draw(false);
            glDisable(GL_ALPHA_TEST);
        }
    }
    glPopMatrix();
}

void ItemRenderer::renderGuiItemNew(Textures* textures, const ItemInstance* stack, int frame, float x, float y,
                                    float alpha, float brightness, float scale) {
    if (stack == nullptr) return;
    // iconBlit takes -1 as no tint; only a flat stack that has a tile replaces it.
    int colour = -1;
    if (drawnAsBlock(stack)) {
        bind(textures, TERRAIN_ATLAS);
        // Alpha reaches block models only: the flat icon below is drawn with an alpha of 1.
        renderGuiItemInChunk(ITEM_CHUNK_ALL, textures, stack, x, y, brightness, alpha, scale);
        return;
    }
    if (stack->item == nullptr) return;
    bind(textures, atlasOf(stack));
    if (stack->tile != nullptr) colour = stack->tile->getColor(stack->getAuxValue());
    const TextureUVCoordinateSet* uv = iconOf(stack, frame, false);
    // Flat icons sit one unit left of and below the asked corner.
    if (uv != nullptr) iconBlit(x - 1.0f, y + 1.0f, *uv, 16.0f, 16.0f, brightness, 1.0f, colour, scale);
}

// Adds a stack's faces only when its kind matches the requested type, or for ITEM_CHUNK_ALL, so a
// caller can go over the same stacks once for each texture. No texture is bound here; the caller
// has to have the right one. Flat icons ignore both scale and alpha.
void ItemRenderer::renderGuiItemInChunk(ItemRenderChunkType type, Textures*, const ItemInstance* stack, float x,
                                        float y, float brightness, float alpha, float scale) {
    if (stack == nullptr) return;
    Tesselator& t = Tesselator::instance;
    if (drawnAsBlock(stack)) {
        if ((type != ITEM_CHUNK_BLOCK_TILES && type != ITEM_CHUNK_ALL) || tileRenderer == nullptr) return;
        // The tilt shows the top, south and west faces; the corner terms keep
        // an enlarged icon centred in its cell.
        t.offset(x + 1.0f - 6.0f * (scale - 1.0f), y + 13.0f + 4.0f * (scale - 1.0f), -10.0f);
        // At scale 1.5 the block's unit is 13.5 instead of 9, and the offset above has moved by -3
        // in x and 2 in y to make up for the growth.
        t.scale3d(9.0f * scale, 9.0f * scale, 9.0f * scale);
        t.tilt();
        tileRenderer->renderGuiTile(stack->tile, stack->getAuxValue(), brightness, alpha);
        // The tesselator is shared, so a scale, tilt or offset left in place would distort
        // whatever is queued next.
        t.resetScale();
        t.resetTilt();
        t.offset(0.0f, 0.0f, 0.0f);
        return;
    }
    int colour = -1;
    if (stack->tile != nullptr) {
        if (type != ITEM_CHUNK_FLAT_TILES && type != ITEM_CHUNK_ALL) return;
        if (stack->item == nullptr) return;
        colour = stack->tile->getColor(stack->getAuxValue());
    } else if (type != ITEM_CHUNK_ITEMS && type != ITEM_CHUNK_ALL) {
        return;
    }
    // A baked mesh cannot animate: animated items give their base icon.
    const TextureUVCoordinateSet* uv = iconOf(stack, 0, true);
    if (uv != nullptr) iconBlit(x, y, *uv, 16.0f, 16.0f, brightness, 1.0f, colour, 1.0f);
}

void ItemRenderer::iconBlit(float x, float y, const TextureUVCoordinateSet& uv, float w, float h, float brightness,
                            float alpha, int colour, float scale) {
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    if (colour == -1) {
        t.color(brightness, brightness, brightness, alpha);
    } else {
        // Takes the low byte of the shifted colour, so red is bits 16 to 23. The clamp keeps a
        // brightness above 1 from leaving the valid range.
        const auto channel = [brightness](int c) { return std::clamp(float(c & 255) / 255.0f * brightness, 0.0f, 1.0f); };
        t.color(channel(colour >> 16), channel(colour >> 8), channel(colour), alpha);
    }
    // Grows the icon about its centre: a width of 16 at scale 1.5 gives e = 0.5, and the quad runs
    // from x - 4 to x + 20.
    const float e = scale - 1.0f;
    const float x0 = x - e * w / 2.0f, x1 = x + w + e * w / 2.0f;
    const float y0 = y - e * h / 2.0f, y1 = y + h + e * h / 2.0f;
    t.vertexUV(x0, y1, 0.0f, uv.u0, uv.v1);
    t.vertexUV(x1, y1, 0.0f, uv.u1, uv.v1);
    t.vertexUV(x1, y0, 0.0f, uv.u1, uv.v0);
    t.vertexUV(x0, y0, 0.0f, uv.u0, uv.v0);
    t.draw(true);
}

// The extra 0.5 makes floor round to nearest. An undamaged item gets 13, damage 50 of 100 gives
// 13.5 - 6.5 = 7, and full damage gives 0. maxDamage must not be 0.
int ItemRenderer::barLength(int damage, int maxDamage) {
    return static_cast<int>(std::floor(13.5f - static_cast<float>(damage) * 13.0f / static_cast<float>(maxDamage)));
}

// The same rounding on a scale of 255: damage 50 of 100 gives 255.5 - 127.5 = 128.
int ItemRenderer::barHealth(int damage, int maxDamage) {
    return static_cast<int>(std::floor(255.5f - static_cast<float>(damage) * 255.0f / static_cast<float>(maxDamage)));
}

// Draws nothing and returns false for a null, empty or undamaged stack. Otherwise three bars go
// down back to front at the same depth, so their order decides what shows: black, then a dark
// track, then the part that is left.
bool ItemRenderer::tesselateDecorations(const ItemInstance* stack, float x, float y) {
    if (stack == nullptr || stack->count <= 0 || !stack->isDamaged()) return false;
    const int d = stack->getDamageValue(), m = stack->getMaxDamage();
    const int length = barLength(d, m), health = barHealth(d, m);
    const float row = y + 13.0f;
    soloRect(x + 2.0f, row, 13.0f, 1.0f, 0x000000);
    soloRect(x + 2.0f, row, 12.0f, 1.0f, ((255 - health) / 4) << 16 | 0x3F00);
    // Fades from green to red with wear. At a health of 128 the red is 127 and the green 128,
    // giving 0x7F8000.
    soloRect(x + 2.0f, row, static_cast<float>(length), 1.0f, (255 - health) << 16 | health << 8);
    return true;
}

void ItemRenderer::renderGuiItemDecorations(const ItemInstance* stack, float x, float y) {
    // The bars carry vertex colours, after which the GL's current colour cannot be relied on;
    // white is set so that the next textured draw is not tinted.
    if (tesselateDecorations(stack, x, y)) glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// Adds four opaque vertices to a batch that the caller begins and draws. They wind the same way
// round as the icon quads.
void ItemRenderer::fillRect(Tesselator& t, float x, float y, float w, float h, int rgb) {
    t.color(rgb, 255);
    t.vertex(x, y, 0.0f);
    t.vertex(x, y + h, 0.0f);
    t.vertex(x + w, y + h, 0.0f);
    t.vertex(x + w, y, 0.0f);
}

int ItemRenderer::getAtlasPos(const ItemInstance* stack) {
    if (stack == nullptr) return -1;
    const int id = stack->getId();
    // Ids outside the table must be turned away before they are used as an index.
    if (id < 0 || id >= ICON_IDS) return -1;
    const IconSheet& sheet = iconSheet();
    const int cell = sheet.cell[static_cast<size_t>(id)];
    if (cell != -2) return cell;
    // The mask keeps the aux value within the 16 entries of the row; the result can still be -1,
    // as for the fourth leaf kind.
    return sheet.byAux[static_cast<size_t>(id)][static_cast<size_t>(stack->getAuxValue() & 15)];
}

void ItemRenderer::renderGuiItem(Font* font, Textures* textures, const ItemInstance* stack, float x, float y,
                                 unsigned char flag) {
    renderGuiItem(font, textures, stack, x, y, 16.0f, 16.0f, flag);
}

void ItemRenderer::renderGuiItem(Font* font, Textures* textures, const ItemInstance* stack, float x, float y, float w,
                                 float h, unsigned char) {
    if (stack == nullptr) return;
    Tesselator& t = Tesselator::instance;
    const int pos = getAtlasPos(stack);
    if (pos < 0) {
        // No pre-rendered icon: leave any override batch for the old path,
        // marking the cell in red.
        const bool batching = t.isVoided();
        // The live drawing binds other textures, so the quads gathered so far are drawn now under
        // the one they were queued for. The red cell is untextured, and the item is then drawn
        // over it.
        if (batching) {
            t.voidBeginAndEndCalls(false);
            t.draw(true);
            glDisable(GL_TEXTURE_2D);
            soloRect(x, y, w, h, 0xFF0000);
            glEnable(GL_TEXTURE_2D);
        }
        renderGuiItemCorrect(font, textures, stack, static_cast<int>(x), static_cast<int>(y));
        // Reopens an override batch, so the caller can go on adding icons and close it as if
        // nothing had happened.
        if (batching) {
            t.begin(0);
            t.voidBeginAndEndCalls(true);
        }
        return;
    }
    bind(textures, "gui/gui_blocks.png");
    // Cells below 128 are large, ten to a row: 52 is column 2, row 5, at u 0.1875 and v 0.46875.
    // From 128 on they are a third of that size, 32 to a row, starting at v 0.84375.
    float cell = 0.09375f, u0 = 0.0f, v0 = 0.0f;
    if (pos < 128) {
        u0 = static_cast<float>(pos % 10) * cell;
        v0 = static_cast<float>(pos / 10) * cell;
    } else {
        cell = 0.03125f;
        u0 = static_cast<float>((pos - 128) % 32) * cell;
        v0 = 0.84375f + static_cast<float>((pos - 128) / 32) * cell;
    }
    t.begin(4);
    // An empty stack is drawn faintly instead of being left out.
    t.color(0xFFFFFF, stack->count < 1 ? 0x60 : 0xFF);
    t.vertexUV(x, y + h, 0.0f, u0, v0 + cell);
    t.vertexUV(x + w, y + h, 0.0f, u0 + cell, v0 + cell);
    t.vertexUV(x + w, y, 0.0f, u0 + cell, v0);
    t.vertexUV(x, y, 0.0f, u0, v0);
    t.draw(true);
}

void ItemRenderer::renderGuiItemCorrect(Font*, Textures* textures, const ItemInstance* stack, int x, int y) {
    if (stack == nullptr) return;
    if (drawnAsBlock(stack)) {
        if (tileRenderer == nullptr) return;
        bind(textures, "terrain.png");
        glPushMatrix();
        // GL applies these to the block in reverse: it is turned about y, tilted about x, shifted,
        // enlarged ten times and then moved to its cell.
        glTranslatef(static_cast<float>(x - 2), static_cast<float>(y + 3), -8.0f);
        glScalef(10.0f, 10.0f, 10.0f);
        glTranslatef(1.0f, 0.5f, 0.0f);
        glRotatef(210.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(45.0f, 0.0f, 1.0f, 0.0f);
        tileRenderer->renderGuiTile(stack->tile, stack->getAuxValue(), 1.0f, 1.0f);
        glPopMatrix();
        return;
    }
    const TextureUVCoordinateSet* uv = iconOf(stack, 0, false);
    if (uv == nullptr) return;
    bind(textures, stack->tile != nullptr ? "terrain.png" : "gui/items.png");
    // The icon's corner is turned back into texels, since blit expects a texel position and scales
    // it itself.
    blit(static_cast<float>(x), static_cast<float>(y), uv->u0 * uv->width, uv->v0 * uv->height, 16.0f, 16.0f);
}

void ItemRenderer::blit(float x, float y, float u, float v, float w, float h) {
    Tesselator& t = Tesselator::instance;
    const double k = TEXEL;
    // A 16-texel icon at u = 16 spans about 0.0625 to 0.125 of the sheet.
    const auto s = [k](float texel) { return static_cast<float>(texel * k); };
    t.begin(4);
    t.vertexUV(x, y + h, 0.0f, s(u), s(v + h));
    t.vertexUV(x + w, y + h, 0.0f, s(u + w), s(v + h));
    t.vertexUV(x + w, y, 0.0f, s(u + w), s(v));
    t.vertexUV(x, y, 0.0f, s(u), s(v));
    t.draw(true);
}

// Clearing the pointer makes a second call harmless and lets the GUI block routes, which test it,
// draw nothing from then on.
void ItemRenderer::teardown_static() {
    delete tileRenderer;
    tileRenderer = nullptr;
}
