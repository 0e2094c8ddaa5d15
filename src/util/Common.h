#pragma once

#include <string>

// The game's version as text.
class Common {
public:
    // "0.8.1": sent to the online services and compared between versions.
    static std::string getGameVersionStringNet();
    // "v0.8.1 alpha", shown on the title screen.
    static std::string getGameVersionString();
};
