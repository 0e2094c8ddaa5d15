/*
 * Adopts a table of one byte per code point and derives both glyph advances from a single
 * range-checked lookup.
 */
#include "client/renderer/GlyphSizeTable.h"

bool GlyphSizeTable::adopt(AssetFile file) {
    std::unique_ptr<unsigned char[]> owned(file.data);
    if (file.data == nullptr || file.size != ENTRIES) {
        bytes.reset();
        return false;
    }
    bytes = std::move(owned);
    return true;
}

int GlyphSizeTable::byteOf(int codePoint) const {
    if (bytes == nullptr || codePoint < 0 || codePoint >= ENTRIES) return 0;
    return bytes[codePoint];
}

int GlyphSizeTable::charWidth(int codePoint) const {
    const int b = byteOf(codePoint);
    if (b == 0) return 0;
    // Byte 0x06 spans 7 columns, giving 7 / 2 + 1 = 4 here but 4.5 in advance().
    return ((b & 0x0f) + 1 - (b >> 4)) / 2 + 1;
}

float GlyphSizeTable::advance(int codePoint) const {
    const int b = byteOf(codePoint);
    // Byte 0 still counts one column, so it yields 1.5.
    return static_cast<float>((b & 0x0f) + 1 - (b >> 4)) * 0.5f + 1.0f;
}
