/*
 * Draws strings as textured quads. Every draw call ends in the drawSlow that takes a length: it
 * sends FontTextWalker over the bytes, and the FontBatchDrawer it passes along calls back into
 * this class to bind pages and append glyphs. The constructor runs init, which loads the widths
 * and the size table into measure, where drawing and wrapping read them. The batches go through
 * the one shared Tesselator, which buildChar and appendQuad expect to be open already.
 */
#include "client/renderer/Font.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>

#include "client/renderer/FontBatchDrawer.h"
#include "client/renderer/FontColour.h"
#include "client/renderer/FontGlyph.h"
#include "client/renderer/FontTextWalker.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "platform/AppPlatform.h"
#include "util/Util.h"

Font::Font(AppPlatform* appPlatform, Options* gameOptions, const std::string& sheetName, Textures* cache)
    : sheet(sheetName), textures(cache), options(gameOptions), platform(appPlatform) {
    init(gameOptions);
}

Font::~Font() = default;

void Font::init(Options*) {
    TextureData* data = textures != nullptr ? textures->loadAndGetTextureData(sheet) : nullptr;
    // A sheet that failed to decode leaves every width 0 and no size table.
    if (data == nullptr || data->pixels == nullptr || data->format != ImageData::FORMAT_RGBA8) return;
    if (!measure.glyphWidths().measure(data->pixels.get(), data->width, data->height)) return;
    if (platform != nullptr) measure.glyphSizes().adopt(platform->readAssetFile(SIZE_TABLE));
}

void Font::draw(const char* text, float x, float y, int colour) {
    draw(text, x, y, colour, false);
}

void Font::draw(const std::string& text, float x, float y, int colour) {
    drawSlow(text, x, y, colour, false);
}

void Font::draw(const char* text, float x, float y, int colour, bool darken) {
    if (text == nullptr) return;
    drawSlow(text, static_cast<int>(std::strlen(text)), x, y, colour, darken);
}

void Font::draw(const std::string& text, float x, float y, int colour, bool darken) {
    drawSlow(text, x, y, colour, darken);
}

void Font::drawSlow(const std::string& text, float x, float y, int colour, bool darken) {
    drawSlow(text.c_str(), static_cast<int>(text.size()), x, y, colour, darken);
}

// The shadow is drawn first so that the text lands on top of it.
void Font::drawShadow(const std::string& text, float x, float y, int colour) {
    drawSlow(text, x + 1.0f, y + 1.0f, colour, true);
    drawSlow(text, x, y, colour, false);
}

void Font::drawShadow(const char* text, float x, float y, int colour) {
    draw(text, x + 1.0f, y + 1.0f, colour, true);
    draw(text, x, y, colour, false);
}

// The shadow colour is used as given, not divided by four, so darken is false in both passes.
void Font::drawShadow(const std::string& text, float x, float y, int colour, int shadowColour) {
    drawSlow(text, x + 1.0f, y + 1.0f, shadowColour, false);
    drawSlow(text, x, y, colour, false);
}

void Font::drawSlow(const char* text, int length, float x, float y, int colour, bool darken) {
    if (text == nullptr) return;
    FontBatchDrawer drawer(*this, Tesselator::instance, x, y, FontColour::of(colour, darken));
    FontTextWalker::walk(text, length, lineHeight, drawer);
    // A cleared flag lasts for one call: in drawShadow the shadow pass uses it up and the text
    // pass gets true again. A null text returns earlier and leaves the flag as it was.
    arrayEnabling = true;
}

void Font::drawTransformed(const std::string& text, float x, float y, int colour, float angle, float scale,
                           bool centred, float) {
    const float w = centred && !text.empty() ? getPixelLength(text) : 0.0f;
    // GL applies the last matrix call to the vertices first: the text is shifted by half its
    // width, rotated, scaled, then moved to (x, y). The shift is therefore in unscaled units: a
    // text 40 wide at scale 2 moves 20 before scaling, 40 after. Only x is centred.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    glScalef(scale, scale, scale);
    glRotatef(angle, 0.0f, 0.0f, 1.0f);
    if (centred) glTranslatef(-0.5f * w, 0.0f, 0.0f);
    drawSlow(text, 1.0f, 1.0f, colour, true);
    drawSlow(text, 0.0f, 0.0f, colour, false);
    glPopMatrix();
}

void Font::drawWordWrap(const std::string& text, float x, float y, float maxWidth, int colour, bool shadow,
                        bool centred) {
    // stringSplit hands over one line at a time, and y, captured by reference, carries the
    // position down from line to line.
    Util::stringSplit(text, static_cast<int>(maxWidth), measure.glyphWidths().floats(),
                      [&](const std::string& line, float) {
                          if (!line.empty()) {
                              // A line keeps the blank it broke at; centring
                              // goes by what is seen.
                              const float seen = centred ? static_cast<float>(width(Util::stringTrim(line))) : 0.0f;
                              // With maxWidth 100 and 60 seen, the line starts at x + 20.
                              const float lineX = centred ? x + (maxWidth - seen) * 0.5f : x;
                              if (shadow) {
                                  drawShadow(line, lineX, y, colour);
                              } else {
                                  drawSlow(line, lineX, y, colour, false);
                              }
                          }
                          // Outside the test above, so that an empty line still takes up its
                          // height.
                          y += static_cast<float>(lineHeight);
                      });
}

float Font::buildChar(int codePoint, float x, float y, bool unicode) {
    const GlyphQuad q = FontGlyph::build(codePoint, x, y, unicode, measure.glyphWidths(), measure.glyphSizes());
    appendQuad(q);
    return q.advance;
}

void Font::appendQuad(const GlyphQuad& q) {
    if (!q.drawn) return;
    Tesselator& t = Tesselator::instance;
    t.vertexUV(q.x0, q.y1, 0.0f, q.u0, q.v1);
    t.vertexUV(q.x1, q.y1, 0.0f, q.u1, q.v1);
    t.vertexUV(q.x1, q.y0, 0.0f, q.u1, q.v0);
    t.vertexUV(q.x0, q.y0, 0.0f, q.u0, q.v0);
}

void Font::setDefaultTexture() {
    if (textures != nullptr) textures->loadAndBindTexture(sheet);
}

void Font::setUnicodeTexture(int page) {
    char name[32];
    // The mask keeps the page to two hex digits: page 78 gives font/glyph_4E.png, and the name
    // fits the buffer.
    std::snprintf(name, sizeof name, "font/glyph_%02X.png", page & 0xff);
    if (textures != nullptr) textures->loadAndBindTexture(name);
}
