#pragma once

#include <string>

class RgbaImage;

// Draws the 8-bit font sheet: 16 x 16 cells of 8 x 8 pixels, code point i
// in column i % 16 and row i / 16, white ink on a transparent background.
class FontSheet8 {
public:
    static constexpr int SIZE = 128;
    static constexpr int CELL = 8;

    // Draws every glyph of the tables into the sheet; false (with a reason)
    // when a glyph does not fit its cell or is defined twice.
    static bool draw(RgbaImage& sheet, std::string& error);
};
