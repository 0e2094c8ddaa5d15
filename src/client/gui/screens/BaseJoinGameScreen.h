#pragma once

#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "network/PingedCompatibleServer.h"

// What the desktop and the touch screens of LAN games share: "Join Game"
// for the game chosen in the list, Back (and the back key) to the title,
// and their picture of the list under the scanning heading. Each form
// builds, lays out and ticks its own list.
class BaseJoinGameScreen : public Screen {
public:
    static constexpr int JoinId = 2;
    static constexpr int BackId = 3;

    // The list pointers go before the widgets they point at.
    ~BaseJoinGameScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    bool handleBackEvent(bool flag) override;
    bool isInGameScreen() override { return false; }
    void buttonClicked(Button* button) override;
    // Whether the list has a game at that row.
    virtual bool isIndexValid(int index);

    Button joinButton;

protected:
    BaseJoinGameScreen();
    // The games listed, or null before init; and the row chosen.
    virtual std::vector<PingedCompatibleServer>* listedGames() = 0;
    virtual int chosenRow() = 0;
    virtual Button& leaveButton() = 0;
    // Draws the list, or its background alone while the network is off.
    virtual void drawList(bool network, int mouseX, int mouseY, float partialTick) = 0;
    // Where the heading is centred.
    virtual int headingCentre() = 0;
};
