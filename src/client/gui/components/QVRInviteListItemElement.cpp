/*
 * Draws a friend row and runs its remove button through a press and a release. The button stays
 * hidden and inactive until onFriendSearchCompleted sets the name and moves searchState from 0 to
 * 1. A release on the pressed button then passes that name to the screen.
 */
#include "client/gui/components/QVRInviteListItemElement.h"

#include "client/Cubeshire.h"
#include "client/gui/components/ImageButton.h"
#include "client/gui/screens/ManageQVRServerScreen.h"
#include "client/renderer/Font.h"
#include "util/ImageDef.h"

QVRInviteListItemElement::QVRInviteListItemElement(std::string name, ManageQVRServerScreen& screen,
                                                   RemovedCallback removed)
    : GuiElementContainer(false, true, 0, 0, 24, 24), name(std::move(name)), screen(&screen), removed(removed) {
    removeButton = std::make_unique<ImageButton>(0, "", ImageDef::cut("gui/gui.png", 182, 10, 11, 11));
    removeButton->setActiveAndVisibility(false);
}

// Defined here because unique_ptr needs the full ImageButton type to delete it.
QVRInviteListItemElement::~QVRInviteListItemElement() = default;

void QVRInviteListItemElement::setupPositions() {
    // In a row at x 0 and 200 wide, a button 11 wide starts at 184, leaving 5 units at the right.
    removeButton->x = x + width - removeButton->width - 5;
    removeButton->y = y + (height - removeButton->height) / 2;
}

void QVRInviteListItemElement::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    fill(x, y, x + width, y + 1, static_cast<int>(0xFFCFC6BEu));
    fill(x, y + 1, x + width, y + height - 1, static_cast<int>(0xFF948681u));
    fill(x, y + height - 1, x + width, y + height, static_cast<int>(0xFF312D31u));
    Font* font = cubeshire != nullptr ? cubeshire->font.get() : nullptr;
    if (font != nullptr) {
        const float textY = static_cast<float>(y + (height - 10) / 2);
        if (searchState == 0) font->draw("searching...", static_cast<float>(x + 5), textY, static_cast<int>(0xFFD4C521u));
        else font->drawShadow(name, static_cast<float>(x + 5), textY, static_cast<int>(0xFFFFFFFFu));
    }
    removeButton->render(cubeshire, mouseX, mouseY);
}

void QVRInviteListItemElement::onFriendSearchCompleted(const std::string& found) {
    // Only the first result counts; a later one can't change the name that a removal would use.
    if (searchState != 0) return;
    name = found;
    removeButton->setActiveAndVisibility(true);
    searchState = 1;
}

void QVRInviteListItemElement::mouseClicked(Cubeshire* cubeshire, int px, int py, int button) {
    if (button != 1) return;
    if (removeButton->clicked(cubeshire, px, py)) {
        // Remembered so that a release counts only when its press began on this button.
        pressedButton = removeButton.get();
        removeButton->setPressed();
    } else {
        removeButton->released(px, py);
        pressedButton = nullptr;
    }
}

void QVRInviteListItemElement::mouseReleased(Cubeshire* cubeshire, int px, int py, int button) {
    // After a press elsewhere pressedButton is null and matches nothing, so the release is
    // ignored.
    if (button != 1 || pressedButton != removeButton.get()) return;
    if (removeButton->clicked(cubeshire, px, py)) {
        screen->onFriendItemRemoved(name);
        return;
    }
    // The release was off the button, so the press is dropped and nothing is removed.
    removeButton->released(px, py);
    pressedButton = nullptr;
}
