#pragma once

#include <map>
#include <string>
#include <vector>

#include "Image.h"

// Hand-written pixel masks and the finishing passes that give sprites their
// look: one character per pixel, '.' or ' ' transparent, every other
// character looked up in a palette.
class Sprite {
public:
    using Palette = std::map<char, Rgba>;

    static Image fromMask(const std::vector<std::string>& rows, const Palette& palette);
    // Draws the mask onto dst at (x, y), skipping transparent characters.
    static void stamp(Image& dst, int x, int y, const std::vector<std::string>& rows, const Palette& palette);
    // Gives every transparent pixel next to an opaque one a dark rim made from
    // its neighbour's colour (factor < 1 darkens).
    static void outline(Image& image, double factor);
    // Light on the upper-left edges, shade on the lower-right ones.
    static void bevel(Image& image, double light, double shade);
    // Makes alpha binary: >= 128 becomes opaque, the rest fully transparent.
    static void binaryAlpha(Image& image);
};
