#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/LoginInformation.h"
#include "platform/ImageData.h"
#include "platform/SharedGLContext.h"
#include "util/AssetFile.h"

// What the game asks of the machine it runs on. Every service has a neutral
// default, so a platform overrides only what it has.
class AppPlatform {
public:
    // Told of application events: low memory, suspend and resume, focus.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual bool onLowMemory() { return false; }
        virtual void onAppSuspended() = 0;
        virtual void onAppResumed() {}
        virtual void onAppFocusLost() {}
        virtual void onAppFocusGained() {}
    };

    AppPlatform();
    virtual ~AppPlatform();
    AppPlatform(const AppPlatform&) = delete;
    AppPlatform& operator=(const AppPlatform&) = delete;

    virtual void saveScreenshot(const std::string& path, int width, int height);
    virtual std::string getImagePath(const std::string& name, bool flag) = 0;
    virtual void loadPNG(ImageData& image, const std::string& path, bool flag) = 0;
    virtual void loadTGA(ImageData& image, const std::string& path, bool flag);
    virtual void playSound(const std::string& name, float volume, float pitch);
    virtual void showDialog(int id);
    virtual void createUserInput();
    virtual int getUserInputStatus();
    virtual std::vector<std::string> getUserInput();
    virtual std::string getDateString(int time);
    virtual void uploadPlatformDependentData(int kind, void* data);
    virtual AssetFile readAssetFile(const std::string& path);
    virtual void _tick();
    // The window a desktop game opens, and the screen the defaults report.
    static constexpr int DEFAULT_SCREEN_WIDTH = 854;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 480;
    virtual int getScreenWidth();
    virtual int getScreenHeight();
    virtual float getPixelsPerMillimeter();
    virtual bool isNetworkEnabled(bool onlyWifi);
    virtual void openLoginWindow();
    virtual bool isPowerVR();
    virtual int getKeyFromKeyCode(int keyCode, int metaState, int deviceId);
    virtual void finish();
    virtual bool supportsTouchscreen();
    virtual bool hasIDEProfiler();
    virtual bool supportsVibration();
    virtual void vibrate(int ms);
    virtual std::string getPlatformStringVar(int id);
    virtual void showKeyboard(std::string* text, int maxLength, bool numeric);
    virtual void hideKeyboard();
    virtual void updateTextBoxText(const std::string& text);
    virtual bool isKeyboardVisible();
    virtual LoginInformation getLoginInformation();
    // A GL context sharing objects with the one current on the calling
    // thread, for drawing on another thread; null where there is none.
    virtual std::unique_ptr<SharedGLContext> createSharedGLContext();
    // Takes each finished frame to put in the window from another thread,
    // while the one that drew it goes on with the next.
    class FrameHandOff {
    public:
        virtual ~FrameHandOff() = default;
        // Takes the frame drawn so far on the calling thread; false when it
        // cannot now, and the caller swaps it itself.
        virtual bool present() = 0;
        // Returns once the frame taken last is in the window.
        virtual void waitForPresent() = 0;
    };
    // Frames go to the window through handOff (not owned; null: swapped
    // where they are drawn).
    void presentThrough(FrameHandOff* handOff) { frameHandOff = handOff; }
    FrameHandOff* getFrameHandOff() const { return frameHandOff; }
    // Returns once the frame handed to the window last is out of the back
    // buffer, which may then be drawn into again.
    virtual void waitForPresent() {
        if (frameHandOff != nullptr) frameHandOff->waitForPresent();
    }
    // Puts the back buffer in the window from the calling thread, whose
    // current context is one of createSharedGLContext's (a platform that
    // makes those swaps from them too).
    virtual void swapBuffers() {}
    // The share (0 to 1) of the last second this process's threads spent
    // ready to run but waiting for a core, as other work on the machine
    // makes them; negative where that cannot be told.
    virtual double coreWaitShare() { return -1.0; }
    virtual void setLoginInformation(const LoginInformation& info);
    virtual void clearSessionIDAndRefreshToken();
    virtual void statsTrackData(const std::string& event, const std::string& data);
    virtual void updateStatsUserData(const std::string& a, const std::string& b);

    // Listeners are not owned; equal priorities are told in registration order.
    void addListener(Listener* listener, float priority);
    void removeListener(Listener* listener);
    void _fireAppSuspended();

    void loadImage(ImageData& image, const std::string& name, bool flag);
    TextureData loadTexture(const std::string& name, bool flag);
    void createUserInput(int id);
    int getPreloadingHTMLLength();

    const std::multimap<float, Listener*>& getListeners() const { return listeners; }

    static AppPlatform* _singleton;
    static int TEXTURE_MAX_LEVEL;
    static float ANISOTROPIC_MAX_LEVEL;
    static const std::string preloadingHTML;

    // Mip images beyond this level are never looked for.
    static constexpr int MAX_MIP_LEVEL = 12;

protected:
    bool keyboardVisible = false;
    FrameHandOff* frameHandOff = nullptr;
    std::multimap<float, Listener*> listeners;
};
