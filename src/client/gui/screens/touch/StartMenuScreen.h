#pragma once

#include "client/gui/Screen.h"

namespace Touch {

// The title screen: for now the turning panorama; the title, the splash and
// the buttons come with the screen.
class StartMenuScreen : public Screen {
public:
    void render(int, int, float partialTick) override { renderMenuBackground(partialTick); }
    bool isInGameScreen() override { return false; }
};

} // namespace Touch
