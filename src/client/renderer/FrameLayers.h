#pragma once

// What one game frame draws under the open screen: the world and the HUD,
// or neither when the screen hides the game (it then covers the window
// itself). GL-free: the game renderer does the drawing.
class FrameLayers {
public:
    struct State {
        bool levelReady = false;
        bool screenOpen = false;
        bool screenShowsGame = true; // the open screen's renderGameBehind()
        bool hideGui = false;
    };
    struct Layers {
        bool level = false;
        bool hud = false;
    };

    static Layers of(const State& state);
};
