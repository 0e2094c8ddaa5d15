/*
 * Keeps two buttons in the same place and shows the one that fits the connection status, which
 * tick reads from the connector. A press is remembered in pressedButton and acts on release if the
 * pointer is still on that button. Changing which button shows goes through show, which also
 * forgets the press.
 */
#include "client/gui/components/LoginOption.h"

#include "client/Cubeshire.h"
#include "client/gui/components/TButton.h"
#include "online/TarvokConnector.h"

LoginOption::LoginOption(Cubeshire* cubeshire)
    : GuiElementContainer(false, true, 0, 0, 24, 24),
      loginButton(std::make_shared<Touch::TButton>(1, "Login", nullptr)),
      logoutButton(std::make_shared<Touch::TButton>(1, "Logout", nullptr)) {
    if (cubeshire != nullptr && cubeshire->textures) {
        loginButton->init(cubeshire);
        logoutButton->init(cubeshire);
    }
    addChild(loginButton);
    addChild(logoutButton);
    // Signed out until the first tick says otherwise, so a frame drawn
    // before it does not show both buttons on top of each other.
    logoutButton->setActiveAndVisibility(false);
}

LoginOption::~LoginOption() = default;

void LoginOption::setupPositions() {
    // Both buttons share one rectangle. The offset of 3 and height of 18 leave 3 units free below
    // within the row's 24.
    for (const std::shared_ptr<Touch::TButton>& button : {loginButton, logoutButton}) {
        button->x = x;
        button->y = y + 3;
        button->height = 18;
    }
    height = 24;
}

void LoginOption::show(bool login, bool logout, bool always) {
    // tick calls this repeatedly, so without the early return a tick between press and release
    // would clear pressedButton and lose the click.
    if (!always && loginButton->visible == login && logoutButton->visible == logout) return;
    loginButton->setActiveAndVisibility(login);
    logoutButton->setActiveAndVisibility(logout);
    pressedButton = nullptr;
    setupPositions();
}

void LoginOption::tick(Cubeshire* cubeshire) {
    if (cubeshire == nullptr || cubeshire->connector == nullptr) {
        show(true, false, false);
        return;
    }
    switch (cubeshire->connector->getConnectionStatus()) {
    case 0:
        show(true, false, false);
        break;
    case 1:
        // With always set, any press is dropped on each tick spent in this state.
        show(false, false, true);
        break;
    case 2:
        show(false, true, false);
        break;
    // Other status values leave the buttons as they were.
    default:
        break;
    }
}

void LoginOption::mouseClicked(Cubeshire* cubeshire, int px, int py, int) {
    if (loginButton->clicked(cubeshire, px, py)) {
        pressedButton = loginButton.get();
        loginButton->setPressed();
    } else if (logoutButton->clicked(cubeshire, px, py)) {
        pressedButton = logoutButton.get();
        logoutButton->setPressed();
    }
}

void LoginOption::mouseReleased(Cubeshire* cubeshire, int px, int py, int) {
    // pressedButton is null when no press began here, and then matches neither button.
    if (pressedButton == loginButton.get() && loginButton->clicked(cubeshire, px, py)) {
        if (cubeshire != nullptr && cubeshire->platform() != nullptr) cubeshire->platform()->openLoginWindow();
    } else if (pressedButton == logoutButton.get() && logoutButton->clicked(cubeshire, px, py)) {
        if (cubeshire != nullptr && cubeshire->connector != nullptr) cubeshire->connector->signOut();
    }
    // Runs whether or not an action was taken, so no press carries over to the next release.
    pressedButton = nullptr;
    loginButton->released(px, py);
    logoutButton->released(px, py);
}
