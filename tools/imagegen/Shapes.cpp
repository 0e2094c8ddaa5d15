/*
 * Turns shape tests and 16 x 16 textures into pixels. A test answers for a point in a square from
 * -1 to 1, so it can be wrapped by rotated before glyph samples it at pixel centres into a new
 * Image. The box, disc and paste helpers draw into the caller's Image instead, so later calls
 * cover earlier ones.
 */
#include "Shapes.h"

#include <cmath>

#include "Sprite.h"

Image Shapes::glyph(int size, const Inside& inside, Rgba colour) {
    Image out(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size * 2.0 - 1.0;
            const double v = (y + 0.5) / size * 2.0 - 1.0;
            if (inside(u, v)) out.set(x, y, colour);
        }
    return out;
}

// Turns the sample point backwards instead of the shape. At 90 degrees the point (0, 1), at the
// bottom since y grows downwards, asks the original about (1, 0), so its right side appears below.
// The test is captured by value and can outlive the argument.
Shapes::Inside Shapes::rotated(const Inside& inside, double degrees) {
    const double a = degrees * 3.14159265358979 / 180.0;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    return [inside, ca, sa](double x, double y) { return inside(x * ca + y * sa, -x * sa + y * ca); };
}

void Shapes::bevelBox(Image& img, int x, int y, int w, int h, Rgba fill, Rgba light, Rgba dark, Rgba outline,
                      int bevel) {
    img.fillRect(x, y, w, h, fill);
    for (int b = 0; b < bevel; ++b) {
        // An outline with non-zero alpha takes the outermost ring, so the bevel rings start one
        // pixel further in.
        const int o = b + (outline.a ? 1 : 0);
        for (int i = x + o; i < x + w - o; ++i) {
            img.set(i, y + o, light);
            img.set(i, y + h - 1 - o, dark);
        }
        // Columns come after rows and so decide the shared corners: bottom-left ends light,
        // top-right ends dark.
        for (int j = y + o; j < y + h - o; ++j) {
            img.set(x + o, j, light);
            img.set(x + w - 1 - o, j, dark);
        }
    }
    if (outline.a) img.frameRect(x, y, w, h, outline);
}

void Shapes::disc(Image& img, double cx, double cy, double r, Rgba colour) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) img.set(x, y, colour);
        }
}

void Shapes::pasteScaled(Image& dst, const Image& src, int x, int y, int factor) {
    dst.overlay(src.scaledNearest(factor), x, y);
}

Image Shapes::isoCube(const Image& top, const Image& left, const Image& right, int size) {
    // Faces are sampled per output pixel: the top is a rhombus, the two sides
    // are parallelograms below it; sides are shaded for depth.
    Image out(size, size);
    const double s = size;
    const double half = s / 2.0;
    const double quarter = s / 4.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            // Top face: centre (half, quarter), half-diagonals half and quarter.
            const double tu = (px - half) / half;
            const double tv = (py - quarter) / quarter;
            if (std::fabs(tu) + std::fabs(tv) <= 1.0) {
                const double a = (tu + tv + 1.0) / 2.0;  // along the right edge
                const double b = (tv - tu + 1.0) / 2.0;  // along the left edge
                // On the rhombus edge a or b can reach exactly 1, giving index 16, hence the cap
                // at 15. At size 32, pixel (16, 8) gives a = 0.547 and b = 0.516, so texel (8, 8).
                out.set(x, y, top.at(std::min(15, static_cast<int>(a * 16)), std::min(15, static_cast<int>(b * 16))));
                continue;
            }
            if (px < half) {
                const double u = px / half;
                // The face's upper edge falls from a quarter of the size at the outside to half at
                // the middle, following the rhombus; the right face mirrors it.
                const double top0 = quarter + u * quarter;
                const double v = (py - top0) / half;
                if (v >= 0.0 && v < 1.0)
                    out.set(x, y, left.at(std::min(15, static_cast<int>(u * 16)), static_cast<int>(v * 16)).scaled(0.8));
            } else {
                const double u = (px - half) / half;
                const double top0 = half - u * quarter;
                const double v = (py - top0) / half;
                if (v >= 0.0 && v < 1.0)
                    out.set(x, y, right.at(std::min(15, static_cast<int>(u * 16)), static_cast<int>(v * 16)).scaled(0.62));
            }
        }
    return out;
}
