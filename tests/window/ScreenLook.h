#pragma once

#include <time.h>

#include <string>

#include "platform/ImageData.h"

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
// Takes screenshots of the window until `seen` holds for one, with the
// window's corner; false when it never did within the limit. The last shot
// stays at path.
template <typename Seen>
bool waitUntil(unsigned long window, const std::string& path, ImageData& shot, Seen seen, int limitSeconds = 60);
bool shoot(unsigned long window, const std::string& path, ImageData& shot, int& x, int& y);
} // namespace ScreenLook

template <typename Seen>
bool ScreenLook::waitUntil(unsigned long window, const std::string& path, ImageData& shot, Seen seen,
                           int limitSeconds) {
    for (int i = 0; i < limitSeconds * 4; i++) {
        int x = 0, y = 0;
        if (shoot(window, path, shot, x, y) && seen(shot, x, y)) return true;
        struct timespec pause = {0, 250000000};
        nanosleep(&pause, nullptr);
    }
    return false;
}
