#pragma once

class Cubeshire;
class Font;

// Draws the profiler's figures; nothing to draw yet.
class PerfRenderer {
public:
    PerfRenderer(Cubeshire* cubeshire, Font* font) : cubeshire(cubeshire), font(font) {}

    Cubeshire* cubeshire;
    Font* font;
};
