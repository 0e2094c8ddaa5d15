#pragma once

#include <memory>
#include <string>

#include "client/gui/Screen.h"

class Label;
class NinePatchLayer;
class TextBox;
namespace Touch {
class TButton;
class THeader;
}

// The form that adds a game server by name, address and port to the
// external-server list and returns to the local play screen.
class AddExternalServerScreen : public Screen {
public:
    AddExternalServerScreen();
    ~AddExternalServerScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool down) override;
    void buttonClicked(Button* button) override;

    void closeScreen();

    // The port box's text as a port: decimal 1 to 65535, else 0.
    static int parsePort(const std::string& text);

    std::shared_ptr<Touch::TButton> backButton;
    std::shared_ptr<Touch::THeader> header;
    std::shared_ptr<Touch::TButton> addButton;
    std::shared_ptr<Label> nameLabel;
    std::shared_ptr<TextBox> nameBox;
    std::shared_ptr<Label> addressLabel;
    std::shared_ptr<TextBox> addressBox;
    std::shared_ptr<Label> portLabel;
    std::shared_ptr<TextBox> portBox;
    std::shared_ptr<Label> infoLabel;
    std::shared_ptr<NinePatchLayer> panelFrame;
};
