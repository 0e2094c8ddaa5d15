#pragma once

#include <memory>

#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/touch/AvailableGamesList.h"

namespace Touch {

// The touch screen of LAN games: a list, "Back" and a heading that reads
// "Scanning for WiFi Games..." with a spinner, or "WiFi is disabled". The
// play screen is where LAN games are listed and joined; this screen's list
// is never filled and its join button is not among its buttons.
class JoinGameScreen : public Screen {
public:
    static constexpr int JoinId = 2;
    static constexpr int BackId = 3;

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
    TButton backButton;
    THeader header;
    std::unique_ptr<AvailableGamesList> gamesList;
};

} // namespace Touch
