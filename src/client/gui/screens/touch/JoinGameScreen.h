#pragma once

#include <memory>

#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/touch/AvailableGamesList.h"
#include "client/gui/screens/BaseJoinGameScreen.h"

namespace Touch {

// The touch screen of LAN games: a list, "Back" and a heading that reads
// "Scanning for WiFi Games..." with a spinner, or "WiFi is disabled". The
// play screen is where LAN games are listed and joined; this screen's list
// is never filled and its join button is not among its buttons.
class JoinGameScreen : public BaseJoinGameScreen {
public:
    JoinGameScreen();
    ~JoinGameScreen() override;

    void init() override;
    void setupPositions() override;
    void tick() override;

    TButton backButton;
    THeader header;
    std::unique_ptr<AvailableGamesList> gamesList;

protected:
    std::vector<PingedCompatibleServer>* listedGames() override { return gamesList ? &gamesList->servers : nullptr; }
    int chosenRow() override { return gamesList ? gamesList->selectedItem : -1; }
    Button& leaveButton() override { return backButton; }
    void drawList(bool network, int mouseX, int mouseY, float partialTick) override;
    int headingCentre() override { return header.x + header.width / 2; }
};

} // namespace Touch
