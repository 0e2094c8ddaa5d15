#pragma once

#include <memory>
#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/components/AvailableGamesList.h"
#include "client/gui/components/Button.h"

// The mouse-driven screen of LAN games: a list refreshed from the network
// session every tick, "Join Game" (active while a listed game is selected)
// and "Back".
class JoinGameScreen : public Screen {
public:
    static constexpr int JoinId = 2;
    static constexpr int BackId = 3;
    static constexpr int ButtonWidth = 120;

    JoinGameScreen();
    ~JoinGameScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool flag) override;
    void tick() override;
    bool isInGameScreen() override { return false; }
    void buttonClicked(Button* button) override;
    virtual bool isIndexValid(int index);

    Button joinButton;
    Button backButton;
    std::unique_ptr<AvailableGamesList> gamesList;

private:
    // Takes the named games of the network session into the list.
    void refreshList();
    // The same games as listed, by address (their names may differ).
    bool sameGames(const std::vector<PingedCompatibleServer>& found) const;
};
