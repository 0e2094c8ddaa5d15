#pragma once

#include <string>

class Cubeshire;
class Font;

// The profiler's overlay, run every frame while the options' debug flag is
// on. The profiler keeps no report in this build, so the meter has nothing
// to draw yet; the section path it would show is kept here.
class PerfRenderer {
public:
    static constexpr int HISTORY = 512;

    PerfRenderer(Cubeshire* cubeshire, Font* font) : cubeshire(cubeshire), font(font) {}

    void renderFpsMeter(float partialTick);
    // Key 0 goes up one section; key n (1 and on) goes into the n-th
    // section of the profiler's report under the current path, unless that
    // is the untimed rest ("unspecified") or there is no such section.
    void debugFpsMeterKeyPress(int key);
    // "%3.2f%%".
    static std::string toPercentString(float value);

    Cubeshire* cubeshire;
    Font* font;
    // The section shown, from "root" down.
    std::string debugPath = "root";
    float frameTimeHistory[HISTORY] = {};
    float tickTimeHistory[HISTORY] = {};
    int historyIndex = 0;
    double lastTime = -1.0;
};
