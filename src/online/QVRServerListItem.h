#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One online server as its list row shows it.
struct QVRServerListItem {
    int64_t id = 0;
    std::string name = "My World";
    bool joinable = false;
    // The row's second line.
    std::string infoText;
    bool manageable = false;
    int maxPlayers = 0;
    std::string gameMode = "creative";
    // Their count is the player count shown.
    std::vector<std::string> players;
    std::map<std::string, std::string> attributes;
};
