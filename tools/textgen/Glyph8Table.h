#pragma once

// The 8x8 glyphs of the 8-bit font sheet, drawn as rows of '#' (ink) and
// '.' (empty) separated by '/', top row first, left-aligned at column 0.
// Rows not given stay empty.
struct Glyph8 {
    int code;
    const char* rows;
};

// A letter built from a base shape with a mark above (or a cedilla below):
// the mark's rows start at row 0 and the base starts at baseRow; both are
// centred on each other and shifted so the glyph starts at column 0.
struct ComposedGlyph8 {
    int code;
    const char* base;
    int baseRow;
    const char* mark;
    int markRow;
};

extern const Glyph8 GLYPH8_TABLE[];
extern const int GLYPH8_COUNT;
extern const ComposedGlyph8 COMPOSED_GLYPH8_TABLE[];
extern const int COMPOSED_GLYPH8_COUNT;
