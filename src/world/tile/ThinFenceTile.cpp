/*
 * Joins a thin slab to its four horizontal neighbours. attachsTo decides which sides connect.
 * updateShape merges the arms into one bounding box, while addAABBs tests one slab per axis, so an
 * L or T joint collides more tightly than its outline. Both write the shape shared by the whole
 * kind.
 */
#include "world/tile/ThinFenceTile.h"

#include "world/level/Level.h"

ThinFenceTile::ThinFenceTile(int tileId, const std::string& texture, const std::string& edge,
                             const Material* mat, bool drops)
    : Tile(tileId, texture, mat), edgeTexture(getTextureUVCoordinateSet(edge, 0)),
      dropsItself(drops) {}

bool ThinFenceTile::isCubeShaped() { return false; }

int ThinFenceTile::getRenderShape() { return 18; }

// The range check must come first because t indexes solid. A pane's own entry there is false,
// since isSolidRender returns false, so its own id needs a separate test.
bool ThinFenceTile::attachsTo(int t) {
    if (t < 0 || t >= NUM_TILES) return false;
    return Tile::solid[t] || t == id || (Tile::glass != nullptr && t == Tile::glass->id);
}

void ThinFenceTile::updateShape(LevelSource* source, int x, int y, int z) {
    const bool n = attachsTo(source->getTile(x, y, z - 1));
    const bool s = attachsTo(source->getTile(x, y, z + 1));
    const bool w = attachsTo(source->getTile(x - 1, y, z));
    const bool e = attachsTo(source->getTile(x + 1, y, z));
    if (!n && !s && !w && !e) {
        setShape(0, 0, 0, 1, 1, 1);
        return;
    }
    // The slab is 0.125 thick, 0.4375 to 0.5625. With only w and n set, the box spans 0 to 0.5625
    // on both x and z.
    setShape(w ? 0.0f : 0.4375f, 0, n ? 0.0f : 0.4375f, e ? 1.0f : 0.5625f, 1,
             s ? 1.0f : 0.5625f);
}

void ThinFenceTile::updateDefaultShape() { setShape(0, 0, 0, 1, 1, 1); }

bool ThinFenceTile::shouldRenderFace(LevelSource* source, int x, int y, int z, int face) {
    // The position is that of the neighbouring cell, so faces between two joined panes are
    // dropped.
    if (source->getTile(x, y, z) == id) return false;
    return Tile::shouldRenderFace(source, x, y, z, face);
}

void ThinFenceTile::addAABBs(Level* level, int x, int y, int z, const AABB* box,
                             std::vector<AABB>& out) {
    const bool n = attachsTo(level->getTile(x, y, z - 1));
    const bool s = attachsTo(level->getTile(x, y, z + 1));
    const bool w = attachsTo(level->getTile(x - 1, y, z));
    const bool e = attachsTo(level->getTile(x + 1, y, z));
    const bool none = !n && !s && !w && !e;
    if (w || e || none) {
        // An arm reaches from the cell edge to the middle: w alone gives x 0 to 0.5, w and e give
        // 0 to 1. With no neighbour, both full slabs form a cross.
        setShape(w || none ? 0.0f : 0.5f, 0, 0.4375f, e || none ? 1.0f : 0.5f, 1, 0.5625f);
        Tile::addAABBs(level, x, y, z, box, out);
    }
    if (n || s || none) {
        setShape(0.4375f, 0, n || none ? 0.0f : 0.5f, 0.5625f, 1, s || none ? 1.0f : 0.5f);
        Tile::addAABBs(level, x, y, z, box, out);
    }
}

bool ThinFenceTile::isSolidRender() { return false; }

int ThinFenceTile::getResource(int data, Random* random) {
    // spawnResources skips ids of 0 or less, so 0 means no drop.
    return dropsItself ? Tile::getResource(data, random) : 0;
}

int ThinFenceTile::getRenderLayer() { return 1; }
