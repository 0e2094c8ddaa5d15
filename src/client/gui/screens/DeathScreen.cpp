/*
 * Counts ticks and lets that one count decide whether the two buttons are active, drawn and
 * answered. The state is set once in init and again on every tick, so the buttons appear on the
 * tick that reaches the delay. A click then either respawns the player and closes the screen or
 * leaves the game.
 */
#include "client/gui/screens/DeathScreen.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/player/LocalPlayer.h"

DeathScreen::DeathScreen() = default;

DeathScreen::~DeathScreen() = default;

void DeathScreen::init() {
    respawnButton = std::make_unique<Touch::TButton>(1, "Respawn!");
    menuButton = std::make_unique<Touch::TButton>(2, "Main menu");
    respawnButton->init(cubeshire);
    menuButton->init(cubeshire);
    for (Touch::TButton* b : {respawnButton.get(), menuButton.get()}) {
        buttons.push_back(b);
        tabButtons.push_back(b);
    }
    showButtons(buttonsShown());
}

void DeathScreen::setupPositions() {
    if (!respawnButton || !menuButton) return;
    // A 20-unit gap centred on the screen between two quarter-width buttons.
    const int buttonWidth = width / 4;
    respawnButton->width = buttonWidth;
    menuButton->width = buttonWidth;
    respawnButton->y = height / 2;
    menuButton->y = height / 2;
    // At a width of 320 the buttons are 80 wide and span 70 to 150 and 170 to 250.
    respawnButton->x = width / 2 - buttonWidth - 10;
    menuButton->x = width / 2 + 10;
}

void DeathScreen::tick() {
    tickCount++;
    showButtons(buttonsShown());
}

void DeathScreen::showButtons(bool shown) {
    if (respawnButton) respawnButton->setActiveAndVisibility(shown);
    if (menuButton) menuButton->setActiveAndVisibility(shown);
}

void DeathScreen::render(int mouseX, int mouseY, float partialTick) {
    fillGradient(0, 0, width, height, 0x60500000, static_cast<int>(0xA0803030u));
    glPushMatrix();
    glScalef(2.0f, 2.0f, 2.0f);
    // The doubled scale applies to positions too, so width / 4 and height / 8 land at half the
    // width and a quarter of the height.
    if (font != nullptr) drawCenteredString(font, "You died!", width / 4, height / 8, 0xFFFFFF);
    glPopMatrix();
    if (buttonsShown()) Screen::render(mouseX, mouseY, partialTick);
}

void DeathScreen::buttonClicked(Button* button) {
    if (!buttonsShown() || cubeshire == nullptr) return;
    if (button == respawnButton.get()) {
        if (cubeshire->player != nullptr) cubeshire->player->respawn();
        cubeshire->setScreen(nullptr);
    } else if (button == menuButton.get()) {
        cubeshire->leaveGame(false, true);
    }
}
