#pragma once

#include <memory>

#include "util/AssetFile.h"

// The drawn columns of every unicode glyph: one byte per code point 0..0xFFFF,
// the first drawn column in the high four bits and the last in the low four,
// within the glyph's 16-pixel cell. Without a table every byte reads 0.
class GlyphSizeTable {
public:
    static constexpr int ENTRIES = 65536;

    // Keeps the bytes of the file when it holds exactly one byte per code
    // point; any other file is freed and the table stays absent.
    bool adopt(AssetFile file);
    bool present() const { return bytes != nullptr; }

    // 0 without a table and for code points outside it.
    int byteOf(int codePoint) const;
    int firstColumn(int codePoint) const { return byteOf(codePoint) >> 4; }
    // The whole-pixel advance used to measure: 0 for a glyph whose byte is 0.
    int charWidth(int codePoint) const;
    // The advance used to draw, which counts half pixels; a byte of 0 (also
    // when there is no table) gives the advance of an empty glyph.
    float advance(int codePoint) const;

private:
    std::unique_ptr<unsigned char[]> bytes;
};
