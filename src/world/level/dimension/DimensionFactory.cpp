/*
 * Picks the day-cycle world without consulting the level data.
 */
#include "world/level/dimension/DimensionFactory.h"

#include "world/level/dimension/Dimension.h"

std::unique_ptr<Dimension> DimensionFactory::createDefaultDimension(LevelData*) {
    return Dimension::getNew(10);
}
