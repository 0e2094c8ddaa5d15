#pragma once

#include <memory>

#include "world/level/levelgen/feature/Feature.h"

class Biome;
class Random;

// Which tree a biome grows: forests mix in birches, taiga grows spruces and
// pines, every other biome the round tree. The caller owns the result.
class TreeFeatureChooser {
public:
    static std::unique_ptr<Feature> getTreeFeature(Biome* biome, Random* random);
};
