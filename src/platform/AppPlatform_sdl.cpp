#include "platform/AppPlatform_sdl.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/DuskvaleApp.h"
#include "client/renderer/GLBufferPool.h"
#include "client/input/Keyboard.h"
#include "client/input/Mouse.h"
#include "platform/DisplayWatch.h"
#include "platform/GameGLAttributes.h"
#include "platform/ImageDecoder.h"
#include "platform/PlatformPaths.h"
#include "util/FramePacer.h"

namespace {
// Screens that do not show the world draw no more often than this.
constexpr double MENU_FRAME_SECONDS = 1.0 / 60;
// The GL enumerator that switches on the "_mip" images of loadTexture.
constexpr int GL_TEXTURE_MAX_LEVEL_VALUE = 0x813D;

int nextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

// A key whose press also types a character: while a text box is open it
// reaches the box as text (through the text events) and not as a key.
bool typesText(SDL_Keycode key) {
    if ((key & SDLK_SCANCODE_MASK) != 0) return false;
    if (key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_ESCAPE) return false;
    return key >= 32 && key != SDLK_DELETE;
}
} // namespace

AppPlatform_sdl::AppPlatform_sdl() = default;

AppPlatform_sdl::~AppPlatform_sdl() {
    sdlCtxDestroy();
}

int AppPlatform_sdl::init() {
    width = DEFAULT_SCREEN_WIDTH;
    height = DEFAULT_SCREEN_HEIGHT;
    auto app = std::make_unique<DuskvaleApp>();
    const bool ok = sdlCtxInit();
    app->setPlatform(this);
    sdlReady = ok;

    app->dataPath = PlatformPaths::findDataFolder();
    std::printf("data dir: %s\n", app->dataPath.c_str());
    std::printf("asset dir: %s\n", getAssetRoot().c_str());
    std::fflush(stdout);

    if (sdlReady) {
        app->init();
        app->setSize(width, height);
        DuskvaleApp* game = app.get();
        DisplayWatch::setSave([game] { return game->saveOpenWorld(); });
        runMainLoop(game);
        DisplayWatch::setSave(nullptr);
    }
    app.reset();
    // The app's meshes have given their names back; they are deleted while
    // their context is still current (the pool itself outlives it).
    if (sdlReady) glBufferPool.trim();
    sdlCtxDestroy();
    // A window that never opened is a failed start, not a normal end.
    return ok ? 0 : 1;
}

bool AppPlatform_sdl::sdlCtxInit() {
    if (sdlReady) return true;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("could not start the video system: %s\n", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drawing where nobody sees it, and
    // the game would run on unseen: a failed start, unless it was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        std::printf("could not start the video system: no display to show the window on\n");
        SDL_Quit();
        return false;
    }
    GameGLAttributes::request();
    window = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window != nullptr) glContext = SDL_GL_CreateContext(window);
    if (window == nullptr || glContext == nullptr) {
        std::printf("could not open the window: %s\n", SDL_GetError());
        sdlCtxDestroy();
        SDL_Quit();
        return false;
    }
    sdlReady = true;
    DisplayWatch::install(window);
    // In step with the display where the driver offers it; a driver that
    // does not leaves play as fast as it goes.
    SDL_GL_SetSwapInterval(1);
    SDL_GL_GetDrawableSize(window, &width, &height);
    readDisplayDensity();
    SDL_StartTextInput();
    drawLaunchImage();
    readGlLimits();
    return true;
}

void AppPlatform_sdl::sdlCtxDestroy() {
    waitForPresent();
    if (glContext != nullptr) SDL_GL_DeleteContext(glContext);
    glContext = nullptr;
    if (window != nullptr) SDL_DestroyWindow(window);
    window = nullptr;
    if (sdlReady) SDL_Quit();
    sdlReady = false;
}

void AppPlatform_sdl::readDisplayDensity() {
    float dotsPerInch = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    const bool known = display >= 0 && SDL_GetDisplayDPI(display, &dotsPerInch, nullptr, nullptr) == 0;
    pixelsPerMillimeter = DisplayDensity::pixelsPerMillimeter(known, dotsPerInch);
}

void AppPlatform_sdl::readGlLimits() {
    AppPlatform::TEXTURE_MAX_LEVEL = GL_TEXTURE_MAX_LEVEL_VALUE;
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    AppPlatform::ANISOTROPIC_MAX_LEVEL = 0.0f;
    if (extensions != nullptr && std::strstr(extensions, "GL_EXT_texture_filter_anisotropic") != nullptr) {
        AppPlatform::ANISOTROPIC_MAX_LEVEL = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &AppPlatform::ANISOTROPIC_MAX_LEVEL);
    }
}

void AppPlatform_sdl::drawLaunchImage() {
    const std::string path = getAssetRoot() + LAUNCH_IMAGE;
    ImageData image;
    if (ImageDecoder::decodeFile(path, 4, image) == 0) {
        std::printf("failed to load launch image: %s\n", path.c_str());
        return;
    }
    const int tw = nextPowerOfTwo(image.width);
    const int th = nextPowerOfTwo(image.height);
    std::vector<unsigned char> padded(static_cast<size_t>(tw) * th * 4, 0);
    for (int row = 0; row < image.height; row++)
        std::memcpy(&padded[static_cast<size_t>(row) * tw * 4], &image.pixels[static_cast<size_t>(row) * image.width * 4],
                    static_cast<size_t>(image.width) * 4);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());

    const float W = static_cast<float>(width), H = static_cast<float>(height);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, W, H, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor4f(1, 1, 1, 1);

    // Crop the image so that it fills the window with its aspect kept.
    const float windowAspect = W / H;
    const float imageAspect = static_cast<float>(image.width) / static_cast<float>(image.height);
    const float U = static_cast<float>(image.width) / static_cast<float>(tw);
    const float V = static_cast<float>(image.height) / static_cast<float>(th);
    float u0 = 0, u1 = U, v0 = 0, v1 = V;
    if (imageAspect < windowAspect) {
        const float band = V * imageAspect / windowAspect;
        v0 = (V - band) / 2;
        v1 = v0 + band;
    } else {
        const float band = U * windowAspect / imageAspect;
        u0 = (U - band) / 2;
        u1 = u0 + band;
    }
    glBegin(GL_QUADS);
    glTexCoord2f(u0, v0); glVertex2f(0, 0);
    glTexCoord2f(u0, v1); glVertex2f(0, H);
    glTexCoord2f(u1, v1); glVertex2f(W, H);
    glTexCoord2f(u1, v0); glVertex2f(W, 0);
    glEnd();

    glDisable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    SDL_GL_SwapWindow(window);
    glDeleteTextures(1, &texture);
}

void AppPlatform_sdl::runMainLoop(Cubeshire* app) {
    running = sdlReady;
    hasFocus = true;
    wasGrabbed = false;
    FramePacer menuPacer(MENU_FRAME_SECONDS);
    while (running) {
        // Between frames: the display lost under the frame put in the window
        // ends the game here.
        DisplayWatch::endIfLostElsewhere();
        updateMouseCapture(app);
        SDL_Event event;
        while (SDL_PollEvent(&event)) handleEvent(app, event);
        app->update();
        if (frameHandOff == nullptr || !frameHandOff->present()) SDL_GL_SwapWindow(window);
        // A menu needs no more pictures than a display shows.
        if (!app->showsWorld()) menuPacer.wait();
        // The pause screen's quit asks through the application.
        if (app->wantToQuit()) running = false;
    }
}

void AppPlatform_sdl::updateMouseCapture(Cubeshire* app) {
    const bool grab = app->mouseGrabbed && !app->useTouchscreen();
    if (grab != grabbed) {
        SDL_SetRelativeMouseMode(grab ? SDL_TRUE : SDL_FALSE);
        SDL_ShowCursor(grab ? SDL_DISABLE : SDL_ENABLE);
        grabbed = grab;
    }
    if (hasFocus && !grab && wasGrabbed && window != nullptr) SDL_WarpMouseInWindow(window, width / 2, height / 2);
    wasGrabbed = grab;
}

void AppPlatform_sdl::handleEvent(Cubeshire* app, const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        onWindowEvent(app, event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!hasFocus) break;
        // A typed character reaches an open text box through its text event.
        if (isKeyboardVisible() && typesText(event.key.keysym.sym)) break;
        if (event.type == SDL_KEYDOWN && event.key.repeat != 0) break;
        onKeyPressed(app, event.key.keysym.sym, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        keys.text(event.text.text, hasFocus && isKeyboardVisible());
        break;
    case SDL_MOUSEMOTION:
        if (hasFocus) Mouse::feed(0, 0, event.motion.x, event.motion.y, event.motion.xrel, event.motion.yrel);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (hasFocus) onMouseButton(app, event.button);
        break;
    case SDL_MOUSEWHEEL:
        if (hasFocus && event.wheel.y != 0) keys.scroll(*app, event.wheel.y > 0 ? -1 : 1);
        break;
    case SDL_QUIT:
        // The frame under way still completes.
        running = false;
        break;
    default:
        break;
    }
}

void AppPlatform_sdl::onWindowEvent(Cubeshire* app, const SDL_WindowEvent& windowEvent) {
    switch (windowEvent.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        hasFocus = false;
        if (app->screen == nullptr) app->pauseGame(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        hasFocus = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resize(app, windowEvent.data1, windowEvent.data2);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        app->windowExposed();
        break;
    default:
        break;
    }
}

void AppPlatform_sdl::resize(Cubeshire* app, int newWidth, int newHeight) {
    // The back buffer takes the new size: the picture copied out of it last
    // must be out first.
    waitForPresent();
    width = newWidth;
    height = newHeight;
    app->setSize(width, height);
    if (glContext != nullptr) glViewport(0, 0, width, height);
}

void AppPlatform_sdl::onMouseButton(Cubeshire* app, const SDL_MouseButtonEvent& button) {
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    int game = 0;
    if (button.button == SDL_BUTTON_LEFT) game = 1;
    else if (button.button == SDL_BUTTON_RIGHT) game = 2;
    else return;
    // A grabbed mouse drives the destroy and use keys.
    const int key = game == 1 ? app->options.keyDestroy.key : app->options.keyUse.key;
    const bool mapped = key > 0 && key < Keyboard::KEY_COUNT;
    if (!app->mouseGrabbed) {
        // A press that opened a screen (a chest, a crafting table) is let go
        // over the screen: its key is up again, or the next press after the
        // screen closes would find it held and be lost.
        if (!down && mapped) Keyboard::_states[key] = 0;
        Mouse::feed(game, down ? 1 : 0, button.x, button.y);
        return;
    }
    if (!mapped) return;
    if (down && Keyboard::_states[key] == 0) Keyboard::feed(static_cast<unsigned char>(key), 1);
    if (!down && Keyboard::_states[key] != 0) Keyboard::feed(static_cast<unsigned char>(key), 0);
}

int AppPlatform_sdl::gameKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<int>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<int>(key - SDLK_0);
    switch (key) {
    case SDLK_SPACE: return DesktopKeys::KEY_SPACE;
    case SDLK_BACKSPACE: return DesktopKeys::KEY_BACKSPACE;
    case SDLK_RETURN: return DesktopKeys::KEY_RETURN;
    case SDLK_ESCAPE: return DesktopKeys::KEY_ESCAPE;
    case SDLK_LSHIFT: return DesktopKeys::KEY_SHIFT;
    case SDLK_F5: return DesktopKeys::KEY_F5;
    default: return 0;
    }
}

void AppPlatform_sdl::onKeyPressed(Cubeshire* app, SDL_Keycode key, bool pressed) {
    // Fullscreen is the window's own business.
    if (key == SDLK_F11) {
        if (pressed) toggleFullscreen(app);
        return;
    }
    const int code = gameKeyCode(key);
    if (code != 0) keys.key(*app, code, pressed);
}

void AppPlatform_sdl::toggleFullscreen(Cubeshire*) {
    fullscreen = !fullscreen;
    if (window == nullptr) return;
    // The desktop's own resolution keeps the GL context and its textures.
    // The new size arrives as a size-changed event once the window has it;
    // until then the game keeps drawing at the size the window really has.
    if (fullscreen) {
        lastWidth = width;
        lastHeight = height;
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, lastWidth, lastHeight);
        lastWidth = lastHeight = 0;
    }
}
