#pragma once

#include <string>

#include "client/gui/Screen.h"

// Asks the platform for the name under which the kept copy of a joined
// world is stored, renames it, and goes on to the title screen.
class RenameMPLevelScreen : public Screen {
public:
    explicit RenameMPLevelScreen(const std::string& levelId) : levelId(levelId) {}

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    // Once the dialog has closed: the rename when it was confirmed, then the
    // title screen. Nothing while it is open.
    void checkDialog();

    // The typed name without the characters a folder name cannot hold;
    // "saved_world" when nothing is left.
    static std::string safeName(const std::string& typed);

    std::string levelId;
};
