/*
 * Passes drawing, clicks and the back key to JoinGameFlow, filling in the list, chosen row and
 * Back button that each derived screen supplies.
 */
#include "client/gui/screens/BaseJoinGameScreen.h"

#include "client/gui/screens/JoinGameFlow.h"

BaseJoinGameScreen::BaseJoinGameScreen() : joinButton(JoinId, "Join Game") { joinButton.active = false; }

BaseJoinGameScreen::~BaseJoinGameScreen() {
    buttons.clear();
    tabButtons.clear();
}

void BaseJoinGameScreen::render(int mouseX, int mouseY, float partialTick) {
    JoinGameFlow::render(
        *this, [&](bool network) { drawList(network, mouseX, mouseY, partialTick); }, headingCentre(), mouseX, mouseY,
        partialTick);
}

bool BaseJoinGameScreen::isIndexValid(int index) {
    const std::vector<PingedCompatibleServer>* games = listedGames();
    return games != nullptr && index >= 0 && index < static_cast<int>(games->size());
}

void BaseJoinGameScreen::buttonClicked(Button* button) {
    // The row is checked against the list as it is now: with two games, rows 0 and 1 pass, and a
    // leftover 2 is handed on as -1.
    const int row = chosenRow();
    JoinGameFlow::buttonClicked(cubeshire, button, joinButton, leaveButton(), listedGames(),
                                isIndexValid(row) ? row : -1);
}

bool BaseJoinGameScreen::handleBackEvent(bool flag) {
    // Leaves on the key's release; the press is only swallowed.
    if (!flag) JoinGameFlow::leave(cubeshire);
    return true;
}
