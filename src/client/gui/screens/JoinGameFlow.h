#pragma once

#include <functional>
#include <string>
#include <vector>

#include "network/PingedCompatibleServer.h"

class Button;
class Cubeshire;
class Screen;

// What the touch and the desktop join screens share: the heading, joining
// the chosen game and leaving for the title screen.
class JoinGameFlow {
public:
    static constexpr const char* ScanningText = "Scanning for WiFi Games...";
    static constexpr const char* NoWifiText = "WiFi is disabled";

    static bool networkEnabled(Cubeshire* cubeshire);
    // "Scanning for WiFi Games..." centred on x at y 8, a spinner after it.
    static void drawScanningHeading(Screen& screen, int centreX);
    // Joins a copy of the game and shows the progress screen. Both buttons go
    // inactive before that screen takes over, so the join starts at most once.
    static void join(Cubeshire* cubeshire, const PingedCompatibleServer& server, Button& joinButton,
                     Button& backButton);
    // Stops LAN discovery and opens the title screen.
    static void leave(Cubeshire* cubeshire);

    // A join screen's picture: the background, its list (drawn by drawList,
    // told whether the network is on), the buttons, then over them the
    // scanning heading, or "WiFi is disabled", centred on x.
    static void render(Screen& screen, const std::function<void(bool network)>& drawList, int centreX, int mouseX,
                       int mouseY, float partialTick);
    // A press on a join screen: Join with one of the listed games chosen
    // (`selected` indexes `servers`), or Back.
    static void buttonClicked(Cubeshire* cubeshire, const Button* pressed, Button& joinButton, Button& backButton,
                              const std::vector<PingedCompatibleServer>* servers, int selected);
};
