#pragma once

#include <string>
#include <vector>

#include "client/renderer/GlyphSizeTable.h"
#include "client/renderer/GlyphWidthTable.h"

// Measures text with the font's two width tables, without GL: the 8-bit
// sheet's advances for plain strings, the unicode size table for strings
// holding any code point above 255.
class TextMeasure {
public:
    static constexpr int LINE_HEIGHT = 10;

    using Paragraph = std::vector<std::string>;

    GlyphWidthTable& glyphWidths() { return widths; }
    const GlyphWidthTable& glyphWidths() const { return widths; }
    GlyphSizeTable& glyphSizes() { return sizes; }
    const GlyphSizeTable& glyphSizes() const { return sizes; }

    // Width in pixels of the widest line.
    int width(const std::string& text) const;
    // Height of the text wrapped greedily at maxWidth, one line height per
    // wrapped line and per empty paragraph.
    int height(const std::string& text, int maxWidth) const;
    // The float 8-bit widths of every byte summed, no decoding, no lines.
    float getPixelLength(const std::string& text) const;
    int charWidth(int codePoint, bool unicode) const;

    static bool containsUnicodeChar(const std::string& text);
    // Lines (split at line feeds) as lists of words (split at spaces, tabs
    // and carriage returns, empty words dropped). Every line is kept, however
    // long: a long chat line still gets its height.
    static std::vector<Paragraph> getParagraphs(const std::string& text);

private:
    int wrappedLines(const Paragraph& words, int maxWidth) const;

    GlyphWidthTable widths;
    GlyphSizeTable sizes;
};
