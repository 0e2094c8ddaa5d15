#pragma once

#include "client/gui/Screen.h"

// Stand-in until the add-server screen lands.
class AddExternalServerScreen : public Screen {
public:
    bool isInGameScreen() override { return false; }
};
