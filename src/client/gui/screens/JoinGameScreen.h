#pragma once

#include <memory>
#include <vector>

#include "client/gui/components/AvailableGamesList.h"
#include "client/gui/components/Button.h"
#include "client/gui/screens/BaseJoinGameScreen.h"

// The mouse-driven screen of LAN games: a list refreshed from the network
// session every tick, "Join Game" (active while a listed game is selected)
// and "Back".
class JoinGameScreen : public BaseJoinGameScreen {
public:
    static constexpr int ButtonWidth = 120;

    JoinGameScreen();
    ~JoinGameScreen() override;

    void init() override;
    void setupPositions() override;
    void tick() override;

    Button backButton;
    std::unique_ptr<AvailableGamesList> gamesList;

protected:
    std::vector<PingedCompatibleServer>* listedGames() override { return gamesList ? &gamesList->servers : nullptr; }
    int chosenRow() override { return gamesList ? gamesList->selectedItem : -1; }
    Button& leaveButton() override { return backButton; }
    void drawList(bool network, int mouseX, int mouseY, float partialTick) override;
    int headingCentre() override { return width / 2; }

private:
    // Takes the named games of the network session into the list.
    void refreshList();
    // The same games as listed, by address (their names may differ).
    bool sameGames(const std::vector<PingedCompatibleServer>& found) const;
};
