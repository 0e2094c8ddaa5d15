#pragma once

#include <memory>

class Dimension;
class LevelData;

// Makes the dimension of a level that was given none.
class DimensionFactory {
public:
    static std::unique_ptr<Dimension> createDefaultDimension(LevelData* data);
};
