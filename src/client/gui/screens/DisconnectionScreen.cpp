/*
 * Draws the message above a single button on a dirt background, and leaves the game when a button
 * with that button's id is clicked.
 */
#include "client/gui/screens/DisconnectionScreen.h"

#include "client/Cubeshire.h"
#include "client/gui/components/TButton.h"
#include "client/renderer/Font.h"

DisconnectionScreen::DisconnectionScreen(const std::string& message) : message(message) {}

// Defined here because the header only declares TButton, and unique_ptr needs the complete type to
// delete it.
DisconnectionScreen::~DisconnectionScreen() = default;

void DisconnectionScreen::init() {
    okButton = std::make_unique<Touch::TButton>(1, "Ok");
    okButton->init(cubeshire);
    buttons.push_back(okButton.get());
    tabButtons.push_back(okButton.get());
    okButton->width = 128;
    okButton->x = (width - 128) / 2;
    okButton->y = height / 2;
}

void DisconnectionScreen::render(int mouseX, int mouseY, float partialTick) {
    renderDirtBackground(0);
    Screen::render(mouseX, mouseY, partialTick);
    // Centred by its measured width: a message 100 wide on a screen of 320 starts at x 110.
    if (font != nullptr)
        font->drawShadow(message, static_cast<float>((width - font->width(message)) / 2),
                         static_cast<float>(height / 2 - 32), static_cast<int>(0xFFFFFFFFu));
}

void DisconnectionScreen::buttonClicked(Button* button) {
    if (cubeshire != nullptr && okButton && button->id == okButton->id) cubeshire->leaveGame(false, true);
}
