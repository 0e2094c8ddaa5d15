/*
 * Works out one glyph's quad and advance from its code point, the cursor and the two size tables.
 */
#include "client/renderer/FontGlyph.h"

#include <cmath>

#include "client/renderer/GlyphSizeTable.h"
#include "client/renderer/GlyphWidthTable.h"

GlyphQuad FontGlyph::build(int c, float x, float y, bool unicode, const GlyphWidthTable& widths,
                           const GlyphSizeTable& sizes) {
    GlyphQuad quad;
    if (c == SPACE) {
        quad.advance = static_cast<float>(GlyphWidthTable::SPACE_WIDTH);
        return quad;
    }
    c = glyphFor(c);
    const bool paged = unicode || c > 255;
    if (paged) x -= static_cast<float>(sizes.firstColumn(c));

    // The code point's low byte picks the cell: 65 gives column 1, row 4. Texture coordinates are
    // fractions of a page 16 cells wide, so they suit 8-pixel and 16-pixel cells alike.
    const int col = c % 16;
    const int row = (c / 16) % 16;
    quad.drawn = true;
    quad.u0 = static_cast<float>(16 * col) * UV_SCALE;
    quad.u1 = (static_cast<float>(16 * col) + 15.99f) * UV_SCALE;
    quad.v0 = static_cast<float>(16 * row) * UV_SCALE;
    quad.v1 = (static_cast<float>(16 * row) + 15.99f) * UV_SCALE;
    // Only the drawn edges are floored; the walker's cursor keeps its fraction.
    quad.x0 = std::floor(x);
    quad.x1 = std::floor(x + 8.0f);
    quad.y0 = y;
    quad.y1 = y + 8.0f;
    quad.advance = paged ? sizes.advance(c) : widths.widthF(c);
    return quad;
}
