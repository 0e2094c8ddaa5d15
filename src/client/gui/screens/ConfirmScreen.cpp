/*
 * Asks a yes/no question and reports the answer through postResult, which passes 1 or 0 and the
 * question's id to the parent. Both the buttons and the back key end there, so a subclass can
 * override that one method.
 */
#include "client/gui/screens/ConfirmScreen.h"

ConfirmScreen::ConfirmScreen(Screen* parent, const std::string& title, const std::string& message, int id)
    : ConfirmScreen(parent, title, message, "Ok", "Cancel", id) {}

ConfirmScreen::ConfirmScreen(Screen* parent, const std::string& title, const std::string& message,
                             const std::string& yesLabel, const std::string& noLabel, int id)
    : parent(parent), id(id), title(title), message(message), yesLabel(yesLabel), noLabel(noLabel) {}

ConfirmScreen::~ConfirmScreen() = default;

void ConfirmScreen::init() {
    yesButton = std::make_unique<Touch::TButton>(0, 0, 0, yesLabel);
    noButton = std::make_unique<Touch::TButton>(1, 0, 0, noLabel);
    yesButton->init(cubeshire);
    noButton->init(cubeshire);
    // Assigned, not appended, so a repeated init leaves no pointers to the replaced buttons.
    buttons = {yesButton.get(), noButton.get()};
    tabButtons = buttons;
}

void ConfirmScreen::setupPositions() {
    if (!yesButton || !noButton) return;
    for (Touch::TButton* b : {yesButton.get(), noButton.get()}) {
        b->width = BUTTON_WIDTH;
        b->height = BUTTON_HEIGHT;
        b->y = height / 6 + 72;
    }
    // Leaves a gap of 8 around the centre: at width 320 the buttons cover 36 to 156 and 164 to
    // 284.
    yesButton->x = width / 2 - 124;
    noButton->x = width / 2 + 4;
}

void ConfirmScreen::render(int mouseX, int mouseY, float partialTick) {
    renderDirtBackground(0);
    if (font != nullptr) {
        drawCenteredString(font, title, width / 2, 50, 0xFFFFFF);
        drawCenteredString(font, message, width / 2, 70, 0xFFFFFF);
    }
    Screen::render(mouseX, mouseY, partialTick);
}

void ConfirmScreen::buttonClicked(Button* button) { postResult(button->id == 0); }

// Answers on release; the press is consumed too.
bool ConfirmScreen::handleBackEvent(bool down) {
    if (!down) postResult(false);
    return true;
}

void ConfirmScreen::postResult(bool yes) {
    if (parent != nullptr) parent->confirmResult(yes ? 1 : 0, id);
}
