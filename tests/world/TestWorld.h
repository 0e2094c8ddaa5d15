#pragma once

// A small world for the world tests: a flat generator, an in-memory storage,
// a dimension that hands out that generator, recording listeners and tiles,
// and a registry of a few tiles that is cleared again after each test.

#include "world/support/TestIds.h"
#include "world/support/RecordingTile.h"
#include "world/support/NoBoxTile.h"
#include "world/support/TestTiles.h"
#include "world/support/GeneratorLog.h"
#include "world/support/TestGenerator.h"
#include "world/support/TestDimension.h"
#include "world/support/TestChunkStorage.h"
#include "world/support/TestLevelStorage.h"
#include "world/support/RecordingListener.h"
#include "world/support/RecordingLiquidTile.h"
#include "world/support/RecordingBroadcaster.h"
#include "world/support/WorldTest.h"
