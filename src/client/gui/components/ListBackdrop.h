#pragma once

class Cubeshire;

// The textured backdrop the lists draw with "gui/background.png": the dark
// area behind their rows, whose 32-unit tiling can follow the scroll, and the
// lighter bands across the whole screen width above and below the area.
class ListBackdrop {
public:
    // One opaque 0x202020 quad from (x0, top) to (x1, bottom); texture
    // coordinates are (x + uShift) / 32 and (y + vShift) / 32.
    static void area(Cubeshire* game, float x0, float top, float x1, float bottom, float uShift, float vShift);
    // One 0x505050 quad across [0, width], its top edge at alphaTop and its
    // bottom edge at alphaBottom; the tiling does not scroll.
    static void band(Cubeshire* game, int width, float yTop, float yBottom, int alphaTop, int alphaBottom);
    // Binds an image of the game's texture cache (nothing without one).
    static void bind(Cubeshire* game, const char* image);

    static constexpr const char* Image = "gui/background.png";
};
