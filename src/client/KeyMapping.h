#pragma once

#include <string>

// A named key binding: a localisation key ("key.forward") and the game key
// code that triggers it.
struct KeyMapping {
    KeyMapping() = default;
    KeyMapping(std::string mappingName, int mappingKey) : name(std::move(mappingName)), key(mappingKey) {}

    std::string name;
    int key = 0;
};
