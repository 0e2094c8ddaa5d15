#include "client/gui/screens/touch/JoinGameScreen.h"

#include <cstdio>

#include "client/Cubeshire.h"
#include "client/gui/screens/JoinGameFlow.h"
#include "network/IRakNetInstance.h"
#include "platform/AppPlatform.h"

namespace Touch {

JoinGameScreen::JoinGameScreen()
    : joinButton(JoinId, "Join Game"), backButton(BackId, "Back"), header(0, "") {
    joinButton.active = false;
}

// The list pointers go before the widgets they point at.
JoinGameScreen::~JoinGameScreen() {
    buttons.clear();
    tabButtons.clear();
}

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
    header.width = width - backButton.width;
    joinButton.x = 0;
    joinButton.y = 0;
}

void JoinGameScreen::tick() { std::puts("Touch::JoinGameScreen::tick - not implemented"); }

void JoinGameScreen::render(int mouseX, int mouseY, float partialTick) {
    JoinGameFlow::render(
        *this,
        [&](bool network) {
            if (!gamesList) return;
            if (network) gamesList->render(mouseX, mouseY, partialTick);
            else gamesList->renderDirtBackground();
        },
        header.x + header.width / 2, mouseX, mouseY, partialTick);
}

bool JoinGameScreen::isIndexValid(int index) {
    return gamesList && index >= 0 && index < gamesList->getNumberOfItems();
}

void JoinGameScreen::buttonClicked(Button* button) {
    const int selected = gamesList && isIndexValid(gamesList->selectedItem) ? gamesList->selectedItem : -1;
    JoinGameFlow::buttonClicked(cubeshire, button, joinButton, backButton, gamesList ? &gamesList->servers : nullptr,
                                selected);
}

bool JoinGameScreen::handleBackEvent(bool flag) {
    if (!flag) JoinGameFlow::leave(cubeshire);
    return true;
}

} // namespace Touch
