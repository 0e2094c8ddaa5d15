#pragma once

class GlyphSizeTable;
class GlyphWidthTable;

// Where one glyph lands: its screen rectangle (8 x 8 units whatever the
// glyph's pixel size), its texture rectangle in the glyph page, and how far
// the cursor moves after it.
struct GlyphQuad {
    bool drawn = false;  // the space has no quad
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float advance = 0;
};

// The geometry of single glyphs, kept apart from GL so that it can be checked
// without a display.
class FontGlyph {
public:
    static constexpr int SPACE = 32;
    static constexpr int LINE_FEED = 10;
    static constexpr int REPLACEMENT = 0xFFFD;
    static constexpr int LAST_PAGED = 0xFFFF;
    // Slightly below 1/256, so that a cell's far edge stays inside the cell.
    static constexpr float UV_SCALE = 0.0039062f;

    // Code points beyond the glyph pages and the size table are shown and
    // measured as the replacement glyph.
    static int glyphFor(int codePoint) { return codePoint > LAST_PAGED ? REPLACEMENT : codePoint; }
    static int pageOf(int codePoint) { return glyphFor(codePoint) / 256; }

    // The quad of code point c with its cursor at (x, y). A unicode glyph
    // (unicode flag, or c above 255) comes from a 16-pixel page cell and is
    // moved left by its first drawn column.
    static GlyphQuad build(int c, float x, float y, bool unicode, const GlyphWidthTable& widths,
                           const GlyphSizeTable& sizes);
};
