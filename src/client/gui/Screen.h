#pragma once

#include <string>

#include "client/gui/GuiComponent.h"
#include "online/TarvokConnectionStatus.h"

class Cubeshire;
class Font;

// The base of every menu and in-game dialog. For now it keeps its size and
// game and offers the hooks the main game object calls; the widgets, the
// input handling and the backgrounds come with the GUI framework (the menu
// panorama is already drawn, so the title is not a blank frame).
class Screen : public GuiComponent {
public:
    Screen() = default;
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Called when the screen becomes current; sizes are GUI units.
    void init(Cubeshire* game, int guiWidth, int guiHeight);
    void setSize(int guiWidth, int guiHeight);

    virtual void render(int, int, float) {}
    virtual void init() {}
    virtual void setupPositions() {}
    // Takes this tick's keyboard and mouse events.
    virtual void updateEvents() {}
    virtual bool handleBackEvent(bool) { return false; }
    virtual void tick() {}
    virtual void removed() {}
    // The rotating panorama of the title and world screens.
    virtual void renderMenuBackground(float partialTick);
    virtual bool renderGameBehind();
    virtual bool isPauseScreen() { return true; }
    virtual bool isInGameScreen() { return true; }
    virtual void lostFocus();
    virtual void onTarvokConnectorStatus(TarvokConnectionStatus) {}
    virtual void setTextboxText(const std::string&) {}
    // A peer changed what the screen shows (a chest's contents).
    virtual void onInternetUpdate() {}

    int width = 1;
    int height = 1;
    // The game keeps taking the input while this screen is shown.
    bool passEvents = false;
    Cubeshire* cubeshire = nullptr;
    Font* font = nullptr;

    static constexpr int PANORAMA_FACES = 6;
    static const char* const _panorama_images[PANORAMA_FACES];
};
