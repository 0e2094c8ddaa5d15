/*
 * Turns text pictures of glyphs into white pixels on a grid of 8-pixel cells. Each picture becomes
 * a list of dots; composed glyphs first merge the dots of base and mark, then both kinds go
 * through the same placing step. The first failure stops the drawing with a reason in error, and
 * the sheet keeps what was inked so far.
 */
#include "FontSheet8.h"

#include "Glyph8Table.h"
#include "RgbaImage.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

struct Dot {
    int x;
    int y;
};

// The ink dots of a '/'-separated row picture, first row at firstRow.
std::vector<Dot> dotsOf(std::string_view rows, int firstRow) {
    std::vector<Dot> dots;
    int x = 0;
    int y = firstRow;
    for (char c : rows) {
        if (c == '/') {
            ++y;
            x = 0;
            continue;
        }
        if (c == '#') dots.push_back({x, y});
        ++x;
    }
    return dots;
}

// Counts from column 0, so blank columns on the left are included; no dots gives 0.
int widthOf(const std::vector<Dot>& dots) {
    int right = -1;
    for (const Dot& d : dots) right = std::max(right, d.x);
    return right + 1;
}

void shift(std::vector<Dot>& dots, int dx) {
    for (Dot& d : dots) d.x += dx;
}

}  // namespace

bool FontSheet8::draw(RgbaImage& sheet, std::string& error) {
    std::array<bool, 256> drawn{};
    auto place = [&](int code, const std::vector<Dot>& dots) {
        // The range test must come first, as drawn has entries for 0 to 255 only.
        if (code < 0 || code > 255 || drawn[code]) {
            error = "glyph " + std::to_string(code) + " is out of range or defined twice";
            return false;
        }
        drawn[code] = true;
        for (const Dot& d : dots) {
            if (d.x < 0 || d.x >= CELL || d.y < 0 || d.y >= CELL) {
                error = "glyph " + std::to_string(code) + " leaves its cell";
                return false;
            }
            // Code 65 is column 1, row 4, so its cell starts at pixel (8, 32).
            sheet.ink((code % 16) * CELL + d.x, (code / 16) * CELL + d.y);
        }
        return true;
    };

    for (int i = 0; i < GLYPH8_COUNT; ++i) {
        if (!place(GLYPH8_TABLE[i].code, dotsOf(GLYPH8_TABLE[i].rows, 0))) return false;
    }
    for (int i = 0; i < COMPOSED_GLYPH8_COUNT; ++i) {
        const ComposedGlyph8& g = COMPOSED_GLYPH8_TABLE[i];
        std::vector<Dot> base = dotsOf(g.base, g.baseRow);
        std::vector<Dot> mark = dotsOf(g.mark, g.markRow);
        // A mark wider than its base moves left of column 0: base 3 and mark 5 give -1, which the
        // alignment below corrects.
        shift(mark, (widthOf(base) - widthOf(mark)) / 2);
        base.insert(base.end(), mark.begin(), mark.end());
        int left = CELL;
        for (const Dot& d : base) left = std::min(left, d.x);
        shift(base, -left);
        if (!place(g.code, base)) return false;
    }
    return true;
}
