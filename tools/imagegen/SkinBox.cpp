/*
 * Paints a model box into its skin by walking the six face rectangles and asking a callback for
 * the colour of each pixel; fill is such a callback with noise.
 */
#include "SkinBox.h"

#include "PixelArt.h"

// With u = v = 0 and w = h = d = 8, the front starts at (8, 8) and the back at (24, 8).
SkinBox::Rect SkinBox::face(Face f) const {
    switch (f) {
        case kTop: return {u + d, v, w, d};
        case kBottom: return {u + d + w, v, w, d};
        case kLeft: return {u, v + d, d, h};
        case kFront: return {u + d, v + d, w, h};
        case kRight: return {u + d + w, v + d, d, h};
        default: return {u + 2 * d + w, v + d, w, h};
    }
}

void SkinBox::paint(Image& img, const std::function<Rgba(Face, const Rect&, int, int)>& painter) const {
    for (int f = kTop; f <= kBack; ++f) {
        const Rect r = face(static_cast<Face>(f));
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) img.set(r.x + x, r.y + y, painter(static_cast<Face>(f), r, x, y));
    }
}

void SkinBox::fill(Image& img, Rgba base, double variation, unsigned seed) const {
    paint(img, [&](Face, const Rect& r, int x, int y) {
        // Noise is looked up by skin position, not by position within the face.
        const double g = PixelArt::grain(seed, r.x + x, r.y + y) - 0.5;
        return base.scaled(1.0 + g * variation);
    });
}
