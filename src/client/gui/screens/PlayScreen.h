#pragma once

#include "client/gui/Screen.h"

// Stand-in until the play screen lands.
class PlayScreen : public Screen {
public:
    explicit PlayScreen(bool local) : local(local) {}
    bool local;
};
