/*
 * Measures and compares rectangles of screenshots, so that tests can judge a picture by averages
 * and counts instead of exact pixels. Pixels are four bytes each, in rows without padding, for
 * reading and for saving alike. To wait for a first picture, the polling template takes the shots
 * and a measurement of the window's area ends the wait.
 */
#include "window/ScreenLook.h"

#include <time.h>

#include <algorithm>
#include <cstring>
#include <set>

#include <stb_image_write.h>

#include "window/GameProcess.h"

namespace ScreenLook {

Region look(const ImageData& shot, int x0, int y0, int x1, int y1) {
    Region r;
    std::set<unsigned> colours;
    long count = 0;
    for (int y = std::max(0, y0); y < std::min(shot.height, y1); y++) {
        for (int x = std::max(0, x0); x < std::min(shot.width, x1); x++) {
            const unsigned char* p = &shot.pixels[(static_cast<size_t>(y) * shot.width + x) * 4];
            // Five bits of each channel are kept, so close shades count as one colour: 200 and 207
            // both become 25, while 208 becomes 26.
            colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
            if (p[0] > 220 && p[1] > 220 && p[2] > 220) r.nearWhite++;
            if (p[0] > 220 && p[1] >= 90 && p[1] <= 150 && p[2] >= 90 && p[2] <= 150) r.lightRed++;
            r.red += p[0];
            r.green += p[1];
            r.blue += p[2];
            count++;
        }
    }
    // A rectangle wholly outside the shot keeps averages of 0 instead of dividing by zero.
    if (count > 0) r.red /= count, r.green /= count, r.blue /= count;
    r.distinctColours = static_cast<int>(colours.size());
    return r;
}

int differing(const ImageData& a, const ImageData& b, int x0, int y0, int x1, int y1) {
    // Pictures of different sizes count as different all over, without clipping: a rectangle of 10
    // by 20 gives 200.
    if (a.width != b.width || a.height != b.height) return std::max(0, x1 - x0) * std::max(0, y1 - y0);
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(a.height, y1); y++) {
        const size_t row = static_cast<size_t>(y) * a.width;
        // Only the three colour bytes are compared; alpha is ignored.
        for (int x = std::max(0, x0); x < std::min(a.width, x1); x++)
            if (std::memcmp(&a.pixels[(row + x) * 4], &b.pixels[(row + x) * 4], 3) != 0) count++;
    }
    return count;
}

bool shoot(unsigned long window, const std::string& path, ImageData& shot, int& x, int& y) {
    return WindowTools::grab(window, shot, x, y) && save(shot, path);
}

bool save(const ImageData& shot, const std::string& path) {
    return stbi_write_png(path.c_str(), shot.width, shot.height, 4, shot.pixels.get(), shot.width * 4) != 0;
}

bool waitForPicture(unsigned long window, const std::string& path, ImageData& shot, int limitSeconds) {
    return waitUntil(
        window, path, shot,
        [window](const ImageData& s, int x, int y) {
            // While the size stays 0 the rectangle is empty and has no colours, so the wait goes
            // on.
            int gx = 0, gy = 0, w = 0, h = 0;
            WindowTools::geometry(window, gx, gy, w, h);
            return look(s, x, y, x + w, y + h).distinctColours > 40;
        },
        limitSeconds);
}

} // namespace ScreenLook
