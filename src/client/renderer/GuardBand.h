#pragma once

// Draws its scope through a viewport wider and taller than the window, with
// the projection narrowed to match, so every vertex lands on the pixel it
// would have without it. The GL then clips against the larger view, and
// faces that cross the window's edges reach the rasteriser whole (it keeps
// to the window on its own) instead of being cut up first, which a software
// GL does slowly. What it draws is held to the old viewport by the scissor
// test (within any scissor box already set), as a viewport smaller than
// the window would have held it. Restores the viewport, the projection and
// the scissor test when it ends.
class GuardBand {
public:
    // How much wider and taller the view is at least: an even size is
    // widened twice, which multiplies out to the window's own positions bit
    // for bit; an odd one three times, so that the viewport stays on whole
    // pixels (positions then differ by rounding only).
    static constexpr int LEAST = 2;

    GuardBand();
    GuardBand(const GuardBand&) = delete;
    GuardBand& operator=(const GuardBand&) = delete;
    ~GuardBand();

    // The factor a viewport of this size is widened by; 1 when the widened
    // size would pass what the GL allows.
    static int factorFor(int size, int largest);

private:
    bool active = false;
    bool scissored = false;
    int viewport[4] = {};
    int scissor[4] = {};
    float projection[16] = {};
};
