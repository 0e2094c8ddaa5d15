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
    const bool wifi = JoinGameFlow::networkEnabled(cubeshire);
    renderBackground(0);
    const int centre = header.x + header.width / 2;
    if (wifi) {
        if (gamesList) gamesList->render(mouseX, mouseY, partialTick);
        Screen::render(mouseX, mouseY, partialTick);
        JoinGameFlow::drawScanningHeading(*this, centre);
    } else {
        if (gamesList) gamesList->renderDirtBackground();
        Screen::render(mouseX, mouseY, partialTick);
        if (font != nullptr) drawCenteredString(font, JoinGameFlow::NoWifiText, centre, 8, -1);
    }
}

bool JoinGameScreen::isIndexValid(int index) {
    return gamesList && index >= 0 && index < gamesList->getNumberOfItems();
}

void JoinGameScreen::buttonClicked(Button* button) {
    if (button == &joinButton) {
        if (!gamesList || !isIndexValid(gamesList->selectedItem)) return;
        JoinGameFlow::join(cubeshire, gamesList->servers[static_cast<size_t>(gamesList->selectedItem)], joinButton,
                           backButton);
    } else if (button == &backButton) {
        JoinGameFlow::leave(cubeshire);
    }
}

bool JoinGameScreen::handleBackEvent(bool flag) {
    if (!flag) JoinGameFlow::leave(cubeshire);
    return true;
}

} // namespace Touch
