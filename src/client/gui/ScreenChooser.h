#pragma once

#include <memory>

class Cubeshire;
class Screen;

// Makes the screens other parts of the game ask for by number.
class ScreenChooser {
public:
    enum ScreenId {
        NONE = 0,
        START_MENU = 1,
        JOIN_GAME = 2,
        PAUSE = 3,
        PAUSE_ALTERNATIVE = 4,
        SELECT_WORLD = 5,
        INVENTORY = 6,
        CHAT = 7,
    };

    explicit ScreenChooser(Cubeshire* cubeshire) : cubeshire(cubeshire) {}

    // A new screen for the id, or null for an id outside the table.
    Screen* createScreen(int id);
    // Hands the new screen (null closes the current one) to the game.
    void setScreen(int id);

private:
    Cubeshire* cubeshire;
};
