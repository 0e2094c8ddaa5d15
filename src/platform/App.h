#pragma once

#include <string>

#include "platform/AppContext.h"
#include "platform/AppPlatform.h"

// What a platform drives: initialised, told the screen size, updated once
// per frame and asked to handle the back action. Subclasses provide
// `onAppSuspended`.
class App : public AppPlatform::Listener {
public:
    App() = default;
    ~App() override = default;

    virtual AppPlatform* platform() { return platformPtr; }
    virtual void audioEngineOn() {}
    virtual void audioEngineOff() {}
    virtual void destroy() {}
    virtual void loadState(void* data, int size);
    virtual bool saveState(void** data, int* size);
    virtual bool useTouchscreen() { return true; }
    virtual void setTextboxText(const std::string&) {}
    virtual void draw() {}
    virtual void update() {}
    virtual void setSize(int width, int height);
    virtual void quit() {}
    virtual bool wantToQuit() { return quitRequested; }
    virtual bool handleBack(bool isDown);
    virtual void handleBack() {}
    virtual void init() {}

    // Copies the context, runs `init()` and registers with the platform.
    void init(AppContext& context);

    void setPlatform(AppPlatform* p) { platformPtr = p; }

    bool quitRequested = false;
    void* contextHandles[3] = {nullptr, nullptr, nullptr};
    AppPlatform* platformPtr = nullptr;
    void* contextExtra = nullptr;
};
