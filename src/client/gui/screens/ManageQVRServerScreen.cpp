/*
 * Draws a bare menu background and turns the back key into a return to PlayScreen. The remaining
 * handlers either print that they are not implemented or do nothing, so item is stored but not
 * read here.
 */
#include "client/gui/screens/ManageQVRServerScreen.h"

#include <cstdio>

#include "client/Cubeshire.h"
#include "client/gui/components/QVRInviteListItemElement.h"
#include "client/gui/screens/PlayScreen.h"

namespace {
void notImplemented(const char* method) { std::printf("ManageQVRServerScreen::%s - not implemented\n", method); }
} // namespace

ManageQVRServerScreen::ManageQVRServerScreen(const QVRServerListItem& item) : item(item) {}

ManageQVRServerScreen::~ManageQVRServerScreen() = default;

void ManageQVRServerScreen::init() { notImplemented("init"); }

void ManageQVRServerScreen::tick() { notImplemented("tick"); }

void ManageQVRServerScreen::onTextBoxUpdated(int) { notImplemented("onTextBoxUpdated"); }

void ManageQVRServerScreen::onFriendItemRemoved(const std::string&) { notImplemented("onFriendItemRemoved"); }

std::shared_ptr<QVRInviteListItemElement> ManageQVRServerScreen::_addInviteElement(const std::string&) {
    notImplemented("_addInviteElement");
    // There is no element to hand out, so a caller has to expect null.
    return nullptr;
}

void ManageQVRServerScreen::_queryUsernameAndUpdateElement(const std::string&) {
    notImplemented("_queryUsernameAndUpdateElement");
}

void ManageQVRServerScreen::_removeInviteElement(const std::string&) { notImplemented("_removeInviteElement"); }

// Without its widgets the screen has no panels to draw and no buttons to
// answer; the back key still leads out.
void ManageQVRServerScreen::render(int mouseX, int mouseY, float partialTick) {
    renderMenuBackground(partialTick);
    Screen::render(mouseX, mouseY, partialTick);
}

void ManageQVRServerScreen::buttonClicked(Button*) {}

bool ManageQVRServerScreen::handleBackEvent(bool down) {
    // The screen leaves on the key's press. The release is reported as handled and does nothing
    // more.
    if (!down) return true;
    bool taken = false;
    // backPressed stands to the left of ||, so each element is asked even after one has taken the
    // key. The screen closes only if none did.
    if (supppressedBySubWindow())
        for (GuiElement* element : guiElements) taken = element->backPressed(cubeshire, true) || taken;
    if (!taken) closeScreen();
    return true;
}

void ManageQVRServerScreen::closeScreen() {
    if (cubeshire != nullptr) cubeshire->setScreen(new PlayScreen(false));
}
