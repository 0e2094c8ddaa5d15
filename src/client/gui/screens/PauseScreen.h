#pragma once

#include "client/gui/Screen.h"

// The game menu over a running world; its buttons come with the screen.
// The two forms differ in their layout.
class PauseScreen : public Screen {
public:
    explicit PauseScreen(bool alternative) : alternative(alternative) {}

    bool alternative;
};
