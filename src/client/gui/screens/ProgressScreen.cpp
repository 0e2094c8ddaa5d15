/*
 * Polls the loading progress from cubeshire and draws it as text, bar and spinner. Each render
 * reads the stage afresh, and from it come Cancel's visibility and the spinner; the same render
 * closes the screen once the level is generated. tick only counts towards the connect timeout.
 * Cancel and the back event both end in exitScreen, and both do so in stage WaitingForHavens
 * alone.
 */
#include "client/gui/screens/ProgressScreen.h"

#include <cmath>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/components/TButton.h"
#include "client/gui/screens/DisconnectionScreen.h"
#include "client/gui/screens/touch/StartMenuScreen.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/Font.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "util/Clock.h"

ProgressScreen::ProgressScreen() = default;

ProgressScreen::~ProgressScreen() = default;

void ProgressScreen::init() {
    // The screen owns the button; the list gets a plain pointer, so cancelButton must outlive its
    // entry there.
    cancelButton = std::make_unique<Touch::TButton>(0, "Cancel");
    cancelButton->init(cubeshire);
    buttons.push_back(cancelButton.get());
}

void ProgressScreen::setupPositions() {
    if (!cancelButton) return;
    cancelButton->x = width / 2 - cancelButton->width / 2;
    cancelButton->y = height / 2 + 42;
}

void ProgressScreen::tick() {
    ++ticks;
    // Testing for equality makes the timeout a single check at tick 200, not one repeated on every
    // later tick.
    if (ticks != ConnectTimeoutTicks || cubeshire == nullptr) return;
    if (cubeshire->getProgressStatusId() == LocatingServer)
        cubeshire->setScreen(new DisconnectionScreen("Could not connect to server. Try again."));
}

// One percent is one pixel of a bar 100 wide. At width 320 the bar starts at 110, so 30 percent
// fills it up to 140. The grey track goes first and the green part covers it.
void ProgressScreen::drawBar(int percentage) const {
    DisableState texturing(GL_TEXTURE_2D);
    const float x0 = static_cast<float>(width / 2 - 50);
    const float y0 = static_cast<float>(height / 2 + 16);
    const float y1 = static_cast<float>(height / 2 + 18);
    Tesselator& t = Tesselator::instance;
    t.begin(8);
    t.color(0x808080);
    t.vertex(x0, y0, 0.0f);
    t.vertex(x0, y1, 0.0f);
    t.vertex(x0 + 100.0f, y1, 0.0f);
    t.vertex(x0 + 100.0f, y0, 0.0f);
    t.color(0x80FF80);
    t.vertex(x0, y0, 0.0f);
    t.vertex(x0, y1, 0.0f);
    t.vertex(x0 + static_cast<float>(percentage), y1, 0.0f);
    t.vertex(x0 + static_cast<float>(percentage), y0, 0.0f);
    t.draw();
}

void ProgressScreen::render(int mouseX, int mouseY, float partialTick) {
    if (cubeshire == nullptr) return;
    const int stage = cubeshire->getProgressStageStatus();
    if (cancelButton) cancelButton->visible = stage == WaitingForHavens;
    if (cubeshire->isLevelGenerated()) {
        // Leaves before anything is drawn and before the sleep, so a finished level is not held up
        // by another frame.
        cubeshire->setScreen(nullptr);
        return;
    }
    renderBackground(0);
    if (cubeshire->textures) cubeshire->textures->loadAndBindTexture("gui/background.png");
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    t.color(0x404040);
    // The texture repeats every 32 pixels: a width of 320 gives u = 10, hence ten tiles across.
    t.vertexUV(0.0f, h, 0.0f, 0.0f, h / 32.0f);
    t.vertexUV(w, h, 0.0f, w / 32.0f, h / 32.0f);
    t.vertexUV(w, 0.0f, 0.0f, w / 32.0f, 0.0f);
    t.vertexUV(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    t.draw();

    // Read once, so the test and the bar use the same value. A negative value means no bar.
    const int percentage = cubeshire->progressPercent.load();
    if (percentage >= 0) drawBar(percentage);
    if (font != nullptr) {
        const std::string heading = "Generating world";
        font->drawShadow(heading, static_cast<float>((width - font->width(heading)) / 2),
                         static_cast<float>(height / 2 - 20), 0xFFFFFF);
        const std::string message = cubeshire->getProgressMessage();
        const int textX = (width - font->width(message)) / 2;
        font->drawShadow(message, static_cast<float>(textX), static_cast<float>(height / 2 + 4), 0xFFFFFF);
        if (stage == LocatingServer || stage == WaitingForHavens) {
            static const char spinner[] = "-\\|/";
            // Steps 5.5 times a second through the four characters. At 2.0 seconds, 11 % 4 = 3
            // picks the slash.
            const int frame = static_cast<int>(getTimeS() * 5.5) % 4;
            drawCenteredString(font, std::string(1, spinner[frame]), textX + font->width(message) + 6,
                               height / 2 + 4, 0xFFFFFF);
        }
    }
    Screen::render(mouseX, mouseY, partialTick);
    // Holds the frame rate near 20 a second while the world is prepared.
    sleepMs(50);
}

void ProgressScreen::exitScreen() {
    if (cubeshire != nullptr) cubeshire->setScreen(new Touch::StartMenuScreen());
}

void ProgressScreen::buttonClicked(Button* button) {
    if (cubeshire != nullptr && button == cancelButton.get() && cubeshire->getProgressStageStatus() == WaitingForHavens)
        exitScreen();
}

bool ProgressScreen::handleBackEvent(bool down) {
    if (!down && cubeshire != nullptr && cubeshire->getProgressStageStatus() == WaitingForHavens) exitScreen();
    // The event counts as handled in every stage, even when it does not leave the screen.
    return true;
}
