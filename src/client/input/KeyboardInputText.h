#pragma once

#include <string>

// One piece of typed text (UTF-8, usually one character) with the byte flag
// that is handed on to the screens with it.
struct KeyboardInputText {
    KeyboardInputText() = default;
    KeyboardInputText(std::string typed, unsigned char typedFlag) : text(std::move(typed)), flag(typedFlag) {}

    std::string text;
    unsigned char flag = 0;
    // Place among all keys and text fed since the queues were emptied.
    unsigned order = 0;
};
