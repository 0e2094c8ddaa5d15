#pragma once

#include "world/level/storage/ChunkStorage.h"

// Keeps no chunks: every chunk is generated and nothing is written.
class MemoryChunkStorage : public ChunkStorage {};
