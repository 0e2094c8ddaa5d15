#pragma once

class Cubeshire;
class Options;

// The screen and scale values that the HUD and the input holders rebuild
// themselves from when the window or the density changes.
struct Config {
    int width = 0;
    int height = 0;
    float guiScale = 1.0f;
    float invGuiScale = 1.0f;
    int guiWidth = 0;
    int guiHeight = 0;
    float pixelsPerMillimeter = 1.0f;
    float millimetersPerPixel = 1.0f;
    float guiPixelsPerMillimeter = 1.0f;
    float guiMillimetersPerPixel = 1.0f;
    Cubeshire* cubeshire = nullptr;
    Options* options = nullptr;
};

// A record of the main game object's current screen values.
Config createConfig(Cubeshire* cubeshire);
