/*
 * Overrides two Tile answers, the collision box and the solid-render flag, and leaves the rest of
 * Tile as it is, constructors included.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/level/LevelListener.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/dimension/Dimension.h"
#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/LevelStorage.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace testworld {

// A tile without collision, like tall grass.
class NoBoxTile : public Tile {
public:
    using Tile::Tile;
    // Null stands for "no box", so a caller has to test the pointer before reading it.
    AABB* getAABB(Level*, int, int, int) override { return nullptr; }
    bool isSolidRender() override { return false; }
};

} // namespace testworld
