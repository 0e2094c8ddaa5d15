/*
 * Decodes a string and feeds a sink with glyphs grouped by page, closing each opened page before
 * the next and after the last.
 */
#include "client/renderer/FontTextWalker.h"

#include "client/renderer/FontGlyph.h"
#include "client/renderer/GlyphBatchSink.h"
#include "client/renderer/Utf8Reader.h"

void FontTextWalker::walk(const char* text, int length, int lineHeight, GlyphBatchSink& sink) {
    // Scanned up front, since one high code point moves even the plain letters before it to the
    // unicode pages.
    const bool unicodeString = Utf8Reader::hasCodePointAbove(text, length, 255);
    int activePage = -1;
    float x = 0.0f;
    float y = 0.0f;
    Utf8Reader reader(text, length);
    int c = 0;
    while (reader.next(c)) {
        const int page = FontGlyph::pageOf(c);
        const bool unicode = unicodeString || page != 0;
        // A leading space reaches the sink with no page open, so glyph must cope with that; a line
        // feed counts as page 0 and does switch.
        if (c != FontGlyph::SPACE && page != activePage) {
            if (activePage >= 0) sink.closePage();
            sink.openPage(page, unicode);
            activePage = page;
        }
        if (c == FontGlyph::LINE_FEED) {
            x = 0.0f;
            y += static_cast<float>(lineHeight);
        } else {
            x += sink.glyph(c, x, y, unicode);
        }
    }
    if (activePage >= 0) sink.closePage();
}
