#pragma once

#include "online/IRandomWordSource.h"

// Words from the operating system's cryptographic generator: a join payload
// must not be guessable from the time the game was started.
class SystemRandomWordSource : public IRandomWordSource {
public:
    bool nextWord(uint32_t& word) override;
};
