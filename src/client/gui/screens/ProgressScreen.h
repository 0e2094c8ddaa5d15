#pragma once

#include "client/gui/Screen.h"

// Shown while a world is prepared or joined; it closes itself in the first
// frame after the world is ready, and the back key never leaves it.
class ProgressScreen : public Screen {
public:
    void render(int mouseX, int mouseY, float partialTick) override;
    bool handleBackEvent(bool) override { return true; }
    bool isInGameScreen() override { return false; }
};
