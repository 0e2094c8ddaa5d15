#pragma once

class ITurnInput;

// Turns the input holder's turn input into the view delta of one frame.
class MouseHandler {
public:
    MouseHandler() = default;
    explicit MouseHandler(ITurnInput* input) : turnInput(input) {}

    void setTurnInput(ITurnInput* input) { turnInput = input; }
    // The game grabbed the mouse or closed a screen: no turn is carried over.
    void grab();
    // Reads this frame's turn from the input.
    void poll();
    void release() {}

    float xd = 0;
    float yd = 0;

private:
    ITurnInput* turnInput = nullptr; // not owned
};
