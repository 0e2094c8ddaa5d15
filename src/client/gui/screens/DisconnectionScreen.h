#pragma once

#include <string>

#include "client/gui/Screen.h"

// Tells the player why the game they joined ended; its buttons and drawing
// come with the front-door screens.
class DisconnectionScreen : public Screen {
public:
    explicit DisconnectionScreen(const std::string& message) : message(message) {}

    std::string message;
};
