#pragma once

// The frame buffer the game's window asks SDL for before it makes a GL
// context: a compatibility profile (the drawing is fixed-function), 8-bit
// colour channels, a 16-bit depth buffer with 8 stencil bits for the
// shadows, double buffered. Benchmarks and window tests ask for the same so
// that they draw as the game does.
class GameGLAttributes {
public:
    static void request();
};
