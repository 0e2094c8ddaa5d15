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
    // The calling thread's X calls may come while another thread changes
    // the world (the frame put in the window while the next one's ticks
    // run): should it meet the loss, it calls release, so that no thread
    // waits on it, and leaves the save to the next thread to meet the loss,
    // or to call endIfLostElsewhere, where the world is whole. Stopped
    // inside the X library by a dead connection, it saves itself when no
    // such thread comes within two seconds.
    static void leaveSaveToOthers(std::function<void()> release);
    // Where the world is whole: ends the game here, saving, when a thread
    // that left the save to others met the loss.
    static void endIfLostElsewhere();
};
