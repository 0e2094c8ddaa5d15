#pragma once

#include <string>
#include <vector>

#include "client/gui/GuiComponent.h"
#include "online/TarvokConnectionStatus.h"
#include "util/IntRectangle.h"

class Button;
class Cubeshire;
class Font;
class GuiElement;
class Textures;

// The base of every menu and in-game dialog. It keeps the screen's size in
// GUI units and its buttons and widgets (owned by the subclass), drains the
// input queues into hooks once a tick (all mouse events, then key presses,
// then typed text), turns a left press and release on the same button into
// a click with the click sound, lets the menu keys walk the tab buttons, and
// draws the three backgrounds: translucent over the game, tiled dirt and
// the turning panorama.
class Screen : public GuiComponent {
public:
    Screen() = default;
    ~Screen() override = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Called when the screen becomes current; sizes are GUI units.
    void init(Cubeshire* game, int guiWidth, int guiHeight);
    void setSize(int guiWidth, int guiHeight);
    // Marks the tab button at tabButtonIndex highlighted (not on touch screens).
    void updateTabButtonSelection();

    // Widgets, then buttons over them; only the overlays while a widget
    // suppresses the others. No background: subclasses draw one first.
    virtual void render(int mouseX, int mouseY, float partialTick);
    virtual void init() {}
    virtual void setupPositions();
    // Takes this tick's mouse events, then its keys and text in the order
    // they came.
    virtual void updateEvents();
    virtual void mouseEvent();
    virtual void keyboardEvent();
    virtual void keyboardTextEvent();
    // True when an element consumed the back action.
    virtual bool handleBackEvent(bool down);
    virtual void tick();
    virtual void removed() {}
    virtual void renderBackground(int vOffset);
    virtual void renderDirtBackground(int vOffset);
    // The turning panorama of the title and world screens.
    virtual void renderMenuBackground(float partialTick);
    // The level is drawn behind the screen: the fancy-graphics option.
    virtual bool renderGameBehind();
    virtual bool hasClippingArea(IntRectangle&) { return false; }
    virtual bool isPauseScreen() { return true; }
    virtual bool isErrorScreen() { return false; }
    // The game saves the level when such a screen opens.
    virtual bool isInGameScreen() { return true; }
    virtual bool closeOnPlayerHurt() { return false; }
    virtual void confirmResult(unsigned char, int) {}
    virtual void lostFocus();
    // Window pixels to GUI units.
    virtual void toGUICoordinate(int& x, int& y);
    // True when any element suppresses the others (every one is asked).
    virtual bool supppressedBySubWindow();
    virtual void onTextBoxUpdated(int) {}
    virtual void onTarvokConnectorStatus(TarvokConnectionStatus) {}
    // To the suppressing elements only.
    virtual void setTextboxText(const std::string& text);
    // A peer changed what the screen shows (a chest's contents).
    virtual void onInternetUpdate() {}
    virtual void buttonClicked(Button*) {}
    virtual void mouseClicked(int x, int y, int button);
    virtual void mouseReleased(int x, int y, int button);
    virtual void keyPressed(int key);
    // To the suppressing elements only.
    virtual void keyboardNewChar(const std::string& text, unsigned char flag);

    int width = 1;
    int height = 1;
    // The game keeps taking the input while this screen is shown.
    bool passEvents = false;
    Cubeshire* cubeshire = nullptr;
    // Drawn and clicked by the screen; reached with the menu keys, in tab
    // order; other widgets. None of them owned here.
    std::vector<Button*> buttons;
    std::vector<Button*> tabButtons;
    std::vector<GuiElement*> guiElements;
    int tabButtonIndex = 0;
    Font* font = nullptr;
    // Pressed by the last left press, until the matching release.
    Button* clickedButton = nullptr;

    static constexpr int PANORAMA_FACES = 6;
    static const char* const _panorama_images[PANORAMA_FACES];
    // Gives the menu background's textures back while a world is played;
    // a menu that shows it again loads it again.
    static void releaseMenuBackground(Textures& textures);

protected:
    // The click of buttons, through the game's sound engine.
    void playClick();
    bool useTouchscreen();
};
