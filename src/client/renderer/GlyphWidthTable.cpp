#include "client/renderer/GlyphWidthTable.h"

namespace {
// The rightmost column of the cell that has ink (a red byte above 0), -1
// when the cell is blank.
int rightmostInkedColumn(const unsigned char* rgba, int rowBytes, int cellX, int cellY) {
    for (int column = GlyphWidthTable::CELL - 1; column >= 0; --column) {
        for (int row = 0; row < GlyphWidthTable::CELL; ++row) {
            const unsigned char* pixel = rgba + (cellY + row) * rowBytes + (cellX + column) * 4;
            if (pixel[0] != 0) return column;
        }
    }
    return -1;
}
}  // namespace

bool GlyphWidthTable::measure(const unsigned char* rgba, int width, int height) {
    for (int i = 0; i < GLYPHS; ++i) {
        widths[i] = 0;
        floatWidths[i] = 0.0f;
    }
    // A smaller picture would send the scan past its pixels.
    if (rgba == nullptr || width < SHEET_SIZE || height < SHEET_SIZE) return false;
    const int rowBytes = width * 4;
    for (int i = 0; i < GLYPHS; ++i) {
        const int r = rightmostInkedColumn(rgba, rowBytes, (i % GRID) * CELL, (i / GRID) * CELL);
        widths[i] = i == ' ' ? SPACE_WIDTH : r + 2;
        floatWidths[i] = static_cast<float>(widths[i]);
    }
    return true;
}
