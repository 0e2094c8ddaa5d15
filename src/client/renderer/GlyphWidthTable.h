#pragma once

// Advances of the 256 glyphs of the 8-bit sheet, measured once from its
// pixels: 16 x 16 cells of 8 x 8 RGBA pixels.
class GlyphWidthTable {
public:
    static constexpr int GLYPHS = 256;
    static constexpr int CELL = 8;
    static constexpr int GRID = 16;
    static constexpr int SHEET_SIZE = CELL * GRID;
    static constexpr int SPACE_WIDTH = 4;

    // Measures an RGBA sheet (rows top first, width * 4 bytes a row). A
    // sheet without pixels or smaller than 128 x 128 is treated as missing:
    // every width stays 0 and false is returned.
    bool measure(const unsigned char* rgba, int width, int height);

    int width(int glyph) const { return widths[glyph & 0xff]; }
    float widthF(int glyph) const { return floatWidths[glyph & 0xff]; }
    // All 256 float widths, for the line splitter.
    const float* floats() const { return floatWidths; }

private:
    int widths[GLYPHS] = {};
    float floatWidths[GLYPHS] = {};
};
