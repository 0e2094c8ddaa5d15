#pragma once

#include <memory>

#include "client/gui/Screen.h"
#include "client/gui/components/TButton.h"

// Shown when the local player's health reaches 0: a red veil, the title
// "You died!" and, after 30 ticks, the buttons "Respawn!" and "Main menu".
// Until then the buttons are neither drawn nor answered.
class DeathScreen : public Screen {
public:
    DeathScreen();
    ~DeathScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    void tick() override;
    bool renderGameBehind() override { return true; }
    void buttonClicked(Button* button) override;

    static constexpr int BUTTON_DELAY_TICKS = 30;

    std::unique_ptr<Touch::TButton> respawnButton;
    std::unique_ptr<Touch::TButton> menuButton;
    int tickCount = 0;

private:
    bool buttonsShown() const { return tickCount >= BUTTON_DELAY_TICKS; }
    // A button that is not shown yet takes no press, so it makes no sound.
    void showButtons(bool shown);
};
