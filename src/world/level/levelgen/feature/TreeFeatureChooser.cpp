/*
 * Picks a tree by biome from the caller's random numbers: one forest tree in five is a birch and
 * one taiga tree in three a pine. A null biome gets the round tree.
 */
#include "world/level/levelgen/feature/TreeFeatureChooser.h"

#include "math/Random.h"
#include "world/level/biome/Biome.h"
#include "world/level/levelgen/feature/BirchFeature.h"
#include "world/level/levelgen/feature/PineFeature.h"
#include "world/level/levelgen/feature/SpruceFeature.h"
#include "world/level/levelgen/feature/TreeFeature.h"

std::unique_ptr<Feature> TreeFeatureChooser::getTreeFeature(Biome* biome, Random* random) {
    if (biome != nullptr && biome == Biome::forest) {
        if (random->genrand_int32() % 5u == 0) return std::make_unique<BirchFeature>(false);
        // The value is thrown away, but the draw still counts: without it everything drawn later
        // from the same Random would change.
        random->genrand_int32();
        return std::make_unique<TreeFeature>(false, 0);
    }
    if (biome != nullptr && biome == Biome::taiga) {
        if (random->genrand_int32() % 3u == 0) return std::make_unique<PineFeature>();
        return std::make_unique<SpruceFeature>(false);
    }
    // Rainforest and every other biome: one draw, then the round tree.
    random->genrand_int32();
    return std::make_unique<TreeFeature>(false, 0);
}
