#pragma once

class GlyphBatchSink;

// Lays out one string: decodes it, moves the cursor (line feeds return to
// x 0 one line lower) and hands the glyphs to a sink in page batches. Spaces
// only advance and never switch the page.
class FontTextWalker {
public:
    // Draws the first length bytes of text. A string holding any code point
    // above 255 is drawn entirely from the unicode pages.
    static void walk(const char* text, int length, int lineHeight, GlyphBatchSink& sink);
};
