/*
 * Draws GUI rectangles as quads through the one shared Tesselator, and text through the Font it is
 * given. The int overloads widen their arguments and hand them to the float ones, which do the
 * work; outlines are built from four fills, and both gradient directions share one four-corner
 * helper. Each quad is begun, filled and drawn within a single call, so a caller must not have a
 * batch of its own open on the shared instance.
 */
#include "client/gui/GuiComponent.h"

#include <epoxy/gl.h>

#include "client/renderer/DisableState.h"
#include "client/renderer/Font.h"
#include "client/renderer/Tesselator.h"

namespace {

// The masks matter for alpha: shifting a negative int carries the sign down, so 0x80ffffff >> 24
// gives 0xffffff80, and & 0xff brings it back to 128.
struct Argb {
    explicit Argb(int colour)
        : a((colour >> 24) & 0xff), r((colour >> 16) & 0xff), g((colour >> 8) & 0xff), b(colour & 0xff) {}
    int a, r, g, b;
};

void setColour(Tesselator& t, int colour) {
    const Argb c(colour);
    t.color(c.r, c.g, c.b, c.a);
}

// The same colour on a 0 to 1 scale: 0x80 becomes 128 / 255, about 0.5. The f suffix keeps the
// division from truncating to 0 or 1.
void setColourFloats(Tesselator& t, int colour) {
    const Argb c(colour);
    t.color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

// Both gradients: four corners, each with its own colour, smooth shaded.
void fillCorners(float x0, float y0, float x1, float y1, int colourX1Y0, int colourX0Y0, int colourX0Y1,
                 int colourX1Y1) {
    DisableState texturing(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    setColourFloats(t, colourX1Y0);
    t.vertex(x1, y0, 0.0f);
    setColourFloats(t, colourX0Y0);
    t.vertex(x0, y0, 0.0f);
    setColourFloats(t, colourX0Y1);
    t.vertex(x0, y1, 0.0f);
    setColourFloats(t, colourX1Y1);
    t.vertex(x1, y1, 0.0f);
    t.draw();
    // Flat is what the rest of the GUI expects, whatever was set before.
    glShadeModel(GL_FLAT);
}

} // namespace

void GuiComponent::blit(int x, int y, int u, int v, int w, int h, int uw, int vh) {
    // The casts select the float overload; passed on as ints, the call would come straight back
    // here and never end.
    blit(static_cast<float>(x), static_cast<float>(y), u, v, static_cast<float>(w), static_cast<float>(h), uw, vh);
}

void GuiComponent::blit(float x, float y, int u, int v, float w, float h, int uw, int vh) {
    // The default is the quad's size cut to whole texels: a width of 16.5 reads 16 texels and
    // stretches them over 16.5 units.
    if (uw == 0) uw = static_cast<int>(w);
    if (vh == 0) vh = static_cast<int>(h);
    const float uL = static_cast<float>(u * TexelScale);
    const float uR = static_cast<float>((u + uw) * TexelScale);
    const float vT = static_cast<float>(v * TexelScale);
    const float vB = static_cast<float>((v + vh) * TexelScale);
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    t.vertexUV(x, y + h, blitOffset, uL, vB);
    t.vertexUV(x + w, y + h, blitOffset, uR, vB);
    t.vertexUV(x + w, y, blitOffset, uR, vT);
    t.vertexUV(x, y, blitOffset, uL, vT);
    t.draw();
}

void GuiComponent::fill(int x0, int y0, int x1, int y1, int colour) {
    fill(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1), colour);
}

void GuiComponent::fill(float x0, float y0, float x1, float y1, int colour) {
    // Translucency comes from the blending the application enables at start.
    DisableState texturing(GL_TEXTURE_2D);
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    setColour(t, colour);
    t.vertex(x0, y1, 0.0f);
    t.vertex(x1, y1, 0.0f);
    t.vertex(x1, y0, 0.0f);
    t.vertex(x0, y0, 0.0f);
    t.draw();
}

void GuiComponent::fillGradient(int x0, int y0, int x1, int y1, int topColour, int bottomColour) {
    fillGradient(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1),
                 topColour, bottomColour);
}

void GuiComponent::fillGradient(float x0, float y0, float x1, float y1, int topColour, int bottomColour) {
    fillCorners(x0, y0, x1, y1, topColour, topColour, bottomColour, bottomColour);
}

void GuiComponent::fillHorizontalGradient(int x0, int y0, int x1, int y1, int leftColour, int rightColour) {
    fillHorizontalGradient(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                           static_cast<float>(y1), leftColour, rightColour);
}

void GuiComponent::fillHorizontalGradient(float x0, float y0, float x1, float y1, int leftColour, int rightColour) {
    // The helper takes its corners as top right, top left, bottom left, bottom right, so the right
    // colour goes first and last.
    fillCorners(x0, y0, x1, y1, rightColour, leftColour, leftColour, rightColour);
}

void GuiComponent::drawRect(int x0, int y0, int x1, int y1, int colour, int thickness) {
    drawRect(x0, y0, x1, y1, colour, colour, colour, colour, thickness);
}

void GuiComponent::drawRect(int x0, int y0, int x1, int y1, int topColour, int bottomColour, int leftColour,
                            int rightColour, int thickness) {
    // The sides go first at full height, the top and bottom last at full width, so with opaque
    // colours the corners show the top and bottom colours.
    fill(x0, y0, x0 + thickness, y1, leftColour);
    fill(x1 - thickness, y0, x1, y1, rightColour);
    fill(x0, y0, x1, y0 + thickness, topColour);
    fill(x0, y1 - thickness, x1, y1, bottomColour);
}

void GuiComponent::drawString(Font* font, const std::string& text, int x, int y, int colour) {
    font->drawShadow(text, static_cast<float>(x), static_cast<float>(y), colour);
}

void GuiComponent::drawCenteredString(Font* font, const std::string& text, int x, int y, int colour) {
    font->drawShadow(text, static_cast<float>(x - font->width(text) / 2), static_cast<float>(y), colour);
}
