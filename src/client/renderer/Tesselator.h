#pragma once

// Builds vertex batches for drawing; for now it is only made ready.
class Tesselator {
public:
    void init() { initialised = true; }

    bool initialised = false;

    static Tesselator instance;
};
