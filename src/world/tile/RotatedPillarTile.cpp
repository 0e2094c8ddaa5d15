/*
 * Keeps a variant and an axis in one data value: placement packs them, and getTexture reads the
 * axis to ask getDirTexture for an end or a side picture.
 */
#include "world/tile/RotatedPillarTile.h"

RotatedPillarTile::RotatedPillarTile(int id, const Material* material) : Tile(id, material) {}

int RotatedPillarTile::getRenderShape() { return 31; }

const TextureUVCoordinateSet& RotatedPillarTile::getTexture(int face, int data) {
    // Axis 12 matches no branch below, so end stays false on all six faces.
    const int axis = data & 12;
    bool end = false;
    if (axis == 0) end = face == 0 || face == 1;
    else if (axis == 4) end = face == 4 || face == 5;
    else if (axis == 8) end = face == 2 || face == 3;
    return getDirTexture(end ? 0 : 5, data);
}

int RotatedPillarTile::getPlacementDataValue(Level*, int, int, int, int face, float, float, float,
                                             Mob*, int itemValue) {
    int axis = 0;
    if (face == 2 || face == 3) axis = 8;
    else if (face == 4 || face == 5) axis = 4;
    // Item value 6 placed against face 2 keeps variant 2 and takes axis 8, giving 10.
    return (itemValue & 3) | axis;
}

const TextureUVCoordinateSet& RotatedPillarTile::getDirTexture(int, int) { return tex; }
