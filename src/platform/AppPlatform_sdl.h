#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/DesktopAppPlatform.h"

class Cubeshire;
class DuskvaleApp;

// The desktop platform with its window: opens the GL window, resolves the
// data folder and the asset root, creates the application and runs the
// main loop, which turns window events into the keyboard, mouse and text
// queues and calls the application once per frame. SDL key numbers are
// translated here into the game's key codes and never go further.
class AppPlatform_sdl : public DesktopAppPlatform {
public:
    static constexpr int DEFAULT_WIDTH = 854;
    static constexpr int DEFAULT_HEIGHT = 480;
    static constexpr const char* WINDOW_TITLE = "Cubeshire SE 0.8.1";
    static constexpr const char* LAUNCH_IMAGE = "/app/launch/Default-Landscape~ipad.png";
    // Game key codes fed for keys that are not key mappings.
    static constexpr int KEY_INVENTORY = 100;
    static constexpr int KEY_BACKSPACE = 8;
    static constexpr int KEY_RETURN = 13;
    static constexpr int HOTBAR_KEYS = 8;
    static constexpr int CHAT_SCREEN = 7;

    AppPlatform_sdl();
    ~AppPlatform_sdl() override;

    // The whole life of the program: window, application, main loop. The
    // exit status: 0, or 1 when the window could not be opened.
    int init();
    // Opens the window and its GL context; true at once when already open.
    bool sdlCtxInit();
    void sdlCtxDestroy();

    // One window event for the application.
    void handleEvent(Cubeshire* app, const SDL_Event& event);
    // One key event that was not taken as text.
    void onKeyPressed(Cubeshire* app, SDL_Keycode key, bool pressed);
    void toggleFullscreen(Cubeshire* app);

    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    bool sdlReady = false;
    bool running = false;
    bool hasFocus = true;
    bool fullscreen = false;
    int lastWidth = 0;
    int lastHeight = 0;

private:
    void runMainLoop(Cubeshire* app);
    void updateMouseCapture(Cubeshire* app);
    void drawLaunchImage();
    void readGlLimits();
    void onMouseButton(Cubeshire* app, const SDL_MouseButtonEvent& button);
    void scrollHotbar(Cubeshire* app, int step);
    void onWindowEvent(Cubeshire* app, const SDL_WindowEvent& window);
    void resize(Cubeshire* app, int newWidth, int newHeight);
    void feedMapping(int code, bool pressed);

    SDL_Window* window = nullptr;
    SDL_GLContext glContext = nullptr;
    // Set while the chat key that opened the chat may still type its letter.
    bool dropOpeningText = false;
    bool wasGrabbed = false;
    bool grabbed = false;
};
