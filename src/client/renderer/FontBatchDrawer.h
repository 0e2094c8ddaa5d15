#pragma once

#include "client/renderer/FontColour.h"
#include "client/renderer/GlyphBatchSink.h"

class Font;
class Tesselator;

// Puts one string's page batches on the screen: binds each page through the
// font, opens a Tesselator batch in the string's colour shifted to the
// string's origin, and draws it when the page changes. The Tesselator's
// offset is back where it was after every batch.
class FontBatchDrawer : public GlyphBatchSink {
public:
    FontBatchDrawer(Font& font, Tesselator& tesselator, float x, float y, FontColour colour);

    void openPage(int page, bool pageImage) override;
    void closePage() override;
    float glyph(int codePoint, float x, float y, bool unicode) override;

private:
    Font& font;
    Tesselator& tesselator;
    float originX;
    float originY;
    FontColour colour;
};
