#pragma once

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
};
