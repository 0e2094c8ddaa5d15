#pragma once

#include <string>

#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"

// The mouse-driven title with plain buttons: "Start Game", "Join Game" and
// "Options". Nothing in this game opens it; the touch title is the one.
class StartMenuScreen : public Screen {
public:
    StartMenuScreen();

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool down) override;
    bool isInGameScreen() override { return false; }
    void buttonClicked(Button* button) override;

    Button startButton;
    Button joinButton;
    Button optionsButton;
    // Made but never shown.
    Button createButton;
    std::string makerLine;
    std::string versionText;
    int makerX = 0;
    int versionX = 0;
};
