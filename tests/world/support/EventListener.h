/*
 * Records level events in two parallel lists, so entry i of sources is the player passed with
 * entry i of events; clear both together.
 */
#pragma once

#include <vector>

#include "world/level/LevelListener.h"

class Player;

namespace testworld {

// Counts level events by type.
class EventListener : public LevelListener {
public:
    void levelEvent(Player* source, int type, int, int, int, int) override {
        events.push_back(type);
        sources.push_back(source);
    }
    int count(int type) const {
        int n = 0;
        for (int t : events) n += t == type ? 1 : 0;
        return n;
    }
    std::vector<int> events;
    std::vector<Player*> sources;
};

} // namespace testworld
