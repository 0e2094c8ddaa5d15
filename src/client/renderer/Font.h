#pragma once

#include <string>
#include <vector>

#include "client/renderer/TextMeasure.h"

class AppPlatform;
class Options;
class Textures;
struct GlyphQuad;

// Draws and measures text for the HUD, chat, screens, signs and name tags.
// Plain strings come from the 8-bit glyph sheet (16 x 16 cells of 8 x 8
// pixels); a string holding any code point above 255 is drawn entirely from
// the unicode pages "font/glyph_XX.png". Glyphs are quads through the shared
// Tesselator, one batch per glyph page; colours are 0xAARRGGBB with alpha 0
// meaning opaque. Main thread only.
class Font {
public:
    static constexpr int GRID = 16;
    static constexpr const char* SIZE_TABLE = "images/font/glyph_sizes.bin";

    Font(AppPlatform* platform, Options* options, const std::string& sheet, Textures* textures);
    virtual ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Measures the glyph sheet and reads the size table.
    void init(Options* options);

    void draw(const char* text, float x, float y, int colour);
    void draw(const std::string& text, float x, float y, int colour);
    void draw(const char* text, float x, float y, int colour, bool darken);
    void draw(const std::string& text, float x, float y, int colour, bool darken);
    // The text with a shadow a quarter as bright one unit right and down.
    void drawShadow(const std::string& text, float x, float y, int colour);
    void drawShadow(const char* text, float x, float y, int colour);
    void drawShadow(const std::string& text, float x, float y, int colour, int shadowColour);
    void drawSlow(const std::string& text, float x, float y, int colour, bool darken);
    void drawSlow(const char* text, int length, float x, float y, int colour, bool darken);
    // Shadowed text scaled and then rotated (degrees) about (x, y); centred
    // puts the middle of the text there. The last argument is unused.
    void drawTransformed(const std::string& text, float x, float y, int colour, float angle, float scale,
                         bool centred, float unused);
    // The text broken into lines no wider than maxWidth; centred lines sit in
    // the middle of the maxWidth box.
    void drawWordWrap(const std::string& text, float x, float y, float maxWidth, int colour, bool shadow,
                      bool centred);

    int width(const std::string& text) const { return measure.width(text); }
    int height(const std::string& text, int maxWidth) const { return measure.height(text, maxWidth); }
    float getPixelLength(const std::string& text) const { return measure.getPixelLength(text); }
    int charWidth(int codePoint, bool unicode) const { return measure.charWidth(codePoint, unicode); }
    static bool containsUnicodeChar(const std::string& text) { return TextMeasure::containsUnicodeChar(text); }
    static std::vector<TextMeasure::Paragraph> getParagraphs(const std::string& text) {
        return TextMeasure::getParagraphs(text);
    }

    // Appends the glyph's quad to the open Tesselator batch; returns its
    // advance.
    float buildChar(int codePoint, float x, float y, bool unicode);
    // The quad's four corners into the open Tesselator batch (bottom left,
    // bottom right, top right, top left); nothing for an undrawn glyph.
    static void appendQuad(const GlyphQuad& quad);
    void setDefaultTexture();
    void setUnicodeTexture(int page);

    // Handed to every batch's draw. A caller that enabled the texture and
    // colour arrays itself may clear it for one draw; each draw sets it again.
    bool getArrayEnabling() const { return arrayEnabling; }
    void setArrayEnabling(bool enable) { arrayEnabling = enable; }

    int getLineHeight() const { return lineHeight; }
    const TextMeasure& getMeasure() const { return measure; }

private:
    bool arrayEnabling = true;
    int lineHeight = TextMeasure::LINE_HEIGHT;
    TextMeasure measure;  // glyph widths and the size table
    std::string sheet;
    Textures* textures;   // not owned
    Options* options;     // not owned, not consulted
    AppPlatform* platform;  // reads the size table; not owned
};
