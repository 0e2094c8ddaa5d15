/*
 * Puts one button over the game view and routes both its press and the back key through
 * handleBackEvent, which asks the player to stop sleeping; no method here closes the screen.
 */
#include "client/gui/screens/InBedScreen.h"

#include "client/Cubeshire.h"
#include "client/player/LocalPlayer.h"

InBedScreen::InBedScreen() = default;

InBedScreen::~InBedScreen() = default;

void InBedScreen::init() {
    leaveBedButton = std::make_unique<Touch::TButton>(1, "Leave Bed");
    leaveBedButton->init(cubeshire);
    buttons.push_back(leaveBedButton.get());
    tabButtons.push_back(leaveBedButton.get());
}

void InBedScreen::setupPositions() {
    if (!leaveBedButton) return;
    // Centred, half its height above the bottom edge.
    Touch::TButton& b = *leaveBedButton;
    b.width = width / 3;
    b.height = static_cast<int>(height * 0.15f);
    // With a height of 240 the button is 36 high and starts at 186, which leaves 18 below it.
    b.y = height - static_cast<int>(b.height * 1.5f);
    b.x = width / 2 - width / 6;
}

void InBedScreen::render(int mouseX, int mouseY, float partialTick) {
    renderBackground(0);
    Screen::render(mouseX, mouseY, partialTick);
}

void InBedScreen::buttonClicked(Button* button) {
    // Passing false plays the part of the key going up; with true the call would wake nobody.
    if (button == leaveBedButton.get()) handleBackEvent(false);
}

bool InBedScreen::handleBackEvent(bool down) {
    if (!down && cubeshire != nullptr && cubeshire->player != nullptr)
        cubeshire->player->stopSleepInBed(true, true, true);
    return true;
}
