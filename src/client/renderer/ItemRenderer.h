#pragma once

#include "client/renderer/entity/EntityRenderer.h"

class Font;
class ItemInstance;
class Tesselator;
class Textures;
class TileRenderer;
struct TextureUVCoordinateSet;

// Which icons one call draws, so that a screen can bake its icons into
// separate meshes, each drawn later with its one atlas bound.
enum ItemRenderChunkType {
    ITEM_CHUNK_BLOCK_TILES = 0, // tiles drawn as 3-D blocks
    ITEM_CHUNK_FLAT_TILES = 1,  // tiles drawn as flat icons from the terrain atlas
    ITEM_CHUNK_ITEMS = 2,       // items that are not tiles, from their own atlas
    ITEM_CHUNK_ALL = 3,
};

// Dropped items in the world (a small spinning block, or a sprite facing
// the camera, bobbing, one to four copies by stack size) and, as static
// functions, item icons in GUI space: the icon itself, icons baked into a
// caller's batch by category, and the durability bar of worn tools.
//
// The static functions draw through Tesselator::instance; inside an
// override batch their begin and draw calls join the batch.
class ItemRenderer : public EntityRenderer {
public:
    ItemRenderer();

    // e is an ItemEntity; rot is not used.
    void render(Entity* e, float x, float y, float z, float rot, float a) override;

    // The icon with its top-left corner near (x, y), 16 x 16 GUI units.
    static void renderGuiItemNew(Textures* textures, const ItemInstance* stack, int frame, float x, float y,
                                 float alpha, float brightness, float scale);
    // The icon when it belongs to the type; the caller binds the atlas (the
    // textures argument is not used).
    static void renderGuiItemInChunk(ItemRenderChunkType type, Textures* textures, const ItemInstance* stack, float x,
                                     float y, float brightness, float alpha, float scale);
    // One textured quad, the rectangle scaled about its centre; colour -1
    // tints by brightness alone.
    static void iconBlit(float x, float y, const TextureUVCoordinateSet& uv, float w, float h, float brightness,
                         float alpha, int colour, float scale);
    // The durability bar of a damaged stack, on the row y + 13.
    static void renderGuiItemDecorations(const ItemInstance* stack, float x, float y);
    // The bar's three quads alone (no GL state touched); false when the
    // stack shows none.
    static bool tesselateDecorations(const ItemInstance* stack, float x, float y);

    // Icons from the pre-rendered icon sheet; the font and flag are not used.
    static void renderGuiItem(Font* font, Textures* textures, const ItemInstance* stack, float x, float y, float w,
                              float h, unsigned char flag);
    static void renderGuiItem(Font* font, Textures* textures, const ItemInstance* stack, float x, float y,
                              unsigned char flag);
    // Icons drawn from the single-image textures; the font is not used.
    static void renderGuiItemCorrect(Font* font, Textures* textures, const ItemInstance* stack, int x, int y);
    // The cell of the stack's icon on the pre-rendered sheet, -1 when none.
    static int getAtlasPos(const ItemInstance* stack);
    // A quad with texel coordinates on a 256-texel sheet, drawn at once.
    static void blit(float x, float y, float u, float v, float w, float h);
    // A solid opaque quad in 0xRRGGBB into t's batch.
    static void fillRect(Tesselator& t, float x, float y, float w, float h, int rgb);
    static void teardown_static();

    // Copies drawn of a dropped stack: 1 to 4 by its count.
    static int copiesFor(int count);
    // Height of a dropped item above its place at time t (ticks), 0 .. 0.2.
    static float bobHeight(float t, float phase);
    // The camera-facing quad of a flat item, one block wide, into t's batch.
    static void spriteQuad(Tesselator& t, const TextureUVCoordinateSet& uv);
    // The n copies of a dropped flat item, each further one jittered.
    static void spriteCopies(Tesselator& t, const TextureUVCoordinateSet& uv, int n);
    // A bar of length L and health H (0 worn out .. 255 new) for a damage.
    static int barLength(int damage, int maxDamage);
    static int barHealth(int damage, int maxDamage);

    // Jitter of the further copies, in [-1, 1); drawn once per run.
    static float rndFloats[16];
    static bool inited;
    // Draws block icons; over no level.
    static TileRenderer* tileRenderer;
};
