#pragma once

#include "client/gui/Screen.h"

// The hub between the title screen and a game: the local worlds, LAN games
// and external servers, or the online servers; its lists come with the
// screen.
class PlayScreen : public Screen {
public:
    explicit PlayScreen(bool local) : local(local) {}
    bool isInGameScreen() override { return false; }

    bool local;
};
