#include "world/level/levelgen/feature/Feature.h"

#include "world/level/Level.h"

Feature::Feature(bool update) : doUpdate(update) {}

Feature::~Feature() = default;

void Feature::placeBlock(Level* level, int x, int y, int z, int id, int data) {
    if (doUpdate) level->setTileAndData(x, y, z, id, data, 3);
    else level->setTileAndDataNoUpdate(x, y, z, id, data);
}
