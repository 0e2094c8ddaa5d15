#pragma once

// Receives the glyphs of one string batch by batch: a batch per glyph page,
// opened when the page changes.
class GlyphBatchSink {
public:
    virtual ~GlyphBatchSink() = default;

    // pageImage: the page is bound from its own unicode page image rather
    // than the 8-bit glyph sheet.
    virtual void openPage(int page, bool pageImage) = 0;
    virtual void closePage() = 0;
    // Adds the glyph with its cursor at (x, y) relative to the string's
    // origin; returns the cursor's advance.
    virtual float glyph(int codePoint, float x, float y, bool unicode) = 0;
};
