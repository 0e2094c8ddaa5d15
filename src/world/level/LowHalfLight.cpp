#include "world/level/LowHalfLight.h"

#include "world/tile/Tile.h"

namespace {

// The tiles lit from around them, one row each.
Tile** const LOW_HALF_TILES[] = {&Tile::stoneSlabHalf, &Tile::woodSlabHalf, &Tile::farmland};

} // namespace

bool LowHalfLight::isLowHalf(int id) {
    if (id <= 0) return false;
    for (Tile** tile : LOW_HALF_TILES) {
        if (*tile != nullptr && (*tile)->id == id) return true;
    }
    return false;
}
