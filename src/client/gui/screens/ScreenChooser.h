#pragma once

class Cubeshire;

// Opens screens by number for code that knows a screen only by its id:
// 3 and 4 the pause screen, 6 the block selection, 7 the chat screen, ...
class ScreenChooser {
public:
    static constexpr int CHAT = 7;

    explicit ScreenChooser(Cubeshire* game) : game(game) {}
    virtual ~ScreenChooser() = default;

    // The screens themselves arrive with the GUI; until then no number
    // opens anything.
    virtual void setScreen(int /*id*/) {}

    Cubeshire* game; // not owned
};
