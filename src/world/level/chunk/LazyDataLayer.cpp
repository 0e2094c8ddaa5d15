#include "world/level/chunk/LazyDataLayer.h"

#include <cstring>

namespace {
alignas(64) const uint8_t ZEROS[LazyDataLayer::BYTES] = {};
} // namespace

const uint8_t* LazyDataLayer::zeros() { return ZEROS; }

void LazyDataLayer::take() {
    own = std::make_unique<uint8_t[]>((size_t)BYTES);
    view = own.get();
}

void LazyDataLayer::clear() {
    own.reset();
    view = zeros();
}

void LazyDataLayer::releaseIfDark() {
    if (!own) return;
    // Eight bytes at a time: a lit layer usually shows it early.
    for (int i = 0; i < BYTES; i += 8) {
        uint64_t word;
        std::memcpy(&word, own.get() + i, sizeof word);
        if (word != 0) return;
    }
    clear();
}
