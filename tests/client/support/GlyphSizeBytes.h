#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>

#include "client/renderer/GlyphSizeTable.h"

// A size table file for the font's tests: every byte `fill`, the listed
// code points set to their own bytes.
inline AssetFile glyphSizeFile(std::initializer_list<std::pair<int, unsigned char>> bytes, unsigned char fill = 0,
                               int size = GlyphSizeTable::ENTRIES) {
    auto* data = new unsigned char[size > 0 ? size : 1];
    std::memset(data, fill, size > 0 ? size : 1);
    for (const auto& [codePoint, byte] : bytes) {
        if (codePoint < size) data[codePoint] = byte;
    }
    return AssetFile(data, size);
}
