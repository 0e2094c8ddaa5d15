#pragma once

class WorldPasses;

// The order of the passes of one world frame and the conditions that skip
// some of them. GL-free: the passes do the drawing.
class WorldFrame {
public:
    struct Conditions {
        bool hasCamera = true;
        bool hasLevelRenderer = true;
        bool cameraAlive = true;
        bool scissor = false;
        bool fancySkies = true;
        bool zoomIsOne = true;
        bool cameraIsPlayer = true;
        bool screenOpen = false;
        bool inWater = false;
    };

    static void render(WorldPasses& passes, const Conditions& when);
};
