#pragma once

#include <memory>
#include <string>

#include "client/gui/Screen.h"
#include "client/gui/components/TButton.h"

// A yes/no question: a title line, a message line and two buttons. The
// answer goes to the asking screen's confirmResult with the question's id,
// or to a subclass's postResult. The back key answers no.
class ConfirmScreen : public Screen {
public:
    ConfirmScreen(Screen* parent, const std::string& title, const std::string& message, int id);
    ConfirmScreen(Screen* parent, const std::string& title, const std::string& message, const std::string& yesLabel,
                  const std::string& noLabel, int id);
    ~ConfirmScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool down) override;
    void buttonClicked(Button* button) override;
    virtual void postResult(bool yes);

    static constexpr int BUTTON_WIDTH = 120;
    static constexpr int BUTTON_HEIGHT = 24;

    Screen* parent;
    int id;
    std::string title;
    std::string message;
    std::string yesLabel;
    std::string noLabel;
    std::unique_ptr<Touch::TButton> yesButton;
    std::unique_ptr<Touch::TButton> noButton;
};
