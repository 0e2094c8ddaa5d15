/*
 * Carries out the walker's calls on the font and the Tesselator. Each openPage must be matched by
 * one closePage, with that page's glyphs between them, or the origin offset would stay on the
 * Tesselator.
 */
#include "client/renderer/FontBatchDrawer.h"

#include "client/renderer/Font.h"
#include "client/renderer/Tesselator.h"

FontBatchDrawer::FontBatchDrawer(Font& textFont, Tesselator& t, float x, float y, FontColour c)
    : font(textFont), tesselator(t), originX(x), originY(y), colour(c) {}

void FontBatchDrawer::openPage(int page, bool pageImage) {
    if (pageImage) {
        font.setUnicodeTexture(page);
    } else {
        font.setDefaultTexture();
    }
    tesselator.begin(0);
    tesselator.color(colour.r, colour.g, colour.b, colour.a);
    tesselator.addOffset(originX, originY, 0.0f);
}

void FontBatchDrawer::closePage() {
    tesselator.draw(font.getArrayEnabling());
    // The offset adds up rather than being set, so the negated origin undoes openPage's.
    tesselator.addOffset(-originX, -originY, 0.0f);
}

float FontBatchDrawer::glyph(int codePoint, float x, float y, bool unicode) {
    return font.buildChar(codePoint, x, y, unicode);
}
