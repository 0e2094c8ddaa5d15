/*
 * Fits the touch widgets to the hooks of the base class. init forgets the servers found earlier
 * and creates gamesList, which the list hooks need; until then drawList draws nothing. Without a
 * network only the list's dirt background is drawn.
 */
#include "client/gui/screens/touch/JoinGameScreen.h"

#include <cstdio>

#include "client/Cubeshire.h"
#include "network/IRakNetInstance.h"
#include "platform/AppPlatform.h"

namespace Touch {

JoinGameScreen::JoinGameScreen() : backButton(BackId, "Back"), header(0, "") {}

JoinGameScreen::~JoinGameScreen() = default;

void JoinGameScreen::init() {
    backButton.init(cubeshire);
    buttons = {&backButton, &header};
    if (cubeshire != nullptr && cubeshire->raknetInstance) cubeshire->raknetInstance->clearServerList();
    gamesList = std::make_unique<AvailableGamesList>(cubeshire, width, height);
    tabButtons = {&backButton};
}

void JoinGameScreen::setupPositions() {
    backButton.x = 0;
    backButton.y = 0;
    header.x = backButton.width;
    header.y = 0;
    // The header takes the space right of Back, so headingCentre gives the middle of that space,
    // not of the screen.
    header.width = width - backButton.width;
    joinButton.x = 0;
    joinButton.y = 0;
}

void JoinGameScreen::tick() { std::puts("Touch::JoinGameScreen::tick - not implemented"); }

void JoinGameScreen::drawList(bool network, int mouseX, int mouseY, float partialTick) {
    if (!gamesList) return;
    if (network) gamesList->render(mouseX, mouseY, partialTick);
    else gamesList->renderDirtBackground();
}

} // namespace Touch
