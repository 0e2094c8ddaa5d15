#pragma once

#include <string>

#include "platform/AppPlatform.h"
#include "platform/CoreWait.h"

// The platform services of the desktop that need no window: assets and
// images under the asset root, no touch screen, no stored login. The window
// and the event loop build on it.
class DesktopAppPlatform : public AppPlatform {
public:
    DesktopAppPlatform();
    explicit DesktopAppPlatform(std::string assetRoot);

    // Empty for a name that is absolute or climbs out of the images folder.
    std::string getImagePath(const std::string& name, bool flag) override;
    void loadPNG(ImageData& image, const std::string& path, bool flag) override;
    // Refuses (size -1) a path that is absolute or climbs out of the asset root.
    AssetFile readAssetFile(const std::string& path) override;
    bool supportsTouchscreen() override { return false; }
    LoginInformation getLoginInformation() override { return {}; }
    // Beside the SDL context current on the calling thread, if any.
    std::unique_ptr<SharedGLContext> createSharedGLContext() override;

    // The window of the SDL context current on the calling thread.
    void swapBuffers() override;
    // From the kernel's counts of this process's threads.
    double coreWaitShare() override { return coreWait.share(CoreWait::Clock::now()); }

    const std::string& getAssetRoot() const { return assetRoot; }

private:
    std::string assetRoot;
    CoreWait coreWait;
};
