#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "online/IRandomWordSource.h"

// Hands out the given words in turn, starting over at the end; an empty list
// fails every draw.
class FixedWordSource : public IRandomWordSource {
public:
    explicit FixedWordSource(std::vector<uint32_t> words) : words(std::move(words)) {}

    bool nextWord(uint32_t& word) override {
        if (words.empty()) return false;
        word = words[next++ % words.size()];
        return true;
    }

    size_t drawn() const { return next; }

private:
    std::vector<uint32_t> words;
    size_t next = 0;
};
