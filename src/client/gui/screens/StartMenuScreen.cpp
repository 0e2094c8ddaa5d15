/*
 * Lays out and draws the title menu and sends each button to its next screen. init fetches the
 * version and maker texts before setupPositions measures them, and render draws them at the stored
 * positions. Without a font the texts are neither measured nor drawn.
 */
#include "client/gui/screens/StartMenuScreen.h"

#include <algorithm>

#include "client/Cubeshire.h"
#include "client/gui/ScreenChooser.h"
#include "client/gui/screens/OptionsScreen.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/gui/screens/touch/Splashes.h"
#include "client/renderer/Font.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "util/Common.h"

namespace {
constexpr int SelectWorldId = 5;
} // namespace

StartMenuScreen::StartMenuScreen()
    : startButton(2, 0, 0, 60, 24, "Start Game"), joinButton(3, 0, 0, 160, 24, "Join Game"),
      optionsButton(4, 0, 0, 78, 22, "Options"), createButton(999, 0, 0, 78, 22, "Create") {}

void StartMenuScreen::init() {
    // Assigned rather than appended, so running init again does not list a button twice.
    buttons = {&startButton, &joinButton, &optionsButton};
    tabButtons = buttons;
    makerLine = gMakerLine;
    versionText = Common::getGameVersionString();
}

void StartMenuScreen::setupPositions() {
    startButton.x = (width - startButton.width) / 2;
    startButton.y = height / 2 - 3;
    joinButton.x = (width - joinButton.width) / 2;
    joinButton.y = height / 2 + 25;
    optionsButton.x = joinButton.x;
    optionsButton.y = height / 2 + 55;
    // The lower pair spans exactly the join button: 78 + 4 + 78 = 160. At width 320 they start at
    // 80 and 162, and both rows end at 240.
    createButton.x = optionsButton.x + optionsButton.width + 4;
    createButton.y = optionsButton.y;
    if (font != nullptr) {
        makerX = width - font->width(makerLine) - 1;
        versionX = (width - font->width(versionText)) / 2;
    }
}

void StartMenuScreen::render(int mouseX, int mouseY, float partialTick) {
    renderMenuBackground(partialTick);
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    const TextureData* title = textures != nullptr ? textures->loadAndGetTextureSize("gui/title.png") : nullptr;
    // The width check also guards the division below.
    if (title != nullptr && title->width > 0) {
        textures->loadAndBindTexture("gui/title.png");
        // Half the drawn width: the title shrinks to fit a narrow screen but is never enlarged. A
        // 512 by 128 image on a screen 320 wide gives half = 160 and tall = 320 / 512 * 128 = 80,
        // keeping its proportions.
        const float half = std::min(static_cast<float>(width) * 0.5f, static_cast<float>(title->width) * 0.5f);
        const float tall = 2.0f * half / static_cast<float>(title->width) * static_cast<float>(title->height);
        const float centre = static_cast<float>(width / 2);
        Tesselator& t = Tesselator::instance;
        t.begin(4);
        t.vertexUV(centre - half, 4.0f + tall, blitOffset, 0.0f, 1.0f);
        t.vertexUV(centre + half, 4.0f + tall, blitOffset, 1.0f, 1.0f);
        t.vertexUV(centre + half, 4.0f, blitOffset, 1.0f, 0.0f);
        t.vertexUV(centre - half, 4.0f, blitOffset, 0.0f, 0.0f);
        t.draw();
    }
    if (font != nullptr) {
        drawString(font, versionText, versionX, 62, static_cast<int>(0xffccccccu));
        drawString(font, makerLine, makerX, height - 10, 0xffffff);
    }
    Screen::render(mouseX, mouseY, partialTick);
}

void StartMenuScreen::buttonClicked(Button* button) {
    if (cubeshire == nullptr) return;
    if (button == &startButton) {
        cubeshire->screenChooser.setScreen(SelectWorldId);
    } else if (button == &joinButton) {
        // The search for multiplayer games is started before the local play screen, which lists
        // the games found, is opened.
        cubeshire->locateMultiplayer();
        cubeshire->setScreen(new PlayScreen(true));
    } else if (button == &optionsButton) {
        cubeshire->setScreen(new OptionsScreen(false));
    }
}

bool StartMenuScreen::handleBackEvent(bool) {
    // Back on the title menu leaves the program instead of opening another screen.
    if (cubeshire != nullptr) cubeshire->quit();
    return true;
}
