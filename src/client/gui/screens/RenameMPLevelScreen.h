#pragma once

#include <string>

#include "client/gui/Screen.h"

// Asks for the name under which a kept copy of a joined world is stored.
class RenameMPLevelScreen : public Screen {
public:
    explicit RenameMPLevelScreen(const std::string& levelId) : levelId(levelId) {}

    std::string levelId;
};
