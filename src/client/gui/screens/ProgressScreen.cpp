#include "client/gui/screens/ProgressScreen.h"

#include "client/Cubeshire.h"

void ProgressScreen::render(int, int, float) {
    if (cubeshire != nullptr && cubeshire->isLevelGenerated()) cubeshire->setScreen(nullptr);
}
