#pragma once

#include <string>

// The seed a typed seed text stands for.
class WorldSeed {
public:
    // A number at the start of the text (optional sign, then digits; "12ab"
    // is 12) is the seed, clamped to the int range; any other text gives
    // its string hash. The caller trims and handles empty texts.
    static int fromText(const std::string& text);
};
