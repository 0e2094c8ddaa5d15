#pragma once

#include <memory>

#include "client/gui/Screen.h"

namespace Touch {
class TButton;
}

// Shown while a world is prepared or a game joined: the stage text with a
// spinner or a bar. It closes itself in the first frame after the world is
// ready, turns a join stuck at its first stage into a disconnection after
// 10 seconds, and sleeps 50 ms in every frame it draws.
class ProgressScreen : public Screen {
public:
    ProgressScreen();
    ~ProgressScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool down) override;
    void tick() override;
    bool isInGameScreen() override { return false; }
    void buttonClicked(Button* button) override;

    // Opens a new title screen.
    void exitScreen();

    int getTicks() const { return ticks; }
    Touch::TButton* getCancelButton() const { return cancelButton.get(); }

    static constexpr int LocatingServer = 0;
    static constexpr int WaitingForHavens = 4;
    // Ten seconds at 20 ticks a second.
    static constexpr int ConnectTimeoutTicks = 200;

private:
    void drawBar(int percentage) const;

    int ticks = 0;
    std::unique_ptr<Touch::TButton> cancelButton;
};
