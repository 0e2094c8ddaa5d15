#pragma once

#include "client/gui/Screen.h"
#include "world/level/storage/LevelSummary.h"

namespace Touch {

// Stand-in until the delete-world confirmation lands.
class DeleteWorldScreen : public Screen {
public:
    explicit DeleteWorldScreen(const LevelSummary& world) : world(world) {}
    bool isInGameScreen() override { return false; }

    LevelSummary world;
};

} // namespace Touch
