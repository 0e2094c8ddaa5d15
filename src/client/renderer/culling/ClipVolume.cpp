#include "client/renderer/culling/ClipVolume.h"

#include <algorithm>

namespace {
// The share of w a corner must stay inside each plane: some ten times the
// rounding of the GL's own sums. Near the far plane depth changes slowly
// with distance, so a wider margin there would cost whole blocks.
constexpr float MARGIN = 1.0f / (1 << 20);
} // namespace

ClipVolume::ClipVolume(const float* clip, float sides) {
    // Row r of the column-major matrix holds coefficient i at clip[4 * i + r]:
    // inside means -s·w < x < s·w, the same for y, and -w < z < w.
    const int row[6] = {0, 0, 1, 1, 2, 2};
    const float sign[6] = {-1.0f, 1.0f, 1.0f, -1.0f, -1.0f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        const float w = (k < 4 ? sides : 1.0f) * (1.0f - MARGIN);
        for (int i = 0; i < 4; ++i) planes[k][i] = w * clip[4 * i + 3] + sign[k] * clip[4 * i + row[k]];
    }
}

bool ClipVolume::contains(float x0, float y0, float z0, float x1, float y1, float z1) const {
    for (const float* p : planes) {
        // The corner least far along the plane's normal decides.
        const float least = std::min(p[0] * x0, p[0] * x1) + std::min(p[1] * y0, p[1] * y1) +
                            std::min(p[2] * z0, p[2] * z1) + p[3];
        if (!(least > 0.0f)) return false;
    }
    return true;
}
