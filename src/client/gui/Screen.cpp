/*
 * Runs a menu screen: it drains the mouse and keyboard queues, turns window pixels into GUI units
 * and passes each event to the elements and buttons in its lists. Once an element says it
 * suppresses the rest, clicks and drawing take a separate path that leaves the buttons out. A
 * button fires on release, not on press, with clickedButton carrying the press from one to the
 * other. Without a touchscreen, keys also walk a highlight through tabButtons. The backgrounds are
 * drawn here too, as a dark veil over the game, a tiled texture or a turning panorama.
 */
#include "client/gui/Screen.h"

#include <cmath>
#include <cstdio>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/components/Button.h"
#include "client/gui/components/GuiElement.h"
#include "client/input/Keyboard.h"
#include "client/input/Mouse.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "client/sound/SoundEngine.h"
#include "math/Mth.h"
#include "util/Color4.h"

// The order is tied to the rows of turns in renderMenuBackground: face i is drawn with rotation i.
const char* const Screen::_panorama_images[PANORAMA_FACES] = {
    "gui/background/panorama_0.png", "gui/background/panorama_1.png", "gui/background/panorama_2.png",
    "gui/background/panorama_3.png", "gui/background/panorama_4.png", "gui/background/panorama_5.png"};

namespace {
// The panorama's turn, kept across screens so it does not jump when the
// title gives way to another menu.
float panoramaTime = 0.0f;

void perspective(double fovDegrees, double aspect, double zNear, double zFar) {
    const double top = zNear * std::tan(fovDegrees * M_PI / 360.0);
    glFrustum(-top * aspect, top * aspect, -top, top, zNear, zFar);
}
} // namespace

// The fields are set before init() runs so that it can read them; layout and highlight follow it,
// so they take in whatever it put in the lists. A null game is accepted and leaves the font null.
void Screen::init(Cubeshire* game, int guiWidth, int guiHeight) {
    cubeshire = game;
    width = guiWidth;
    height = guiHeight;
    font = game != nullptr ? game->font.get() : nullptr;
    init();
    setupPositions();
    updateTabButtonSelection();
}

void Screen::setSize(int guiWidth, int guiHeight) {
    width = guiWidth;
    height = guiHeight;
    setupPositions();
}

// No game counts as touch. A false answer therefore proves that cubeshire is not null, which
// keyPressed relies on when it reads the options.
bool Screen::useTouchscreen() {
    return cubeshire == nullptr || cubeshire->useTouchscreen();
}

void Screen::updateTabButtonSelection() {
    if (useTouchscreen()) return;
    for (size_t i = 0; i < tabButtons.size(); ++i) tabButtons[i]->highlighted = static_cast<int>(i) == tabButtonIndex;
}

void Screen::setupPositions() {
    for (GuiElement* e : guiElements) e->setupPositions();
}

void Screen::updateEvents() {
    // Returns before touching a queue, so the events stay there for another reader.
    if (passEvents) return;
    while (Mouse::next()) mouseEvent();
    // Keys and text go in the order they came, so a Return pressed right
    // after the last letters finds them typed. Both queues are re-counted
    // after every event: a hook may queue more.
    for (;;) {
        // _index and _textIndex name the event taken last, so the next one is one further on. They
        // are moved before the hook is called, because the hook reads its event through them.
        const int key = Keyboard::_index + 1;
        const int text = Keyboard::_textIndex + 1;
        const bool hasKey = key < static_cast<int>(Keyboard::_inputs.size());
        const bool hasText = text < static_cast<int>(Keyboard::_inputText.size());
        if (!hasKey && !hasText) return;
        // On equal order numbers the key goes first.
        if (hasKey && (!hasText || Keyboard::_inputs[key].order <= Keyboard::_inputText[text].order)) {
            Keyboard::_index = key;
            keyboardEvent();
        } else {
            Keyboard::_textIndex = text;
            keyboardTextEvent();
        }
    }
}

void Screen::mouseEvent() {
    const MouseAction& event = Mouse::getEvent();
    if (!event.isButton()) return;
    int x = event.x;
    int y = event.y;
    toGUICoordinate(x, y);
    if (Mouse::getEventButtonState()) mouseClicked(x, y, Mouse::getEventButton());
    else mouseReleased(x, y, Mouse::getEventButton());
}

void Screen::keyboardEvent() {
    const KeyboardAction& action = Keyboard::_inputs[Keyboard::_index];
    // Releases are taken off the queue but reach no hook.
    if (action.state != 0) keyPressed(action.key);
}

void Screen::keyboardTextEvent() {
    const KeyboardInputText& typed = Keyboard::_inputText[Keyboard::_textIndex];
    keyboardNewChar(typed.text, typed.flag);
}

void Screen::toGUICoordinate(int& x, int& y) {
    // The top pixel row is GUI row 0: no unit is lost above the screen.
    const int pixelWidth = cubeshire != nullptr && cubeshire->width > 0 ? cubeshire->width : 1;
    const int pixelHeight = cubeshire != nullptr && cubeshire->height > 0 ? cubeshire->height : 1;
    // Multiplying first keeps the precision: pixel 427 of 854 on a 240-unit screen gives 120,
    // while 427 / 854 would already be 0.
    x = x * width / pixelWidth;
    y = height * y / pixelHeight;
}

bool Screen::handleBackEvent(bool down) {
    for (GuiElement* e : guiElements) {
        if (e->backPressed(cubeshire, down)) return true;
    }
    return false;
}

void Screen::tick() {
    // The size is read again on each turn, so elements added during a tick are reached as well.
    for (size_t i = 0; i < guiElements.size(); ++i) guiElements[i]->tick(cubeshire);
}

bool Screen::supppressedBySubWindow() {
    bool suppressed = false;
    // The call stands left of the || so that every element is asked, even after one has said yes.
    for (GuiElement* e : guiElements) suppressed = e->suppressOtherGUI() || suppressed;
    return suppressed;
}

void Screen::setTextboxText(const std::string& text) {
    for (GuiElement* e : guiElements) {
        if (e->suppressOtherGUI()) e->setTextboxText(text);
    }
}

void Screen::keyboardNewChar(const std::string& text, unsigned char flag) {
    for (GuiElement* e : guiElements) {
        if (e->suppressOtherGUI()) e->keyboardNewChar(cubeshire, text, flag);
    }
}

void Screen::mouseClicked(int x, int y, int button) {
    if (supppressedBySubWindow()) {
        // Every suppressing element is offered the press, the last one too.
        for (GuiElement* e : guiElements) {
            if (e->suppressOtherGUI()) e->focusuedMouseClicked(cubeshire, x, y, button);
        }
        return;
    }
    for (size_t i = 0; i < guiElements.size(); ++i) guiElements[i]->mouseClicked(cubeshire, x, y, button);
    if (button != 1) return;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Button* b = buttons[i];
        // Where active buttons overlap, each one hit is set pressed, but clickedButton keeps the
        // last, and that one alone can fire on release.
        if (b->active && b->clicked(cubeshire, x, y)) {
            b->setPressed();
            clickedButton = b;
        }
    }
}

void Screen::mouseReleased(int x, int y, int button) {
    if (supppressedBySubWindow()) {
        for (GuiElement* e : guiElements) {
            if (e->suppressOtherGUI()) e->focusuedMouseReleased(cubeshire, x, y, button);
        }
        return;
    }
    for (size_t i = 0; i < guiElements.size(); ++i) guiElements[i]->mouseReleased(cubeshire, x, y, button);
    if (clickedButton == nullptr || button != 1) return;
    Button* pressedOne = clickedButton;
    clickedButton = nullptr;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The pointer is compared before it is used: a button that has left the list since the
        // press is never dereferenced.
        if (buttons[i] != pressedOne || !pressedOne->clicked(cubeshire, x, y)) continue;
        buttonClicked(pressedOne);
        playClick();
        break;
    }
    // The release ends the press wherever it falls: a button let go outside
    // itself does not stay drawn as held.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->pressed) buttons[i]->released(x, y);
    }
}

void Screen::keyPressed(int key) {
    for (size_t i = 0; i < guiElements.size(); ++i) guiElements[i]->keyPressed(cubeshire, key);
    if (useTouchscreen() || tabButtons.empty()) return;
    const int n = static_cast<int>(tabButtons.size());
    const Options& options = cubeshire->options;
    if (key == options.keyMenuNext.key) tabButtonIndex = (tabButtonIndex + 1) % n;
    // Adding n keeps the remainder from going negative: from index 0 of 3, (0 − 1 + 3) % 3 is 2,
    // the last button.
    if (key == options.keyMenuPrevious.key) tabButtonIndex = (tabButtonIndex - 1 + n) % n;
    if (key == options.keyMenuOk.key && tabButtonIndex >= 0 && tabButtonIndex < n) {
        Button* chosen = tabButtons[tabButtonIndex];
        if (chosen->active) {
            playClick();
            buttonClicked(chosen);
        }
    }
    updateTabButtonSelection();
}

void Screen::render(int mouseX, int mouseY, float) {
    if (supppressedBySubWindow()) {
        // All elements get topRender here, not just the suppressing one.
        for (GuiElement* e : guiElements) e->topRender(cubeshire, mouseX, mouseY);
        return;
    }
    for (size_t i = 0; i < guiElements.size(); ++i) guiElements[i]->render(cubeshire, mouseX, mouseY);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]->isOverrideScreenRendering()) buttons[i]->render(cubeshire, mouseX, mouseY);
    }
}

void Screen::playClick() {
    if (cubeshire != nullptr && cubeshire->soundEngine) cubeshire->soundEngine->playUI("random.click", 1.0f, 1.0f);
}

bool Screen::renderGameBehind() {
    return cubeshire != nullptr && cubeshire->options.getBooleanValue(&Options::Option::GRAPHICS);
}

void Screen::lostFocus() {
    std::puts("Screen::lostFocus - not implemented");
}

void Screen::renderBackground(int vOffset) {
    // Alpha 0x7f is 127 of 255, so the world shows through at about half brightness. Without a
    // game the tiled texture is drawn instead.
    if (renderGameBehind()) fill(0, 0, width, height, 0x7f000000);
    else renderDirtBackground(vOffset);
}

void Screen::renderDirtBackground(int vOffset) {
    if (cubeshire != nullptr && cubeshire->textures) cubeshire->textures->loadAndBindTexture("gui/background.png");
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // The texture repeats every 32 units, tinted dark grey.
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float v = static_cast<float>(vOffset);
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    t.color(0x404040);
    t.vertexUV(0.0f, h, 0.0f, 0.0f, h / 32.0f + v);
    t.vertexUV(w, h, 0.0f, w / 32.0f, h / 32.0f + v);
    t.vertexUV(w, 0.0f, 0.0f, w / 32.0f, v);
    t.vertexUV(0.0f, 0.0f, 0.0f, 0.0f, v);
    t.draw();
}

void Screen::releaseMenuBackground(Textures& textures) {
    // No texture ids are kept between frames; renderMenuBackground asks for each face by its path
    // on every draw.
    for (const char* face : _panorama_images) textures.unload(face);
}

void Screen::renderMenuBackground(float partialTick) {
    if (cubeshire == nullptr || !cubeshire->textures) return;
    // The yaw below is a tenth of t, so one unit of lastFrameDuration turns the view 3 degrees and
    // a full circle takes 120. partialTick shifts the current frame only and is not accumulated.
    panoramaTime += 30.0f * static_cast<float>(cubeshire->lastFrameDuration);
    const float t = partialTick + panoramaTime;
    unsigned int faces[PANORAMA_FACES];
    for (int i = 0; i < PANORAMA_FACES; i++) faces[i] = cubeshire->textures->loadTexture(_panorama_images[i], true, true);
    {
        DisableState blending(GL_BLEND);
        DisableState culling(GL_CULL_FACE);
        DisableState depth(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        perspective(120.0, 1.0, 0.05, 10.0);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        // The half turn about x brings the z = 1 quad in front of the camera, which looks down −z,
        // and puts its v = 0 edge at the top. Vertices meet the rotations in reverse order: yaw
        // first, then a tilt swaying between 19 and 21 degrees, then this flip.
        glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(Mth::sin(t / 400.0f) + 20.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(-(t * 0.1f), 0.0f, 1.0f, 0.0f);
        // Degrees and axis for each face: four round the horizon, then overhead and underfoot. Row
        // 0 has no axis and is skipped by the i > 0 test.
        static const float turns[PANORAMA_FACES][4] = {
            {0, 0, 0, 0}, {90, 0, 1, 0}, {180, 0, 1, 0}, {-90, 0, 1, 0}, {90, 1, 0, 0}, {-90, 1, 0, 0}};
        Tesselator& tess = Tesselator::instance;
        for (int i = 0; i < PANORAMA_FACES; i++) {
            glPushMatrix();
            if (i > 0) glRotatef(turns[i][0], turns[i][1], turns[i][2], turns[i][3]);
            cubeshire->textures->bind(faces[i]);
            tess.begin(4);
            tess.vertexUV(-1, -1, 1, 0, 0);
            tess.vertexUV(1, -1, 1, 1, 0);
            tess.vertexUV(1, 1, 1, 1, 1);
            tess.vertexUV(-1, 1, 1, 0, 1);
            tess.draw();
            glPopMatrix();
        }
        // Both stacks must be popped to give the GUI its matrices back, and the modelview stack is
        // left current. The block closes before the veil, which needs blending again.
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    // A white-to-black veil at 35 % over the panorama.
    fillGradient(0, 0, width, height, Color4(1, 1, 1, 0.35f).toARGB(), Color4(0, 0, 0, 0.35f).toARGB());
}
