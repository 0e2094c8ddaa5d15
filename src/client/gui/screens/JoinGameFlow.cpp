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
    return platform == nullptr || platform->isNetworkEnabled(true);
}

void JoinGameFlow::drawScanningHeading(Screen& screen, int centreX) {
    if (screen.font == nullptr) return;
    screen.drawCenteredString(screen.font, ScanningText, centreX, 8, -1);
    const int textWidth = screen.font->width(ScanningText);
    screen.drawCenteredString(screen.font, Spinner::frameAt(getTimeS()), centreX + textWidth / 2 + 6, 8, -1);
}

void JoinGameFlow::join(Cubeshire* cubeshire, const PingedCompatibleServer& server, Button& joinButton,
                        Button& backButton) {
    if (cubeshire == nullptr) return;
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
