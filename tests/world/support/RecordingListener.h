/*
 * Turns level notifications into text lines appended to a log that the caller supplies. Each line
 * starts with the listener's name, so several listeners can write to one log and a test can still
 * tell who was called, and in what order.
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
#include "world/support/TestIds.h"

namespace testworld {

// Records the listener calls the tests look at.
class RecordingListener : public LevelListener {
public:
    // The log is borrowed: it must not be null, since no method checks it, and it must outlive the
    // listener.
    explicit RecordingListener(Log* log, std::string name = "listener")
        : log(log), name(std::move(name)) {}

    void tileChanged(int x, int y, int z) override {
        log->push_back(name + " tileChanged " + pos(x, y, z));
    }
    void setTilesDirty(int x0, int y0, int z0, int x1, int y1, int z1) override {
        log->push_back(name + " dirty " + pos(x0, y0, z0) + " " + pos(x1, y1, z1));
    }
    // Only the sound's name is kept; the five numbers are dropped, so a test cannot check them
    // here.
    void playSound(const std::string& sound, float, float, float, float, float) override {
        log->push_back(name + " sound " + sound);
    }
    void entityAdded(Entity*) override { log->push_back(name + " entityAdded"); }
    void entityRemoved(Entity*) override { log->push_back(name + " entityRemoved"); }
    // The player is left out. The line holds the type, the position and then the data value.
    void levelEvent(Player*, int type, int x, int y, int z, int data) override {
        log->push_back(name + " levelEvent " + std::to_string(type) + " " + pos(x, y, z) + " " +
                       std::to_string(data));
    }
    void tileEvent(int x, int y, int z, int b0, int b1) override {
        log->push_back(name + " tileEvent " + pos(x, y, z) + " " + std::to_string(b0) + " " +
                       std::to_string(b1));
    }
    // Records the position alone and never touches the tile entity pointer, so null is fine here.
    void tileEntityChanged(int x, int y, int z, TileEntity*) override {
        log->push_back(name + " tileEntityChanged " + pos(x, y, z));
    }

    Log* log;
    std::string name;
};

} // namespace testworld
