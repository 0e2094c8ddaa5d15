#include "world/level/levelgen/OrePlan.h"

#include "world/level/Level.h"
#include "world/level/levelgen/feature/OreFeature.h"

bool OrePlan::follow(Level* level, Random& random) const {
    if (!complete || level->instaTick || !(random == start)) return false;
    size_t begin = 0;
    for (const Vein& vein : veins) {
        OreFeature(vein.tile, vein.count).follow(level, cells.data() + begin, vein.end - begin, x0, z0,
                                                   vein.byColumn);
        begin = vein.end;
    }
    random = end;
    return true;
}
