/*
 * Turns relative asset names into paths under a root set at construction, leaving file reading to
 * the base class, decoding to ImageDecoder and GL work to SdlSharedGLContext.
 */
#include "platform/DesktopAppPlatform.h"

#include <cstdio>

#include "platform/ImageDecoder.h"
#include "platform/PlatformPaths.h"
#include "platform/SdlSharedGLContext.h"

DesktopAppPlatform::DesktopAppPlatform() : assetRoot(PlatformPaths::getAssetRoot()) {}

DesktopAppPlatform::DesktopAppPlatform(std::string root) : assetRoot(std::move(root)) {}

std::unique_ptr<SharedGLContext> DesktopAppPlatform::createSharedGLContext() {
    return SdlSharedGLContext::createForCurrent();
}

void DesktopAppPlatform::swapBuffers() {
    SdlSharedGLContext::swapCurrentWindow();
}

std::string DesktopAppPlatform::getImagePath(const std::string& name, bool) {
    if (!PlatformPaths::isSafeAssetName(name)) return {};
    return assetRoot + "/images/" + name;
}

void DesktopAppPlatform::loadPNG(ImageData& image, const std::string& path, bool) {
    const int channels = ImageDecoder::decodeFile(path, 4, image);
    if (channels == 0) {
        std::printf("failed to load %s.\n", path.c_str());
        // On failure the format stays as the caller left it.
        return;
    }
    std::printf("%d channels\n", channels);
    // Set whatever channel count was printed.
    image.format = ImageData::FORMAT_RGBA8;
}

AssetFile DesktopAppPlatform::readAssetFile(const std::string& path) {
    if (!PlatformPaths::isSafeAssetName(path)) return AssetFile(nullptr, -1);
    // The qualified call matters: unqualified, this override would call itself, prefixing the root
    // again each time.
    return AppPlatform::readAssetFile(assetRoot + "/" + path);
}
