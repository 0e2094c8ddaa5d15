#pragma once

#include <memory>
#include <string>

#include "client/gui/Screen.h"

namespace Touch {
class TButton;
}

// Tells the player why a game ended or could not start, with an "Ok" that
// leaves the game for the title screen.
class DisconnectionScreen : public Screen {
public:
    explicit DisconnectionScreen(const std::string& message);
    ~DisconnectionScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    // Places the button once: a resize does not move it.
    void init() override;
    bool isInGameScreen() override { return false; }
    void buttonClicked(Button* button) override;

    Touch::TButton* getOkButton() const { return okButton.get(); }

    std::string message;

private:
    std::unique_ptr<Touch::TButton> okButton;
};
