/*
 * Turns each overridden send call into one line of text, kept in call order in a public list that
 * tests read directly.
 */
#pragma once

#include <string>
#include <vector>

#include "world/entity/SynchedEntityData.h"
#include "world/level/LevelBroadcaster.h"

namespace testworld {

// Writes what a host level would send to its peers as lines.
class RecordingBroadcaster : public LevelBroadcaster {
public:
    void sendSetTime(int time, bool active) override {
        sent.push_back("time " + std::to_string(time) + (active ? " running" : " stopped"));
    }
    void sendEntityData(int entityId, SynchedEntityData& data) override {
        sent.push_back("data " + std::to_string(entityId));
        // Once recorded, the data counts as sent, so its dirty marks are cleared.
        data.clearDirty();
    }
    // The signed char is printed as a number, not a character: entity 7 with event 3 gives "event
    // 7 3".
    void sendEntityEvent(int entityId, signed char event) override {
        sent.push_back("event " + std::to_string(entityId) + " " + std::to_string(event));
    }

    void sendSetHealth(int health) override { sent.push_back("health " + std::to_string(health)); }

    std::vector<std::string> sent;
};

} // namespace testworld
