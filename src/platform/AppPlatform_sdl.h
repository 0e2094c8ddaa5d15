#pragma once

#include <memory>
#include <string>
#include <utility>

#include <SDL.h>

#include "client/input/DesktopKeys.h"
#include "platform/DesktopAppPlatform.h"
#include "platform/DisplayDensity.h"

class Cubeshire;
class DuskvaleApp;
class SoundDesc;

// The desktop platform with its window: opens the GL window, resolves the
// data folder and the asset root, creates the application and runs the
// main loop, which turns window events into the keyboard, mouse and text
// queues and calls the application once per frame. SDL key numbers are
// translated here into the game's key codes and never go further; what the
// keys do is the client's (DesktopKeys).
class AppPlatform_sdl : public DesktopAppPlatform {
public:
    static constexpr const char* WINDOW_TITLE = "Cubeshire SE 0.8.1";
    static constexpr const char* LAUNCH_IMAGE = "/app/launch/Default-Landscape~ipad.png";
    AppPlatform_sdl();
    // Assets under another root than the executable's.
    explicit AppPlatform_sdl(std::string assetRoot) : DesktopAppPlatform(std::move(assetRoot)) {}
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
    // The game's code of an SDL key, 0 for a key the game has no use for.
    static int gameKeyCode(SDL_Keycode key);
    void toggleFullscreen(Cubeshire* app);
    // A sample block read from "sounds/<name>.wav" under the asset root,
    // handed over through `out` with its descriptor (when asked for);
    // false, with "Failed to load <name>: <why>" printed, when the file is
    // missing, damaged or holds samples the block format cannot carry.
    bool loadSound(const std::string& name, std::unique_ptr<unsigned char[]>& out, SoundDesc* desc);
    // The density of the display the window opened on (DisplayDensity).
    float getPixelsPerMillimeter() override { return pixelsPerMillimeter; }

    int width = DEFAULT_SCREEN_WIDTH;
    int height = DEFAULT_SCREEN_HEIGHT;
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
    void readDisplayDensity();
    void onMouseButton(Cubeshire* app, const SDL_MouseButtonEvent& button);
    void onWindowEvent(Cubeshire* app, const SDL_WindowEvent& window);
    void resize(Cubeshire* app, int newWidth, int newHeight);

    SDL_Window* window = nullptr;
    SDL_GLContext glContext = nullptr;
    DesktopKeys keys;
    float pixelsPerMillimeter = DisplayDensity::pixelsPerMillimeter(false, 0.0f);
    bool wasGrabbed = false;
    bool grabbed = false;
};
