/*
 * Draws the pages of interface graphics, placing buttons, icons, frames and glyphs at fixed
 * coordinates. Small helpers paint into an image owned by the caller, and the public methods build
 * a page from them and return it. The sprite sheet and the second touch page also copy finished
 * tiles out of the atlas builders they receive, looked up by name. The coordinates are a contract
 * with whatever cuts pictures out of a page, so moving or resizing one breaks that. Where shapes
 * overlap, the later call wins, so the drawing order inside a method counts.
 */
#include "GuiPainter.h"

#include <cmath>

#include "NaturePainter.h"
#include "PixelArt.h"
#include "Shapes.h"
#include "Sprite.h"

namespace {
Rgba c(uint32_t rgb, uint8_t a = 255) { return Rgba::hex(rgb, a); }
const Rgba kBlack = c(0x000000);
const Rgba kNone{};

// A classic button strip of 200 x 20: outline, bevel and a faintly grained
// face whose grain has no left-right direction, so both halves join.
void button(Image& img, int y, Rgba face, Rgba light, Rgba dark) {
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 200; ++i) {
            // The seed includes the row of the strip, so the three buttons of the page get
            // different grain.
            const double g = PixelArt::grain(1000 + y, i, j) - 0.5;
            img.set(i, y + j, face.scaled(1.0 + g * 0.08));
        }
    for (int i = 1; i < 199; ++i) {
        img.set(i, y + 1, light);
        img.set(i, y + 18, dark);
        img.set(i, y + 17, dark.mixed(face, 0.5));
    }
    // The columns come after the rows and so decide the shared corners: bottom left ends up light,
    // top right dark.
    for (int j = 1; j < 19; ++j) {
        img.set(1, y + j, light);
        img.set(198, y + j, dark);
    }
    // The outline has to follow the face, which was filled right up to the border.
    img.frameRect(0, y, 200, 20, kBlack);
}

// Touch-pad glyph: a light shape with a dark rim on transparent.
void padGlyph(Image& img, int x, int y, const Shapes::Inside& inside) {
    // A 22-pixel glyph with 2 pixels of margin on each side gives 26, leaving room for the dark
    // rim added around it.
    Image g(26, 26);
    g.overlay(Shapes::glyph(22, inside, c(0xe8e8e8)), 2, 2);
    Sprite::outline(g, 0.2);
    // Bevel the light shape so it reads as a button.
    for (int j = 0; j < 26; ++j)
        for (int i = 0; i < 26; ++i)
            if (g.at(i, j) == c(0xe8e8e8) && g.at(i + 1, j + 1).a && g.at(i + 1, j + 1) != c(0xe8e8e8))
                g.set(i, j, c(0xb8b8b8));
    img.paste(g, x, y);
}

bool upArrow(double x, double y) {
    // Shape tests work in a square from -1 to 1 with y pointing down. The head starts as a point
    // at y -0.85 and widens to 0.76 on either side at y -0.05; the stem begins at -0.1 so that the
    // two overlap without a seam.
    const bool head = y >= -0.85 && y <= -0.05 && std::fabs(x) <= (y + 0.85) * 0.95;
    const bool stem = std::fabs(x) <= 0.28 && y > -0.1 && y <= 0.8;
    return head || stem;
}
bool chevron(double x, double y, double top) {
    // The tip is at y top and the arms drop by 0.9 per unit of x. With top -0.7 the arm ends reach
    // down to 0.4, which stays clear of the bar starting at 0.5. Callers negate both coordinates
    // to point it downwards.
    const double yt = top + std::fabs(x) * 0.9;
    return std::fabs(x) <= 0.8 && y >= yt && y <= yt + 0.38;
}
bool bar(double x, double y) { return std::fabs(x) <= 0.75 && y >= 0.5 && y <= 0.78; }

// Draws the first fillColumns columns of the inner area, counted from the left: 9 gives a whole
// heart, 5 a half one that includes the middle column. A colour with alpha 0 skips its part of the
// mask, so outline and filling can be drawn as separate pictures.
void heart(Image& img, int x, int y, Rgba outline, Rgba fill, Rgba shine, int fillColumns) {
    static const std::vector<std::string> mask = {".XX...XX.", "XiiX.XiiX", "XiiiXiiiX", "XiiiiiiiX", ".XiiiiiX.",
                                                  "..XiiiX..", "...XiX...", "....X....", "........."};
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 9; ++i) {
            const char m = mask[static_cast<size_t>(j)][static_cast<size_t>(i)];
            if (m == 'X' && outline.a) img.set(x + i, y + j, outline);
            // The shine lands on two pixels, columns 1 and 2 of row 1, at the top of the left
            // lobe.
            if (m == 'i' && fill.a && i < fillColumns) img.set(x + i, y + j, (j == 1 && i <= 2) ? shine : fill);
        }
}

// Unlike the heart, the outline is drawn in any case, and inner pixels beyond fillColumns become a
// translucent dark tone instead of being skipped. So 0 gives an empty icon, 5 a half one and 9 a
// full one.
void armourIcon(Image& img, int x, int y, Rgba fill, int fillColumns) {
    static const std::vector<std::string> mask = {"XX.....XX", "XiXXXXXiX", "XiiiiiiiX", ".XiiiiiX.", ".XiiiiiX.",
                                                  ".XiiiiiX.", ".XiiiiiX.", ".XXXXXXX.", "........."};
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 9; ++i) {
            const char m = mask[static_cast<size_t>(j)][static_cast<size_t>(i)];
            if (m == 'X') img.set(x + i, y + j, c(0x1e1e1e));
            if (m == 'i') img.set(x + i, y + j, i < fillColumns ? (j == 2 ? fill.scaled(1.2) : fill) : c(0x3a3a3a, 160));
        }
}
}  // namespace

Image GuiPainter::gui() {
    Image img(256, 256);
    // Hotbar: nine identical cells, each with its left frame, then the cap.
    const Rgba frameDark = c(0x1a1a1a);
    const Rgba frameLight = c(0x9a9a9a);
    const Rgba frameMid = c(0x6a6a6a);
    for (int i = 0; i < 180; ++i)
        for (int j = 0; j < 22; ++j) {
            // Cells repeat every 20 pixels, and nine of them fill columns 0 to 179. The branch
            // order below ranks the lines where they cross: dark frame, then light edge, then the
            // lower edge, then the inner shadow.
            const int cx = i % 20;
            Rgba p = c(0x1e1e1e, 150);
            if (j == 0 || j == 21 || cx == 0) p = frameDark;
            else if (j == 1 || cx == 1) p = frameLight;
            else if (j == 20) p = frameMid;
            else if (j == 2 || cx == 2) p = c(0x101010, 170);
            img.set(i, j, p);
        }
    // The last cell has no right frame of its own, so two more columns close the bar at 182
    // pixels.
    for (int j = 0; j < 22; ++j) {
        img.set(180, j, (j == 0 || j == 21) ? frameDark : frameMid);
        img.set(181, j, frameDark);
    }
    // Server status: a red padlock (not joinable) and a green dot (joinable).
    Sprite::stamp(img, 182, 0, {"..XXXXX..", ".X.....X.", ".X.....X.", "XXXXXXXXX", "XrrrrrrrX", "XrrrXrrrX",
                                "XrrrXrrrX", "XrrrrrrrX", "XXXXXXXXX", "........."},
                  {{'X', c(0x3a0a0a)}, {'r', c(0xd83a2a)}});
    Sprite::stamp(img, 200, 0, {"..XXXXX..", ".XgGggggX", "XgGGggggX", "XgGgggggX", "XgggggggX", "XgggggggX",
                                "XgggggggX", ".XgggggX.", "..XXXXX..", "........."},
                  {{'X', c(0x0a3a0a)}, {'g', c(0x3ac83a)}, {'G', c(0xb0ffb0)}});
    // Delete icon: a red X in a dark square.
    Shapes::bevelBox(img, 182, 10, 11, 11, c(0x5a1a1a), c(0x8a3a3a), c(0x2a0a0a), kBlack);
    // Both diagonals meet at k = 2 on pixel (187,15), the exact middle of the 11-pixel square.
    for (int k = 0; k < 5; ++k) {
        img.set(185 + k, 13 + k, c(0xffe0e0));
        img.set(189 - k, 13 + k, c(0xffe0e0));
    }
    // Selection frame: a bright ring with a transparent middle.
    for (int j = 0; j < 22; ++j)
        for (int i = 0; i < 24; ++i) {
            // d is the distance to the nearest edge: 0 is the outline, 1 and 2 are the ring.
            // Anything deeper is left unpainted, which leaves a hole of 18 x 16 pixels.
            const int d = std::min(std::min(i, 23 - i), std::min(j, 21 - j));
            if (d == 0) img.set(i, 22 + j, kBlack);
            else if (d <= 2) img.set(i, 22 + j, d == 1 ? c(0xffffff) : c(0xd0d0d0));
        }
    // The strips are 20 rows high and start 20 rows apart, so they touch without overlapping.
    // Their left 200 columns leave x 200 onwards free for the slot.
    button(img, 46, c(0x2c2c2c), c(0x4a4a4a), c(0x1a1a1a));
    button(img, 66, c(0x707070), c(0xa8a8a8), c(0x484848));
    button(img, 86, c(0x7e88bf), c(0xb8c0ec), c(0x505a90));
    // Inventory slot: a recessed square.
    img.fillRect(200, 46, 16, 16, c(0x8b8b8b));
    for (int k = 0; k < 16; ++k) {
        img.set(200 + k, 46, c(0x373737));
        img.set(200, 46 + k, c(0x373737));
        img.set(200 + k, 61, c(0xffffff));
        img.set(215, 46 + k, c(0xffffff));
    }
    // Light and dark edges meet in these two corners, where the loop's last write would win.
    // Resetting them to the face colour gives a neutral joint.
    img.set(200, 61, c(0x8b8b8b));
    img.set(215, 46, c(0x8b8b8b));
    // Chat corner icon: a speech bubble.
    Sprite::stamp(img, 200, 82,
                  {"..XXXXXXXXXXXXX...", ".XwwwwwwwwwwwwwX..", "XwwwwwwwwwwwwwwwX.", "XwwkkkwkkkkwkkwwX.",
                   "XwwwwwwwwwwwwwwwX.", "XwwkkkkwkkkwwwwwX.", "XwwwwwwwwwwwwwwwX.", "XwwwwwwwwwwwwwwwX.",
                   ".XwwwwwwwwwwwwwX..", "..XXXXwwXXXXXXX...", ".....XwwX.........", "......XwX.........",
                   ".......XX.........", "..................", "..................", "..................",
                   "..................", ".................."},
                  {{'X', c(0x1a1a1a)}, {'w', c(0xf0f0f0)}, {'k', c(0x7a7a7a)}});
    // Inventory dots.
    for (int d = 0; d < 3; ++d) Shapes::disc(img, 232 + d * 9, 252, 3.0, c(0xf0f0f0));
    // Touch pad.
    padGlyph(img, 0, 107, upArrow);
    // Glyph cells are 26 pixels apart, the size of the picture padGlyph pastes. A wider step is
    // harmless, a smaller one would overwrite the neighbour.
    padGlyph(img, 26, 107, Shapes::rotated(upArrow, -90));
    padGlyph(img, 52, 107, Shapes::rotated(upArrow, 180));
    padGlyph(img, 78, 107, Shapes::rotated(upArrow, 90));
    padGlyph(img, 104, 107, [](double x, double y) { return chevron(x, y, -0.7) || bar(x, y); });
    padGlyph(img, 0, 133, Shapes::rotated(upArrow, -45));
    padGlyph(img, 26, 133, Shapes::rotated(upArrow, 45));
    // The tips are 0.7 apart and the strokes 0.38 thick, so a gap of 0.32 keeps the two chevrons
    // apart.
    padGlyph(img, 52, 133, [](double x, double y) { return chevron(x, y, -0.85) || chevron(x, y, -0.15); });
    padGlyph(img, 78, 133, [](double x, double y) { return chevron(-x, -y, -0.85) || chevron(-x, -y, -0.15); });
    padGlyph(img, 104, 133, [](double x, double y) { return chevron(-x, -y, 0.05) || bar(x, y); });
    return img;
}

Image GuiPainter::icons() {
    Image img(256, 256);
    // Crosshair: white cross, every other pixel of the cell black.
    for (int k = 3; k <= 11; ++k) {
        img.set(7, k, c(0xffffff));
        img.set(k, 7, c(0xffffff));
    }
    // These two cells hold the outline with a translucent inside. The four after them pass kNone
    // as outline and so hold just the filling, in pairs of whole (9 columns) and half (5 columns),
    // which lets a filling lie over a container without hiding its rim.
    heart(img, 16, 0, c(0x1e0a0a), c(0x3a1a1a, 120), c(0x3a1a1a, 120), 9);
    heart(img, 25, 0, c(0xffffff), c(0x3a1a1a, 120), c(0x3a1a1a, 120), 9);
    heart(img, 52, 0, kNone, c(0xd81e1e), c(0xff9a8a), 9);
    heart(img, 61, 0, kNone, c(0xd81e1e), c(0xff9a8a), 5);
    heart(img, 70, 0, kNone, c(0xf0d8d8), c(0xffffff), 9);
    heart(img, 79, 0, kNone, c(0xf0d8d8), c(0xffffff), 5);
    armourIcon(img, 16, 9, c(0xc8c8c8), 0);
    armourIcon(img, 34, 9, c(0xd8d8d8), 9);
    armourIcon(img, 52, 9, c(0xd8d8d8), 5);
    Sprite::stamp(img, 16, 18, {"..XXXXX..", ".XwbbbbX.", "XwWbbbbbX", "XwbbbbbbX", "XbbbbbbbX", "XbbbbbbbX",
                                "XbbbbbbdX", ".XbbbbdX.", "..XXXXX.."},
                  {{'X', c(0x1a3a8a)}, {'w', c(0xc8e0ff)}, {'W', c(0xffffff)}, {'b', c(0x5a8ae0, 200)},
                   {'d', c(0x3a6ac8)}});
    Sprite::stamp(img, 25, 18, {"..X...X..", "X.......X", "...w.w...", ".X.....X.", "....W....", ".X.....X.",
                                "...w.w...", "X.......X", "..X...X.."},
                  {{'X', c(0x1a3a8a)}, {'w', c(0xc8e0ff)}, {'W', c(0xffffff)}});
    return img;
}

namespace {
// Pictures of the 512 x 512 sprite sheet.
void ninePatchPanel(Image& img) {
    Shapes::bevelBox(img, 0, 0, 16, 16, c(0x5a5a5a), c(0x8c8c8c), c(0x2e2e2e), kBlack, 3);
}

void keyboard(Image& img, int x, int y, int w, int h) {
    Shapes::bevelBox(img, x, y, w, h, c(0x3a3a3a), c(0x6a6a6a), c(0x1a1a1a), kBlack);
    // Keys sit on every second pixel, and the solid line near the bottom is the space bar. At
    // height 4 the key loop has no rows at all, so the small keyboard shows just the space bar.
    for (int j = y + 2; j < y + h - 2; j += 2)
        for (int i = x + 2; i < x + w - 2; i += 2) img.set(i, j, c(0xe0e0e0));
    for (int i = x + 4; i < x + w - 4; ++i) img.set(i, y + h - 3, c(0xe0e0e0));
}

void flame(Image& img, int x, int y, int size, bool lit) {
    // A flame outline (unlit) or a filled flame in orange and yellow, drawn
    // bottom-up so a partial copy from the bottom still reads as fire.
    // Teardrop: a pointed tip at the top, a round belly at the bottom, with a
    // lick to one side.
    const auto inside = [](double u, double v, double grow) {
        // Width and sideways shift both depend on t. The width grows to 0.72 at t 0.62 and then
        // closes in a quarter ellipse; the shift fades to nothing at the bottom, so the belly
        // stays centred.
        const double t = (v + 1.0) * 0.5;  // 0 at the top, 1 at the bottom
        // The max guards the square root against a slightly negative value from rounding near the
        // bottom.
        double width = t < 0.62 ? 0.72 * std::pow(t / 0.62, 1.3) : 0.72 * std::sqrt(std::max(0.0, 1.0 - std::pow((t - 0.62) / 0.38, 2)));
        width *= grow;
        const double lick = 0.18 * std::sin(t * 7.0) * (1.0 - t);
        return t > 0.02 && t < 0.98 && std::fabs(u - lick) < width;
    };
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const double u = (i + 0.5) / size * 2 - 1;
            const double v = (j + 0.5) / size * 2 - 1;
            const bool outer = inside(u, v, 1.0);
            // Rescaling v squeezes the same outline into the lower 65 percent: v -0.3 maps to the
            // tip and v 1 to the base. Pixels outside the outer flame are dropped first, so the
            // core cannot stick out.
            const bool inner = inside(u, (v - 0.35) / 0.65, 0.6);
            if (!outer) continue;
            if (!lit) {
                // The part between 80 percent and full width forms the lighter rim of the unlit
                // flame.
                if (!inside(u, v, 0.8)) img.set(x + i, y + j, c(0x8a8a8a));
                else img.set(x + i, y + j, c(0x4a4a4a));
            } else {
                img.set(x + i, y + j, inner ? c(0xffe066) : (v < -0.2 ? c(0xff7a1a) : c(0xffa030)));
            }
        }
}

void progressArrow(Image& img, int x, int y, int w, int h, bool full) {
    // Right-pointing arrow: a shaft then a head.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const double u = (i + 0.5) / w;
            const double v = (j + 0.5) / h * 2 - 1;
            // Shaft and head overlap between u 0.55 and 0.62, which avoids a gap at the joint. The
            // head narrows from a half height of 0.9 at u 0.55 to 0 at the right end.
            const bool shaft = u < 0.62 && std::fabs(v) < 0.3;
            const bool head = u >= 0.55 && std::fabs(v) < (1.0 - u) / 0.45 * 0.9;
            if (!(shaft || head)) continue;
            // Both versions share one silhouette, so a part of the full arrow fits exactly over
            // the empty one. The rim belongs to the empty arrow; the full one has two light tones
            // instead.
            const bool rim = full ? false
                                  : !((u < 0.6 && std::fabs(v) < 0.18) ||
                                      (u >= 0.6 && std::fabs(v) < (0.96 - u) / 0.45 * 0.75));
            img.set(x + i, y + j, full ? (v < -0.1 ? c(0xffffff) : c(0xd8d8d8)) : (rim ? c(0x8a8a8a) : c(0x4a4a4a)));
        }
}

void signal(Image& img, int x, int y, int bars) {
    // Signal bars, 48 x 48: three rising bars, lit up to `bars`.
    for (int b = 0; b < 3; ++b) {
        // Heights are 12, 24 and 36, and by is worked back from the common base line at y + 42.
        // Three bars of 10 pixels, 13 apart, end at x + 42, which leaves 6 pixels of margin on
        // either side.
        const int h = 12 + b * 12;
        const int bx = x + 6 + b * 13;
        const int by = y + 42 - h;
        const Rgba fill = b < bars ? c(0x4ae04a) : c(0x3a3a3a);
        Shapes::bevelBox(img, bx, by, 10, h, fill, fill.scaled(1.3), fill.scaled(0.6), kBlack);
    }
}
}  // namespace

Image GuiPainter::spritesheet(const AtlasBuilder& terrain, const AtlasBuilder& items) {
    Image img(512, 512);
    ninePatchPanel(img);
    // Pane frame: dark inset with a light rim.
    Shapes::bevelBox(img, 0, 20, 8, 8, c(0x2a2a2a), c(0x1a1a1a), c(0x8a8a8a), kNone, 1);
    img.frameRect(0, 20, 8, 8, c(0xb0b0b0));
    img.fillRect(1, 21, 6, 6, c(0x2a2a2a));
    // The darker top row makes the pane look sunken. It follows the fill, which covers the whole
    // inside.
    img.fillRect(1, 21, 6, 1, c(0x141414));
    // Pressed (sunken) and normal (raised) button or tab corners.
    Shapes::bevelBox(img, 0, 32, 8, 8, c(0x3a3a3a), c(0x222222), c(0x5a5a5a), kBlack);
    Shapes::bevelBox(img, 8, 32, 8, 8, c(0x7a7a7a), c(0xb0b0b0), c(0x4a4a4a), kBlack);
    // Crafting list cells, plain and selected.
    Shapes::bevelBox(img, 20, 32, 8, 8, c(0x8b8b8b), c(0x373737), c(0xe0e0e0), kNone);
    img.frameRect(20, 32, 8, 8, c(0x2a2a2a));
    Shapes::bevelBox(img, 28, 32, 8, 8, c(0x9ab0e0), c(0x5a6ab0), c(0xe8f0ff), kNone);
    img.frameRect(28, 32, 8, 8, c(0xffffff));
    // Furnace slot highlight: a bright ring.
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            const int d = std::min(std::min(i, 15 - i), std::min(j, 15 - j));
            // The ring is three pixels thick with white in the middle, and the inner 10 x 10
            // pixels stay unpainted.
            if (d < 3) img.set(10 + i, 42 + j, d == 1 ? c(0xffffff) : c(0xffe070));
        }
    // One-pixel border.
    img.frameRect(28, 42, 4, 4, c(0xd0d0d0));
    // Panel frame: light frame, dark fill.
    Shapes::bevelBox(img, 34, 43, 14, 14, c(0x303030), c(0xc8c8c8), c(0x8a8a8a), kBlack, 2);
    // Creative tab background and its mirrored twin.
    Image tab(14, 14);
    Shapes::bevelBox(tab, 0, 0, 14, 14, c(0x6a6a6a), c(0xa0a0a0), c(0x3a3a3a), kBlack, 2);
    for (int j = 0; j < 14; ++j) tab.set(2, j, tab.at(2, j).scaled(1.1));
    img.paste(tab, 49, 43);
    img.paste(tab.flippedX(), 65, 55);
    // Pause list: border row, then a fill row between borders, then border.
    const Rgba listBorder = c(0x6a6a6a);
    const Rgba listFill = c(0x1e1e1e, 200);
    // The patch is 3 pixels wide and 4 high. Its middle column holds the translucent fill in rows
    // 54 and 55, with border pixels around it.
    for (int i = 0; i < 3; ++i) {
        img.set(i, 53, listBorder);
        img.set(i, 56, listBorder);
    }
    for (int j = 54; j <= 55; ++j) {
        img.set(0, j, listBorder);
        img.set(1, j, listFill);
        img.set(2, j, listBorder);
    }
    // Chat keyboard icons: show in rows 0-8, hide in rows 11-16.
    keyboard(img, 36, 0, 13, 9);
    // This keyboard ends at row 14, which leaves rows 15 and 16 for the white arrow below it.
    keyboard(img, 36, 11, 12, 4);
    for (int k = 0; k < 3; ++k) {
        img.set(41 - k + 1, 15 + (k > 0 ? 0 : 1), c(0xffffff));
    }
    img.set(41, 16, c(0xffffff));
    img.set(42, 16, c(0xffffff));
    img.set(40, 15, c(0xffffff));
    img.set(43, 15, c(0xffffff));
    // Close button.
    Shapes::bevelBox(img, 60, 0, 18, 18, c(0x8a2a22), c(0xc85a4a), c(0x4a1410), kBlack, 2);
    for (int k = 0; k < 8; ++k) {
        // Each stroke is two pixels wide. Row 5 has columns 65-66 and 72-73, and by row 12 the
        // strokes have changed sides.
        for (int t = 0; t < 2; ++t) {
            img.set(65 + k + t, 5 + k, c(0xffffff));
            img.set(72 - k + t, 5 + k, c(0xffffff));
        }
    }
    // Tall buttons, normal and pressed.
    Shapes::bevelBox(img, 112, 0, 8, 67, c(0x7a7a7a), c(0xb0b0b0), c(0x4a4a4a), kBlack, 2);
    Shapes::bevelBox(img, 120, 0, 8, 67, c(0x4a4a4a), c(0x2a2a2a), c(0x6a6a6a), kBlack, 2);
    // Crafting tab icons.
    const Image brick = terrain.picture("brick");
    img.overlay(Shapes::isoCube(brick, brick, brick, 32), 0, 64);
    Shapes::pasteScaled(img, items.picture("pickaxe", 2), 0, 96, 2);
    Shapes::pasteScaled(img, items.picture("bread"), 32, 64, 2);
    Image mixed(16, 16);
    // The flower is overlaid second and so covers the ingot where they meet. Combining both at 16
    // pixels before scaling keeps their pixels the same size.
    mixed.overlay(items.picture("gold_ingot"), 0, 3);
    mixed.overlay(terrain.picture("flower_rose_blue"), 5, 0);
    Shapes::pasteScaled(img, mixed, 32, 96, 2);
    const Image bricks = terrain.picture("stonebrick");
    img.overlay(Shapes::isoCube(bricks, bricks, bricks, 32), 64, 96);
    // Blit-space pictures at twice their coordinates and size.
    signal(img, 384, 96, 1);
    signal(img, 384, 48, 2);
    signal(img, 384, 0, 3);
    // Unlit and lit flame, then the arrows, follow each other without a gap at x 160, 224 and 288.
    // The arrows are 96 wide and end where the signal column begins at 384.
    flame(img, 160, 80, 64, false);
    flame(img, 224, 80, 64, true);
    progressArrow(img, 288, 80, 96, 64, false);
    progressArrow(img, 288, 144, 96, 64, true);
    return img;
}

Image GuiPainter::touchgui() {
    Image img(256, 256);
    // Delete world: a trash can on a red plate.
    Shapes::bevelBox(img, 150, 0, 34, 26, c(0xa02a22), c(0xd85a4a), c(0x5a140e), kBlack, 2);
    Sprite::stamp(img, 159, 3,
                  {"....wwwwww......", "wwwwwwwwwwwwww..", "wwwwwwwwwwwwww..", ".wwwwwwwwwwww...",
                   ".wwgwwgwwgwww...", ".wwgwwgwwgwww...", ".wwgwwgwwgwww...", ".wwgwwgwwgwww...",
                   ".wwgwwgwwgwww...", ".wwgwwgwwgwww...", ".wwgwwgwwgwww...", "..wwwwwwwwww....",
                   "..wwwwwwwwww...."},
                  {{'w', c(0xf0f0f0)}, {'g', c(0x9a9a9a)}});
    // Header bar: edges, stretchable middle, shadow strip.
    for (int j = 0; j < 25; ++j) {
        // The brightness factor falls from 1.132 in row 1 to 0.868 in row 23 and is 1 in row 12, a
        // soft vertical gradient between the fixed edge rows.
        const Rgba row = j == 0 ? c(0x8a8a8a) : (j == 24 ? c(0x1a1a1a) : c(0x4a4a4a).scaled(1.0 + (12 - j) * 0.012));
        // Columns 152 and 161 stay empty and separate the left edge, the stretchable middle and
        // the right edge.
        for (int i = 150; i < 152; ++i) img.set(i, 26 + j, i == 150 ? c(0x1a1a1a) : row.scaled(1.2));
        for (int i = 153; i < 161; ++i) img.set(i, 26 + j, row);
        for (int i = 162; i < 164; ++i) img.set(i, 26 + j, i == 163 ? c(0x1a1a1a) : row.scaled(0.8));
    }
    for (int j = 0; j < 3; ++j)
        for (int i = 153; i < 161; ++i) img.set(i, 52 + j, c(0x000000, static_cast<uint8_t>(140 - j * 45)));
    // Create-new-world tiles, normal and pressed.
    for (int state = 0; state < 2; ++state) {
        const int y = 32 + state * 54;
        const Rgba face = state ? c(0x3a3a3a) : c(0x5a5a5a);
        Shapes::bevelBox(img, 168, y, 54, 54, face, state ? c(0x2a2a2a) : c(0x9a9a9a), state ? c(0x6a6a6a) : c(0x2a2a2a),
                         kBlack, 3);
        // The plus is centred in the 54-pixel tile: 12 + 30 + 12 along each bar and 24 + 6 + 24
        // across it.
        img.fillRect(168 + 24, y + 12, 6, 30, c(0xf0f0f0));
        img.fillRect(168 + 12, y + 24, 30, 6, c(0xf0f0f0));
    }
    // Gear icon.
    for (int j = 0; j < 21; ++j)
        for (int i = 0; i < 22; ++i) {
            const double dx = i + 0.5 - 11.0;
            const double dy = j + 0.5 - 10.5;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double a = std::atan2(dy, dx);
            // The cosine of eight times the angle peaks eight times per turn, so eight teeth reach
            // out to radius 9.8 and the gaps between them stop at 7.6. The rim is measured from
            // the local radius and therefore follows the teeth.
            const double tooth = std::cos(a * 8.0) > 0.3 ? 9.8 : 7.6;
            if (r <= tooth && r >= 3.2) img.set(218 + i, j, r > tooth - 1.2 ? c(0x6a6a6a) : c(0xd8d8d8));
            else if (r < 3.2 && r > 2.2) img.set(218 + i, j, c(0x6a6a6a));
        }
    // Slider thumb.
    Shapes::bevelBox(img, 225, 125, 11, 17, c(0xc8c8c8), c(0xffffff), c(0x7a7a7a), kBlack, 1);
    for (int j = 130; j < 137; j += 2) img.fillRect(228, j, 5, 1, c(0x8a8a8a));
    // Toggle switches: off (knob left, grey) and on (knob right, green).
    for (int on = 0; on < 2; ++on) {
        const int x = 160 + on * 38;
        const Rgba track = on ? c(0x3aa83a) : c(0x4a4a4a);
        Shapes::bevelBox(img, x, 206, 38, 20, track, track.scaled(0.7), track.scaled(1.3), kBlack, 1);
        // The knob is 16 wide in a track of 38, so offsets 2 and 20 leave the same 2-pixel margin
        // at either end.
        Shapes::bevelBox(img, x + (on ? 20 : 2), 208, 16, 16, c(0xd8d8d8), c(0xffffff), c(0x8a8a8a), kBlack, 1);
    }
    return img;
}

Image GuiPainter::touchgui2(const AtlasBuilder& terrain) {
    Image img(256, 64);
    // The four icon cells form a 2 x 2 block of 28-pixel frames starting at x 106. A frame fills
    // its whole cell, so it has to come before the icon.
    auto frame = [&img](int x, int y) {
        Shapes::bevelBox(img, x, y, 28, 28, c(0x5a5a5a), c(0x8a8a8a), c(0x2a2a2a), kBlack, 1);
    };
    // Game: a small grass block.
    frame(134, 0);
    // A 22-pixel cube placed 3 pixels in is centred in the 28-pixel frame. Overlaying it lets the
    // frame show through where the cube's picture is empty.
    img.overlay(Shapes::isoCube(terrain.picture("grass", 3), terrain.picture("grass", 1), terrain.picture("grass", 1), 22),
                137, 3);
    // Input: a mouse.
    frame(106, 0);
    Sprite::stamp(img, 112, 4,
                  {"...XXXXXXXX...", "..XwwwwXwwwwX..", ".XwwwwwXwwwwwX.", ".XwwwwwXwwwwwX.", ".XwwwwwXwwwwwX.",
                   ".XXXXXXXXXXXXX.", ".XwwwwwwwwwwwX.", ".XwwwwwwwwwwwX.", ".XwwwwwwwwwwwX.", ".XwwwwwwwwwwwX.",
                   ".XwwwwwwwwwwwX.", "..XwwwwwwwwwX..", "...XwwwwwwwX...", "....XXXXXXX...."},
                  {{'X', c(0x1a1a1a)}, {'w', c(0xe0e0e0)}});
    // Graphics: a monitor showing a landscape.
    frame(134, 28);
    // The dark case is filled first, and the smaller sky and ground leave one pixel of it visible
    // as a border.
    img.fillRect(138, 33, 20, 14, c(0x1a1a1a));
    img.fillRect(139, 34, 18, 7, c(0x7ab8f0));
    img.fillRect(139, 41, 18, 5, c(0x4a9a2a));
    img.fillRect(146, 47, 4, 3, c(0x8a8a8a));
    img.fillRect(142, 50, 12, 2, c(0xb0b0b0));
    // Audio: a speaker with sound waves.
    frame(106, 28);
    Sprite::stamp(img, 110, 34,
                  {".....X..........", "....XX......w...", "...XwX...w...w..", "XXXwwX....w...w.", "XwwwwX....w...w.",
                   "XwwwwX....w...w.", "XwwwwX....w...w.", "XXXwwX....w...w.", "...XwX...w...w..", "....XX......w...",
                   ".....X.........."},
                  {{'X', c(0x1a1a1a)}, {'w', c(0xe0e0e0)}});
    return img;
}

Image GuiPainter::background() {
    // A mid-bright earthy tile: the screens darken it by multiplying.
    const PixelArt::Ramp ramp = {c(0x6e5a48), c(0x7e6854), c(0x8c7660), c(0x9a836c), c(0xa8917a)};
    Image img(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Halving the coordinates makes the second field change in 2 x 2 blocks, which adds
            // coarser patches under the finer ones. The separate seeds keep the layers unrelated.
            const double f = PixelArt::field(1100, x, y, 4, 2) * 0.6 + PixelArt::field(1101, x / 2, y / 2, 4, 2) * 0.4;
            const double g = PixelArt::grain(1102, x, y) - 0.5;
            // The factor 1.8 stretches the contrast around the middle of the ramp: f 0.6 with g
            // 0.1 gives 0.5 + 0.18 + 0.05 = 0.73.
            img.set(x, y, PixelArt::pick(ramp, 0.5 + (f - 0.5) * 1.8 + g * 0.5));
        }
    return img;
}

Image GuiPainter::itemframe() {
    Image img(256, 256);
    for (int j = 0; j < 256; ++j)
        for (int i = 0; i < 215; ++i) {
            // The frame takes up 215 of the 256 columns, and its look depends on the distance to
            // the nearest edge. From 6 pixels inwards nothing is painted, so the middle stays
            // open.
            const int d = std::min(std::min(i, 214 - i), std::min(j, 255 - j));
            if (d >= 6) continue;
            Rgba p = c(0x5a5a5a);
            if (d == 0) p = kBlack;
            else if (d <= 2) p = (i < 107 && j < 128 && (i < j || i < 6 || j < 6)) ? c(0x9a9a9a) : c(0x7a7a7a);
            else if (d == 5) p = c(0x2a2a2a);
            else p = c(0x6a6a6a).scaled(1.0 + (PixelArt::grain(1110, i, j) - 0.5) * 0.1);
            img.set(i, j, p);
        }
    return img;
}

Image GuiPainter::badge() {
    // Squashed to a thin strip when drawn, so bold horizontal bands read best.
    Image img(256, 256);
    for (int j = 0; j < 240; ++j)
        for (int i = 0; i < 140; ++i) {
            // 240 rows give eight bands of 30, starting with red.
            const int band = (j / 30) % 2;
            Rgba p = band ? c(0xe8b830) : c(0xc8302a);
            if (i < 6 || i >= 134) p = c(0x6a1a14);
            // The highlight on the first three rows of a band comes after the side colour, so it
            // brightens the dark side strips as well.
            if (j % 30 < 3) p = p.scaled(1.25);
            img.set(i, j, p);
        }
    return img;
}
