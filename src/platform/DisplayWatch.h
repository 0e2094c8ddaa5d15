#pragma once

#include <functional>

// Watches the X display under the game's window. When the server goes away
// or the window is destroyed from outside, the X library (or the GL driver
// after a failed call) would end the process in the middle of a call, and
// the exit path would then talk to the dead display (hanging there, or
// spinning). Instead the open world is saved right where the loss is met
// (the world needs no display) and the process ends at once with
// DISPLAY_LOST and a line saying why.
class DisplayWatch {
public:
    static constexpr int DISPLAY_LOST = 3;

    // Takes over the X error handlers; does nothing for a window that is
    // not on X.
    static void install(void* sdlWindow);
    // What saves the open world when the display is lost (null: nothing);
    // it answers whether there was a world to save.
    static void setSave(std::function<bool()> save);
};
