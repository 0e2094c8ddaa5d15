#pragma once

#include <string>

// One line of the chat log, aged by the HUD every tick.
class GuiMessage {
public:
    // text is "<" + user + "> " + message, or message alone without a user.
    GuiMessage(const std::string& user, const std::string& message, int duration);
    virtual ~GuiMessage();

    GuiMessage(const GuiMessage&) = default;
    GuiMessage(GuiMessage&&) = default;
    GuiMessage& operator=(const GuiMessage&) = default;
    GuiMessage& operator=(GuiMessage&&) = default;

    int age = 0;  // ticks since the line was added
    int duration;  // ticks
    std::string message;
    std::string user;
    std::string text;  // the line shown
};
