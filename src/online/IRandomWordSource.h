#pragma once

#include <cstdint>

// Where the random words of a join payload come from.
class IRandomWordSource {
public:
    virtual ~IRandomWordSource() = default;
    // False when no word could be drawn.
    virtual bool nextWord(uint32_t& word) = 0;
};
