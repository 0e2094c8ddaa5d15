/*
 * Draws label text straight into an image by looking up each character in a small bitmap table and
 * setting one pixel per lit bit. Unlit pixels are left alone, so the background shows through.
 */
#include "TinyFont.h"

#include <array>

namespace {
// Five rows of three bits per glyph, top row first, bit 2 = left column.
struct Glyph {
    char ch;
    std::array<uint8_t, 5> rows;
};
constexpr Glyph kGlyphs[] = {
    {'a', {2, 5, 7, 5, 5}}, {'b', {6, 5, 6, 5, 6}}, {'c', {3, 4, 4, 4, 3}}, {'d', {6, 5, 5, 5, 6}},
    {'e', {7, 4, 6, 4, 7}}, {'f', {7, 4, 6, 4, 4}}, {'g', {3, 4, 5, 5, 3}}, {'h', {5, 5, 7, 5, 5}},
    {'i', {7, 2, 2, 2, 7}}, {'j', {1, 1, 1, 5, 2}}, {'k', {5, 5, 6, 5, 5}}, {'l', {4, 4, 4, 4, 7}},
    {'m', {5, 7, 7, 5, 5}}, {'n', {6, 5, 5, 5, 5}}, {'o', {2, 5, 5, 5, 2}}, {'p', {6, 5, 6, 4, 4}},
    {'q', {2, 5, 5, 6, 3}}, {'r', {6, 5, 6, 5, 5}}, {'s', {3, 4, 2, 1, 6}}, {'t', {7, 2, 2, 2, 2}},
    {'u', {5, 5, 5, 5, 7}}, {'v', {5, 5, 5, 5, 2}}, {'w', {5, 5, 7, 7, 5}}, {'x', {5, 5, 2, 5, 5}},
    {'y', {5, 5, 2, 2, 2}}, {'z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'_', {0, 0, 0, 0, 7}}, {':', {0, 2, 0, 2, 0}},
};
}  // namespace

void TinyFont::draw(Image& img, int x, int y, const std::string& text, Rgba colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        // The pen position comes from the character's index, not from what was drawn, so a
        // character missing from the table still takes up its four pixels of width.
        for (const Glyph& g : kGlyphs) {
            if (g.ch != text[i]) continue;
            // The mask 4 >> col walks 4, 2, 1 from left to right: a row value of 6 lights the
            // first two columns.
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (g.rows[static_cast<size_t>(row)] & (4 >> col))
                        img.set(x + static_cast<int>(i) * kAdvance + col, y + row, colour);
        }
    }
}
