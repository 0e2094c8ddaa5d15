#pragma once

#include <string>

#include "Image.h"

// A 3 x 5 pixel font for labels on the contact sheet: lower-case letters,
// digits, '_' and ':'. Other characters draw as a gap.
class TinyFont {
public:
    static constexpr int kAdvance = 4;
    static void draw(Image& img, int x, int y, const std::string& text, Rgba colour);
};
