#pragma once

// A text colour word 0xAARRGGBB split into the bytes the vertices carry.
struct FontColour {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 255;

    // Callers pass plain 0xRRGGBB words, so an alpha byte of 0 means opaque.
    // Darkening (for shadows) divides red, green and blue by four.
    static FontColour of(int colour, bool darken);
};
