#pragma once

#include <memory>

#include "client/gui/Screen.h"
#include "client/gui/components/TButton.h"

// Shown while the player sleeps: one button, "Leave Bed", over the sleep
// fade that the HUD draws. Leaving (button or back key) wakes the player,
// whose waking closes the screen.
class InBedScreen : public Screen {
public:
    InBedScreen();
    ~InBedScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    // Wakes the player when the back key goes up; always consumed.
    bool handleBackEvent(bool down) override;
    bool renderGameBehind() override { return true; }
    void buttonClicked(Button* button) override;

    std::unique_ptr<Touch::TButton> leaveBedButton;
};
