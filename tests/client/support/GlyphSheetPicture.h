#pragma once

#include <vector>

// A 128 x 128 RGBA glyph sheet drawn by hand for the font's tests: 16 x 16
// cells of 8 x 8 pixels, transparent until inked.
struct GlyphSheetPicture {
    static constexpr int SIZE = 128;

    std::vector<unsigned char> rgba = std::vector<unsigned char>(SIZE * SIZE * 4, 0);

    // Sets one pixel of the glyph's cell to the given red (and opaque white
    // otherwise), column and row within the cell.
    void ink(int glyph, int column, int row, unsigned char red = 255) {
        unsigned char* p = &rgba[((glyph / 16 * 8 + row) * SIZE + glyph % 16 * 8 + column) * 4];
        p[0] = red;
        p[1] = p[2] = p[3] = 255;
    }
    // Inks the glyph's columns 0 .. columns - 1 in its middle row.
    void inkColumns(int glyph, int columns) {
        for (int c = 0; c < columns; ++c) ink(glyph, c, 3);
    }
};
