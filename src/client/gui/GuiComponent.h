#pragma once

#include <string>

class Font;

// The root of everything that draws in GUI space (widgets, screens, the HUD,
// lists and panes): textured quads cut out of the bound texture, solid and
// gradient rectangles, outlines and shadowed text. GUI space has its origin
// at the window's top-left corner, y downwards, in GUI units. Each call is
// one small batch of the shared tesselator, drawn at once. Colours are
// 0xAARRGGBB.
class GuiComponent {
public:
    GuiComponent() = default;
    virtual ~GuiComponent() = default;

    // Texels (u, v) of size uw × vh on a 256-texel sheet stretched to the
    // quad (x, y, w, h); uw or vh 0 takes the quad's own size.
    void blit(int x, int y, int u, int v, int w, int h, int uw = 0, int vh = 0);
    void blit(float x, float y, int u, int v, float w, float h, int uw = 0, int vh = 0);

    static void fill(int x0, int y0, int x1, int y1, int colour);
    static void fill(float x0, float y0, float x1, float y1, int colour);
    static void fillGradient(int x0, int y0, int x1, int y1, int topColour, int bottomColour);
    static void fillGradient(float x0, float y0, float x1, float y1, int topColour, int bottomColour);
    static void fillHorizontalGradient(int x0, int y0, int x1, int y1, int leftColour, int rightColour);
    static void fillHorizontalGradient(float x0, float y0, float x1, float y1, int leftColour, int rightColour);
    static void drawRect(int x0, int y0, int x1, int y1, int colour, int thickness);
    static void drawRect(int x0, int y0, int x1, int y1, int topColour, int bottomColour, int leftColour,
                         int rightColour, int thickness);

    static void drawString(Font* font, const std::string& text, int x, int y, int colour);
    static void drawCenteredString(Font* font, const std::string& text, int x, int y, int colour);

    // The z of every blit vertex; the HUD draws at −90.
    float blitOffset = 0.0f;

    // Texels to texture units; a hair under 1/256 so a rectangle ending at
    // texel 256 stays inside the sheet.
    static constexpr double TexelScale = 0.0039062;
};
