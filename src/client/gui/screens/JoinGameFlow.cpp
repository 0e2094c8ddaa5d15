/*
 * Supplies the steps of a join screen that do not depend on how its list looks. render builds a
 * frame around the caller's drawList, and buttonClicked routes a press to join or leave. The
 * functions are static and keep no state, so the caller hands in its screen, buttons, list and
 * selection each time.
 */
#include "client/gui/screens/JoinGameFlow.h"

#include "client/Cubeshire.h"
#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "client/gui/components/Spinner.h"
#include "client/gui/screens/ProgressScreen.h"
#include "client/renderer/Font.h"
#include "platform/AppPlatform.h"
#include "util/Clock.h"

bool JoinGameFlow::networkEnabled(Cubeshire* cubeshire) {
    AppPlatform* platform = cubeshire != nullptr ? cubeshire->platform() : nullptr;
    // Without a platform to ask, the network counts as on.
    return platform == nullptr || platform->isNetworkEnabled(true);
}

void JoinGameFlow::drawScanningHeading(Screen& screen, int centreX) {
    if (screen.font == nullptr) return;
    screen.drawCenteredString(screen.font, ScanningText, centreX, 8, -1);
    const int textWidth = screen.font->width(ScanningText);
    // A heading 120 wide centred on 160 ends at 220, which puts the spinner's centre at 226.
    screen.drawCenteredString(screen.font, Spinner::frameAt(getTimeS()), centreX + textWidth / 2 + 6, 8, -1);
}

void JoinGameFlow::render(Screen& screen, const std::function<void(bool network)>& drawList, int centreX, int mouseX,
                          int mouseY, float partialTick) {
    // Asked once per frame, so the list and the heading cannot disagree.
    const bool network = networkEnabled(screen.cubeshire);
    screen.renderBackground(0);
    drawList(network);
    // The qualified name bypasses virtual dispatch; a plain screen.render would enter the screen's
    // own override, and recurse endlessly if that calls this function.
    screen.Screen::render(mouseX, mouseY, partialTick);
    if (network) drawScanningHeading(screen, centreX);
    else if (screen.font != nullptr) screen.drawCenteredString(screen.font, NoWifiText, centreX, 8, -1);
}

void JoinGameFlow::buttonClicked(Cubeshire* cubeshire, const Button* pressed, Button& joinButton, Button& backButton,
                                 const std::vector<PingedCompatibleServer>* servers, int selected) {
    if (pressed == &joinButton) {
        // No list, or a selection of -1 or past the end, makes the press do nothing.
        if (servers == nullptr || selected < 0 || selected >= static_cast<int>(servers->size())) return;
        join(cubeshire, (*servers)[static_cast<size_t>(selected)], joinButton, backButton);
    } else if (pressed == &backButton) {
        leave(cubeshire);
    }
}

void JoinGameFlow::join(Cubeshire* cubeshire, const PingedCompatibleServer& server, Button& joinButton,
                        Button& backButton) {
    if (cubeshire == nullptr) return;
    // `server` can refer to an element of the caller's list, as it does from buttonClicked; the
    // copy stays valid even if that list changes during the join.
    const PingedCompatibleServer chosen = server;
    cubeshire->joinMultiplayer(chosen, false);
    joinButton.active = false;
    backButton.active = false;
    cubeshire->setScreen(new ProgressScreen());
}

void JoinGameFlow::leave(Cubeshire* cubeshire) {
    if (cubeshire == nullptr) return;
    cubeshire->cancelLocateMultiplayer();
    cubeshire->screenChooser.setScreen(ScreenChooser::START_MENU);
}
