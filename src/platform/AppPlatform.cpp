/*
 * Supplies the neutral answers a platform falls back on, and the shared work built on top of its
 * overrides: reading assets, loading images with their mip levels, and telling listeners of a
 * suspend. Image loading runs from loadTexture through loadImage to the platform's getImagePath
 * and a decoder, and missing pixels are the sign of failure all the way back. The latest platform
 * constructed is the one reachable through _singleton.
 */
#include "platform/AppPlatform.h"

#include <algorithm>
#include <cstdio>

#include "platform/ImageDecoder.h"
#include "util/FileUtil.h"
#include "util/Util.h"

AppPlatform* AppPlatform::_singleton = nullptr;
// While this is zero, loadTexture looks for no mip images; a platform that wants them sets it
// before textures are loaded.
int AppPlatform::TEXTURE_MAX_LEVEL = 0;
float AppPlatform::ANISOTROPIC_MAX_LEVEL = 0.0f;
const std::string AppPlatform::preloadingHTML =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body></body></html>";

AppPlatform::AppPlatform() { _singleton = this; }

AppPlatform::~AppPlatform() {
    // A newer platform may have taken the pointer over already; destroying the older one must not
    // clear it.
    if (_singleton == this) _singleton = nullptr;
}

void AppPlatform::saveScreenshot(const std::string&, int, int) {}

void AppPlatform::loadTGA(ImageData& image, const std::string& path, bool) {
    // Always four channels: a grey or grey-alpha file decoded with its own
    // channel count would be read as RGBA by the uploader, past its end.
    image.format = ImageData::FORMAT_RGBA8;
    // The result is not checked here: callers see a failed decode as an image without pixels.
    ImageDecoder::decodeFile(path, 4, image);
}

void AppPlatform::playSound(const std::string&, float, float) {}
void AppPlatform::showDialog(int) {}
void AppPlatform::createUserInput() {}
int AppPlatform::getUserInputStatus() { return 0; }
std::vector<std::string> AppPlatform::getUserInput() { return {}; }
std::string AppPlatform::getDateString(int) { return {}; }
void AppPlatform::uploadPlatformDependentData(int, void*) {}

AssetFile AppPlatform::readAssetFile(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return AssetFile(nullptr, -1);
    const long size = getRemainingFileSize(file);
    // The size is handed on as an int, so a file that does not fit in one is refused before
    // anything is allocated.
    if (size < 0 || size > 0x7fffffffL) {
        std::fclose(file);
        return AssetFile(nullptr, -1);
    }
    auto* buffer = new unsigned char[static_cast<size_t>(size) + 1];
    const size_t read = std::fread(buffer, 1, static_cast<size_t>(size), file);
    std::fclose(file);
    // A short read counts as a failure with the same null and -1 as a missing file, so callers
    // never get part of a file. An empty file differs from both: its size is 0 and its buffer is
    // not null.
    if (read != static_cast<size_t>(size)) {
        delete[] buffer;
        return AssetFile(nullptr, -1);
    }
    return AssetFile(buffer, static_cast<int>(size));
}

void AppPlatform::_tick() {}
int AppPlatform::getScreenWidth() { return DEFAULT_SCREEN_WIDTH; }
int AppPlatform::getScreenHeight() { return DEFAULT_SCREEN_HEIGHT; }
float AppPlatform::getPixelsPerMillimeter() { return 10.0f; }
bool AppPlatform::isNetworkEnabled(bool) { return true; }
void AppPlatform::openLoginWindow() {}
bool AppPlatform::isPowerVR() { return false; }
int AppPlatform::getKeyFromKeyCode(int, int, int) { return 0; }
void AppPlatform::finish() {}
bool AppPlatform::supportsTouchscreen() { return true; }
bool AppPlatform::hasIDEProfiler() { return false; }
bool AppPlatform::supportsVibration() { return true; }
void AppPlatform::vibrate(int) {}
std::string AppPlatform::getPlatformStringVar(int) { return "<getPlatformStringVar NotImplemented>"; }
// Only the flag is kept here. An override that shows a real keyboard has to keep it up to date as
// well, or override isKeyboardVisible.
void AppPlatform::showKeyboard(std::string*, int, bool) { keyboardVisible = true; }
void AppPlatform::hideKeyboard() { keyboardVisible = false; }
void AppPlatform::updateTextBoxText(const std::string&) {}
bool AppPlatform::isKeyboardVisible() { return keyboardVisible; }
LoginInformation AppPlatform::getLoginInformation() { return {}; }

std::unique_ptr<SharedGLContext> AppPlatform::createSharedGLContext() { return nullptr; }
void AppPlatform::setLoginInformation(const LoginInformation&) {}
void AppPlatform::clearSessionIDAndRefreshToken() {}
void AppPlatform::statsTrackData(const std::string&, const std::string&) {}
void AppPlatform::updateStatsUserData(const std::string&, const std::string&) {}

void AppPlatform::addListener(Listener* listener, float priority) {
    // A multimap inserts after the entries of equal priority.
    listeners.emplace(priority, listener);
}

void AppPlatform::removeListener(Listener* listener) {
    // The map is keyed by priority, so the listener is searched for by value. One call takes out
    // one registration: a listener added twice is still told once. An unknown listener changes
    // nothing.
    auto it = std::find_if(listeners.begin(), listeners.end(),
                           [listener](const auto& entry) { return entry.second == listener; });
    if (it != listeners.end()) listeners.erase(it);
}

void AppPlatform::_fireAppSuspended() {
    // Runs in ascending priority over the live map, so a listener must not remove itself from
    // inside onAppSuspended: that would invalidate the entry the loop stands on.
    for (const auto& entry : listeners) entry.second->onAppSuspended();
}

void AppPlatform::loadImage(ImageData& image, const std::string& name, bool flag) {
    const std::string path = getImagePath(name, flag);
    // The resolved path, not the name asked for, picks the decoder. Any other ending leaves the
    // image as it came in, which loadTexture reads as not loaded.
    if (Util::endsWith(path, ".png")) {
        loadPNG(image, path, flag);
    } else if (Util::endsWith(path, ".tga")) {
        loadTGA(image, path, flag);
    }
}

TextureData AppPlatform::loadTexture(const std::string& name, bool flag) {
    TextureData texture;
    loadImage(texture, name, flag);
    if (!texture.pixels) return texture;

    texture.keepPixels = false;
    const size_t dot = name.find('.');
    // The mip suffix goes between stem and extension: "terrain.png" is followed by
    // "terrain_mip0.png", then "terrain_mip1.png".
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    if (TEXTURE_MAX_LEVEL == 0) return texture;

    // Each mip level halves the previous one; the search ends at the first
    // missing file, at a file of the wrong size, or at the deepest level.
    for (int d = 0; d < MAX_MIP_LEVEL; ++d) {
        // Mip images are optional: a missing one ends the search quietly,
        // only a file that is there and will not decode is worth a line.
        const std::string mipName = stem + "_mip" + static_cast<char>('0' + d) + ext;
        const std::string mipPath = getImagePath(mipName, flag);
        if (mipPath.empty() || !exists(mipPath.c_str())) break;
        ImageData mip;
        loadImage(mip, mipName, flag);
        if (!mip.pixels) break;
        // The base image is level 0, so the file numbered 0 holds level 1.
        const int level = d + 1;
        // Sides stop at one pixel: a 16x4 texture expects 8x2, 4x1, then 2x1, where 4 >> 3 alone
        // would give 0.
        const int expectedWidth = std::max(1, texture.width >> level);
        const int expectedHeight = std::max(1, texture.height >> level);
        if (mip.width != expectedWidth || mip.height != expectedHeight) break;
        mip.mipLevel = level;
        // Since the search stops at the first gap, the entry at index i is always level i + 1.
        texture.mips.push_back(std::move(mip));
    }
    return texture;
}

void AppPlatform::createUserInput(int id) {
    // Both calls are virtual: the platform first shows the dialog for this id, then starts the
    // input that getUserInputStatus and getUserInput report on.
    showDialog(id);
    createUserInput();
}

int AppPlatform::getPreloadingHTMLLength() { return static_cast<int>(preloadingHTML.size()); }
