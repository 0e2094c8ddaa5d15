// Tiles drawn as objects, without a level: the 3-D icons of inventory slots
// and the hotbar (renderGuiTile, in 0..1) and tiles held, falling or carried
// (renderTile, centred on the origin). Both begin and draw their own batch.
#include "client/renderer/tile/TileRenderer.h"

#include "client/renderer/Tesselator.h"
#include "math/Vec3.h"
#include "world/tile/Tile.h"

namespace {

struct Box {
    float x0, y0, z0, x1, y1, z1;
};

constexpr Box STAIRS_BOXES[] = {{0, 0, 0, 1, 1, 0.5f}, {0, 0, 0.5f, 1, 0.5f, 1}};
constexpr Box FENCE_BOXES[] = {{0.375f, 0, 0, 0.625f, 1, 0.25f},
                               {0.375f, 0, 0.75f, 0.625f, 1, 1},
                               {0.4375f, 0.8125f, -0.125f, 0.5625f, 0.9375f, 1.125f},
                               {0.4375f, 0.3125f, -0.125f, 0.5625f, 0.4375f, 1.125f}};
// The icon's middle bar spans the whole depth; the held gate's stops
// between the posts.
constexpr Box GATE_ICON_BOXES[] = {{0.4375f, 0.3f, 0, 0.5625f, 1, 0.125f},
                                   {0.4375f, 0.3f, 0.875f, 0.5625f, 1, 1},
                                   {0.4375f, 0.5f, 0, 0.5625f, 0.9375f, 1}};
constexpr Box GATE_HAND_BOXES[] = {{0.4375f, 0.3f, 0, 0.5625f, 1, 0.125f},
                                   {0.4375f, 0.3f, 0.875f, 0.5625f, 1, 1},
                                   {0.4375f, 0.5f, 0.125f, 0.5625f, 0.9375f, 0.875f}};
// Along x in the icon, along z in the hand.
constexpr Box WALL_ICON_BOXES[] = {{0.75f, 0, 0.25f, 1.25f, 1, 0.75f},
                                   {0.5f, 0, 0.3125f, 0.75f, 0.8125f, 0.6875f},
                                   {0.25f, 0, 0.3125f, 0.5f, 0.8125f, 0.6875f},
                                   {-0.25f, 0, 0.25f, 0.25f, 1, 0.75f}};
constexpr Box WALL_HAND_BOXES[] = {{0.25f, 0, 0.75f, 0.75f, 1, 1.25f},
                                   {0.3125f, 0, 0.5f, 0.6875f, 0.8125f, 0.75f},
                                   {0.3125f, 0, 0.25f, 0.6875f, 0.8125f, 0.5f},
                                   {0.25f, 0, -0.25f, 0.75f, 1, 0.25f}};

constexpr int SHAPE_BLOCK = 0;
constexpr int SHAPE_CROSS = 1;
constexpr int SHAPE_ROW = 6;
constexpr int SHAPE_STAIRS = 10;
constexpr int SHAPE_FENCE = 11;
constexpr int SHAPE_CACTUS = 13;
constexpr int SHAPE_STEM = 19;
constexpr int SHAPE_FENCE_GATE = 21;
constexpr int SHAPE_CHEST = 22;
constexpr int SHAPE_PILLAR = 31;
constexpr int SHAPE_WALL = 32;
constexpr float SIXTEENTH = 1.0f / 16.0f;

// How the faces of a box shape take their textures.
enum class BoxTextures {
    PER_FACE, // getTexture(face)
    GATE,     // the sides by face; getTexture(0) up and getTexture(1) down
    WALL,     // as the gate, with the data
};

// Flat shading of the icons: full on top and bottom, half north and south,
// 0.73 west and east (in double, rounded to float).
struct Shade {
    bool on = false;
    float brightness = 1.0f, alpha = 1.0f;

    void apply(int face) const {
        if (!on) return;
        const float b = face < 2 ? brightness
                        : face < 4 ? 0.5f * brightness
                                   : static_cast<float>(0.73 * static_cast<double>(brightness));
        Tesselator::instance.color(b, b, b, alpha);
    }
};

const TextureUVCoordinateSet& boxTexture(Tile* tile, int face, int data, BoxTextures kind) {
    if (kind == BoxTextures::PER_FACE) return tile->getTexture(face);
    // Up shows the texture of face 0 and down that of face 1.
    const int source = face == 1 ? 0 : (face == 0 ? 1 : face);
    return kind == BoxTextures::WALL ? tile->getTexture(source, data) : tile->getTexture(source);
}

// One face of the tile's current shape, by face number.
void emitObjectFace(TileRenderer& r, int face, Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv) {
    switch (face) {
    case 0: r.renderFaceDown(tile, x, y, z, uv); break;
    case 1: r.renderFaceUp(tile, x, y, z, uv); break;
    case 2: r.renderNorth(tile, x, y, z, uv); break;
    case 3: r.renderSouth(tile, x, y, z, uv); break;
    case 4: r.renderWest(tile, x, y, z, uv); break;
    default: r.renderEast(tile, x, y, z, uv); break;
    }
}

// Every box set on the tile in turn with its six faces, down to east.
template <size_t N>
void emitBoxes(TileRenderer& renderer, Tile* tile, int data, const Box (&boxes)[N], BoxTextures kind,
                      const Shade& shade) {
    for (const Box& b : boxes) {
        tile->setShape(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1);
        for (int face = 0; face < 6; face++) {
            shade.apply(face);
            emitObjectFace(renderer, face, tile, 0.0f, 0.0f, 0.0f, boxTexture(tile, face, data, kind));
        }
    }
}

} // namespace

void TileRenderer::renderGuiTile(Tile* tile, int data, float brightness, float alpha) {
    const bool savedNormals = emitNormals;
    emitNormals = false;
    Tesselator& t = Tesselator::instance;
    Shade shade{true, brightness, alpha};
    const int shape = tile->getRenderShape();
    if (shape == SHAPE_BLOCK || shape == SHAPE_PILLAR || tile == Tile::chest) {
        // The icon transform shows the top, the south and the west face.
        tile->updateDefaultShape();
        t.begin(24);
        shade.apply(1);
        renderFaceUp(tile, 0, 0, 0, tile->getCarriedTexture(1, data));
        shade.apply(3);
        renderSouth(tile, 0, 0, 0, tile->getCarriedTexture(3, data));
        shade.apply(4);
        renderWest(tile, 0, 0, 0, tile->getCarriedTexture(4, data));
        t.draw(true);
    } else if (shape == SHAPE_CROSS) {
        t.begin(8);
        shade.apply(0);
        tesselateCrossTexture(tile, data, -0.5f, -0.5f, -0.5f);
        t.draw(true);
    } else if (shape == SHAPE_STAIRS) {
        t.begin(48);
        emitBoxes(*this, tile, data, STAIRS_BOXES, BoxTextures::PER_FACE, shade);
        t.draw(true);
    } else if (shape == SHAPE_FENCE) {
        t.begin(96);
        emitBoxes(*this, tile, data, FENCE_BOXES, BoxTextures::PER_FACE, shade);
        t.draw(true);
        tile->setShape(0, 0, 0, 1, 1, 1);
    } else if (shape == SHAPE_CACTUS) {
        // The sides sit 1/16 inside the bounds, as on a cactus in the world.
        tile->updateDefaultShape();
        t.begin(24);
        shade.apply(0);
        renderFaceDown(tile, 0, 0, 0, tile->getTexture(0));
        renderFaceUp(tile, 0, 0, 0, tile->getTexture(1));
        shade.apply(2);
        renderNorth(tile, 0, 0, SIXTEENTH, tile->getTexture(2));
        renderSouth(tile, 0, 0, -SIXTEENTH, tile->getTexture(3));
        shade.apply(4);
        renderWest(tile, SIXTEENTH, 0, 0, tile->getTexture(4));
        renderEast(tile, -SIXTEENTH, 0, 0, tile->getTexture(5));
        t.draw(true);
    } else if (shape == SHAPE_FENCE_GATE) {
        t.begin(72);
        emitBoxes(*this, tile, data, GATE_ICON_BOXES, BoxTextures::GATE, shade);
        t.draw(true);
        tile->setShape(0, 0, 0, 1, 1, 1);
    } else if (shape == SHAPE_WALL) {
        t.begin(96);
        emitBoxes(*this, tile, data, WALL_ICON_BOXES, BoxTextures::WALL, shade);
        t.draw(true);
        tile->setShape(0, 0, 0, 1, 1, 1);
    }
    emitNormals = savedNormals;
}

void TileRenderer::renderTile(Tile* tile, int data, bool normals) {
    emitNormals = normals;
    Tesselator& t = Tesselator::instance;
    const Shade none;
    const int shape = tile->getRenderShape();
    // Box shapes are built in 0..1 and moved to be centred on the origin.
    auto centred = [&](int vertices, auto&& emit) {
        t.addOffset(-0.5f, -0.5f, -0.5f);
        t.begin(vertices);
        emit();
        t.draw(false);
        t.addOffset(0.5f, 0.5f, 0.5f);
    };
    switch (shape) {
    case SHAPE_BLOCK:
    case SHAPE_PILLAR:
        // Carried textures and no axis turn: a log shows its bark sides.
        tile->updateDefaultShape();
        centred(24, [&] {
            t.normal(Vec3::NEG_UNIT_Y);
            for (int face = 0; face < 6; face++) {
                emitObjectFace(*this, face, tile, 0, 0, 0, tile->getCarriedTexture(face, data));
            }
        });
        break;
    case SHAPE_CROSS:
        t.begin(8);
        tesselateCrossTexture(tile, data, -0.5f, -0.5f, -0.5f);
        t.draw(false);
        break;
    case SHAPE_ROW:
        t.begin(0);
        t.normal(0.0f, -1.0f, 0.0f);
        tesselateRowTexture(tile, data, -0.5f, -0.5f, -0.5f);
        t.draw(false);
        break;
    case SHAPE_STAIRS:
        centred(48, [&] { emitBoxes(*this, tile, data, STAIRS_BOXES, BoxTextures::PER_FACE, none); });
        break;
    case SHAPE_FENCE:
        centred(96, [&] { emitBoxes(*this, tile, data, FENCE_BOXES, BoxTextures::PER_FACE, none); });
        tile->setShape(0, 0, 0, 1, 1, 1);
        break;
    case SHAPE_CACTUS:
        tile->updateDefaultShape();
        t.offset(-0.5f, -0.5f, -0.5f);
        t.begin(24);
        renderFaceDown(tile, 0, 0, 0, tile->getTexture(0));
        renderFaceUp(tile, 0, 0, 0, tile->getTexture(1));
        t.addOffset(0, 0, SIXTEENTH);
        renderNorth(tile, 0, 0, 0, tile->getTexture(2));
        t.addOffset(0, 0, -SIXTEENTH);
        t.addOffset(0, 0, -SIXTEENTH);
        renderSouth(tile, 0, 0, 0, tile->getTexture(3));
        t.addOffset(0, 0, SIXTEENTH);
        t.addOffset(SIXTEENTH, 0, 0);
        renderWest(tile, 0, 0, 0, tile->getTexture(4));
        t.addOffset(-SIXTEENTH, 0, 0);
        t.addOffset(-SIXTEENTH, 0, 0);
        renderEast(tile, 0, 0, 0, tile->getTexture(5));
        t.addOffset(SIXTEENTH, 0, 0);
        t.draw(false);
        t.offset(0, 0, 0);
        break;
    case SHAPE_STEM:
        t.begin(8);
        tile->updateDefaultShape();
        tesselateStemTexture(tile, data, tile->maxY, -0.5f, -0.5f, -0.5f);
        t.draw(false);
        break;
    case SHAPE_FENCE_GATE:
        centred(72, [&] { emitBoxes(*this, tile, data, GATE_HAND_BOXES, BoxTextures::GATE, none); });
        tile->setShape(0, 0, 0, 1, 1, 1);
        break;
    case SHAPE_CHEST:
        // The chest model comes with the tile-entity renderers.
        break;
    case SHAPE_WALL:
        centred(96, [&] { emitBoxes(*this, tile, data, WALL_HAND_BOXES, BoxTextures::WALL, none); });
        tile->setShape(0, 0, 0, 1, 1, 1);
        break;
    default:
        break;
    }
    emitNormals = false;
}
