#pragma once

#include <string>

// One line of text of a LAN game row: what, where and in which colour
// (0xRRGGBB; the font draws a zero alpha byte as opaque).
struct ServerRowText {
    std::string text;
    int x = 0;
    int y = 0;
    int colour = 0;
};
