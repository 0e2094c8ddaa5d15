/*
 * Reuses the title screen but relabels its two play buttons so that each starts a fixed world at
 * once, with a progress screen shown over the loading. Other buttons, or a missing game object,
 * fall through to the base class.
 */
#include "client/gui/screens/touch/PromotionStartMenuScreen.h"

#include "client/Cubeshire.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/screens/ProgressScreen.h"
#include "world/level/storage/LevelSettings.h"

namespace Touch {

void PromotionStartMenuScreen::init() {
    // The base call must come first: it creates optionsButton, which is dereferenced below.
    StartMenuScreen::init();
    playButton.setMsg("Creative");
    havensButton.setMsg("Survival");
    optionsButton->setActiveAndVisibility(false, false);
}

void PromotionStartMenuScreen::buttonClicked(Button* button) {
    if (cubeshire != nullptr && (button == &playButton || button == &havensButton)) {
        const char* world = button == &playButton ? "creative" : "survival";
        cubeshire->selectLevel(world, world, LevelSettings(0, -1));
        cubeshire->setScreen(new ProgressScreen());
        return;
    }
    StartMenuScreen::buttonClicked(button);
}

} // namespace Touch
