/*
 * Draws the title screen and routes its buttons to the play and options screens. The init method
 * builds the widgets and texts, setupPositions measures the title image and places everything
 * around it, and render uses the stored title rectangle for both the image and the splash. On each
 * frame render also asks the connector whether its service is enabled and rearranges the play
 * buttons to match. A null game object is tolerated throughout, as are missing textures or a
 * missing font.
 */
#include "client/gui/screens/touch/StartMenuScreen.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/screens/OptionsScreen.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/gui/screens/touch/Splashes.h"
#include "client/renderer/Font.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "math/Random.h"
#include "online/TarvokConnector.h"
#include "util/Common.h"
#include "util/ImageDef.h"

namespace Touch {

// Static, so reopening the title screen in the same run shows the same splash.
int StartMenuScreen::currentSplash = -1;

namespace {
// buttonClicked switches on these ids, so they must stay distinct.
constexpr int PlayId = 2;
constexpr int HavensId = 3;
constexpr int OptionsId = 4;
const char* const TitleImage = "gui/title.png";
} // namespace

StartMenuScreen::StartMenuScreen() : playButton(PlayId, "Play"), havensButton(HavensId, "Play on Havens") {}

// Defaulted here because ImageWithBackground is only forward-declared in the header, and the
// unique_ptr needs its full type.
StartMenuScreen::~StartMenuScreen() = default;

void StartMenuScreen::init() {
    playButton.init(cubeshire);
    havensButton.init(cubeshire);
    playButton.active = true;
    havensButton.active = true;
    optionsButton = ImageWithBackground::gearButton(OptionsId, cubeshire != nullptr ? cubeshire->textures.get() : nullptr);
    // The list holds raw pointers, so it must be refilled whenever optionsButton is replaced, as
    // the line above does on each init.
    buttons = {&playButton, &havensButton, optionsButton.get()};
    tabButtons = buttons;
    makerLine = gMakerLine;
    versionText = Common::getGameVersionString();
}

void StartMenuScreen::setupPositions() {
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    const TextureData* title = textures != nullptr ? textures->loadAndGetTextureSize(TitleImage) : nullptr;
    // Without a usable image the title fields keep their earlier values, and the width check also
    // guards the division below.
    if (title != nullptr && title->width > 0) {
        textures->loadAndBindTexture(TitleImage);
        titleY = 12;
        // At most the image's own width, and at most the screen's.
        const float half = std::min(static_cast<float>(width) * 0.5f, static_cast<float>(title->width) * 0.5f);
        // A 256 by 64 image on a screen 200 wide gives half = 100, so the title is 200 wide, 50
        // high and starts at x 0. On a screen 400 wide half is 128 and the image keeps its own
        // size, starting at x 72.
        titleWidth = static_cast<int>(2.0f * half);
        titleHeight = static_cast<int>(2.0f * half / static_cast<float>(title->width) * static_cast<float>(title->height));
        titleX = static_cast<int>(static_cast<float>(width / 2) - half);
    }
    for (TButton* button : {&playButton, &havensButton}) {
        button->x = width / 2 - 50;
        button->width = 100;
        button->height = 30;
    }
    // These two y values hold until the next frame: render calls setupPlayButtons, which sets both
    // again.
    const int k = (height / 2 - 15) - (height - titleY - titleHeight - 70) / 2;
    playButton.y = k + height / 2 - 15;
    havensButton.y = k + height / 2 + 25;
    if (optionsButton) {
        optionsButton->setSize(32.0f, 32.0f);
        optionsButton->x = width - 34;
        optionsButton->y = height - 34;
    }
}

void StartMenuScreen::setupPlayButtons(bool havensEnabled) {
    for (TButton* button : {&playButton, &havensButton}) {
        button->x = width / 2 - 50;
        button->width = 100;
        button->height = 30;
    }
    // On a screen 240 high, "Play" sits at 105 with "Play on Havens" at 145 when enabled;
    // otherwise "Play" is alone at 130.
    playButton.y = havensEnabled ? height / 2 - 15 : height / 2 + 10;
    havensButton.y = playButton.y + 40;
}

// Counts the texts up to the null terminator, then reduces a random number to a valid index. At
// least one text is needed, since a count of 0 would make the modulo undefined.
void StartMenuScreen::chooseRandomSplash() {
    Random random;
    int count = 0;
    while (gSplashes[count] != nullptr) ++count;
    currentSplash = static_cast<int>(random.genrand_int32() % static_cast<unsigned>(count));
}

void StartMenuScreen::renderTitle() {
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    if (textures == nullptr) return;
    textures->bind(textures->loadTexture(TitleImage, true, false));
    // White leaves the image's own colours; a tint left by earlier drawing could otherwise show in
    // the title.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    Tesselator& t = Tesselator::instance;
    const float x0 = static_cast<float>(titleX), y0 = static_cast<float>(titleY);
    const float x1 = static_cast<float>(titleX + titleWidth), y1 = static_cast<float>(titleY + titleHeight);
    t.begin(4);
    t.vertexUV(x0, y1, blitOffset, 0.0f, 1.0f);
    t.vertexUV(x1, y1, blitOffset, 1.0f, 1.0f);
    t.vertexUV(x1, y0, blitOffset, 1.0f, 0.0f);
    t.vertexUV(x0, y0, blitOffset, 0.0f, 0.0f);
    t.draw();
}

void StartMenuScreen::render(int mouseX, int mouseY, float partialTick) {
    const bool enabled = cubeshire != nullptr && cubeshire->connector != nullptr && cubeshire->connector->isServiceEnabled();
    // Asked on each frame, so the button follows the service while the title is open.
    havensButton.setActiveAndVisibility(enabled);
    setupPlayButtons(enabled);
    renderMenuBackground(partialTick);
    renderTitle();
    if (font != nullptr) {
        drawString(font, makerLine, 1, height - 10, 0xffffff);
        drawString(font, versionText, 1, height - 20, 0xffffff);
        // Must come before gSplashes is indexed below, because -1 would read in front of the
        // array.
        if (currentSplash == -1) chooseRandomSplash();
        // Adding the frame's duration ties the pulse to elapsed time and not to the frame rate.
        splashTime += cubeshire != nullptr ? cubeshire->lastFrameDuration : 0.0;
        // The fourth power keeps the pulse between 0 and 1 with short peaks, about 2.3 of them per
        // unit of splashTime. The scale therefore swings between 1.3 and 1.36.
        const float pulse = std::pow(static_cast<float>(std::sin(splashTime * 3.14 * 2.3)), 4.0f);
        const float scale = static_cast<float>(pulse * 0.06 + 1.3);
        font->drawTransformed(gSplashes[currentSplash], static_cast<float>((titleX + titleWidth) * 0.71),
                              static_cast<float>(titleY + titleHeight - 15), static_cast<int>(0xFFFFFF00u), -20.0f,
                              scale, true, static_cast<float>(width * 0.3125));
    }
    Screen::render(mouseX, mouseY, partialTick);
}

void StartMenuScreen::buttonClicked(Button* button) {
    if (cubeshire == nullptr) return;
    switch (button->id) {
    case PlayId: cubeshire->setScreen(new PlayScreen(true)); break;
    case HavensId: cubeshire->setScreen(new PlayScreen(false)); break;
    case OptionsId: cubeshire->setScreen(new OptionsScreen(false)); break;
    default: break;
    }
}

// Back quits the game from here, and the event counts as handled even without a game object.
bool StartMenuScreen::handleBackEvent(bool) {
    if (cubeshire != nullptr) cubeshire->quit();
    return true;
}

} // namespace Touch
