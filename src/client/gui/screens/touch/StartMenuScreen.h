#pragma once

#include <memory>
#include <string>

#include "client/gui/Screen.h"
#include "client/gui/components/TButton.h"

class ImageWithBackground;

namespace Touch {

// The title screen: the turning panorama, the title image with a pulsing
// splash beside it, the version and maker lines, "Play", "Play on Havens"
// (only while the online-server service is enabled) and an options icon.
class StartMenuScreen : public Screen {
public:
    StartMenuScreen();
    ~StartMenuScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool down) override;
    bool isInGameScreen() override { return false; }
    void buttonClicked(Button* button) override;

    // Picks the splash of this run once, from the millisecond clock.
    static void chooseRandomSplash();
    // Both play buttons; "Play" moves up when "Play on Havens" is shown.
    void setupPlayButtons(bool havensEnabled);

    // The splash of this run, -1 until the first title frame.
    static int currentSplash;

    TButton playButton;
    TButton havensButton;
    std::unique_ptr<ImageWithBackground> optionsButton;
    std::string makerLine;
    std::string versionText;
    int titleX = 0;
    int titleY = 0;
    int titleWidth = 0;
    int titleHeight = 1;
    double splashTime = 0.0;

protected:
    void renderTitle();
};

} // namespace Touch
