#pragma once

#include <time.h>

#include <chrono>
#include <string>

#include "platform/ImageData.h"
#include "window/GameProcess.h"

// Loose facts about the pixels of a rectangle of a screenshot.
struct Region {
    int distinctColours = 0;
    double red = 0, green = 0, blue = 0; // averages
    int nearWhite = 0;                    // pixels with every channel above 220
    int lightRed = 0;                     // pixels of light red text: red above 220, green and blue 90 to 150
};

namespace ScreenLook {
// The rectangle (x0, y0)–(x1, y1) of the shot, clipped to it.
Region look(const ImageData& shot, int x0, int y0, int x1, int y1);
// Takes screenshots until the window shows a picture (not one flat colour):
// the first frame that is drawn.
bool waitForPicture(unsigned long window, const std::string& path, ImageData& shot, int limitSeconds = 120);
// Watches the screen until `seen` holds for a picture of it, with the
// window's corner; false when it never did within the limit, which is only
// a safety net for a game that went wrong. The last picture is kept at path
// (unless it is empty).
template <typename Seen>
bool waitUntil(unsigned long window, const std::string& path, ImageData& shot, Seen seen, int limitSeconds = 60);
// How many pixels of the rectangle (x0, y0)–(x1, y1) differ between two
// pictures of the screen.
int differing(const ImageData& a, const ImageData& b, int x0, int y0, int x1, int y1);
// A picture of the screen, kept at path.
bool shoot(unsigned long window, const std::string& path, ImageData& shot, int& x, int& y);
// Keeps a picture as a PNG file.
bool save(const ImageData& shot, const std::string& path);
} // namespace ScreenLook

template <typename Seen>
bool ScreenLook::waitUntil(unsigned long window, const std::string& path, ImageData& shot, Seen seen,
                           int limitSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    bool found = false;
    bool grabbed = false;
    do {
        int x = 0, y = 0;
        if (WindowTools::grab(window, shot, x, y)) {
            grabbed = true;
            found = seen(shot, x, y);
        }
        if (found) break;
        struct timespec pause = {0, 40000000};
        nanosleep(&pause, nullptr);
    } while (std::chrono::steady_clock::now() < deadline);
    if (grabbed && !path.empty()) save(shot, path);
    return found;
}
