/*
 * Supplies the noise, cell maps and pixel operations that tile painters combine. Smooth field and
 * per-pixel grain values are turned into colours by pick, and noise joins the three into a full
 * tile. The cell map gives each pixel its nearest random point and its closeness to a border, from
 * which callers draw stones or cracks. The functions keep no state between calls: tinted and
 * greyscale return new images, while rim and clusters change the one they are given.
 */
#include "PixelArt.h"

#include <cmath>
#include <string>

#include "ValueNoise.h"

// The ramp must not be empty. With five tones t = 0.5 gives 2, and t = 1.0 gives 5, which is
// clamped to 4; negative values end at 0.
Rgba PixelArt::pick(const Ramp& ramp, double t) {
    int i = static_cast<int>(t * static_cast<double>(ramp.size()));
    if (i < 0) i = 0;
    if (i >= static_cast<int>(ramp.size())) i = static_cast<int>(ramp.size()) - 1;
    return ramp[static_cast<size_t>(i)];
}

double PixelArt::field(uint32_t seed, int x, int y, int lattice, int octaves) {
    const ValueNoise n(seed);
    // One tile spans exactly lattice noise cells: a lattice of 8 gives s = 0.5, so two pixels
    // share a cell.
    const double s = lattice / static_cast<double>(kTile);
    return n.fractal(x * s, y * s, lattice, octaves);
}

// The XOR separates this generator from the one field builds, since noise passes the same seed to
// both.
double PixelArt::grain(uint32_t seed, int x, int y) { return ValueNoise(seed ^ 0x5bd1e995U).hash(x, y); }

Image PixelArt::noise(uint32_t seed, const Ramp& ramp, int lattice, double grainAmount) {
    Image out(kTile, kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            const double f = field(seed, x, y, lattice, 2);
            const double g = grain(seed, x, y) - 0.5;
            double t = f + g * grainAmount;
            // Stretch the middle so all ramp bands appear.
            t = 0.5 + (t - 0.5) * 1.8;
            // For f = 0.6, g = 0.2 and a grainAmount of 0.5, t is 0.7 before stretching and 0.86
            // after, which is tone 4 of a five-tone ramp.
            out.set(x, y, pick(ramp, t));
        }
    return out;
}

std::vector<PixelArt::Cell> PixelArt::cells(uint32_t seed, int count, int size) {
    const ValueNoise n(seed);
    std::vector<double> px(static_cast<size_t>(count));
    std::vector<double> py(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        px[static_cast<size_t>(i)] = n.hash(i, 17) * size;
        py[static_cast<size_t>(i)] = n.hash(i, 91) * size;
    }
    std::vector<Cell> out(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double best = 1e9;
            double second = 1e9;
            int index = 0;
            double bdx = 0;
            double bdy = 0;
            // Each point is also tried in the eight neighbouring tiles, so cells wrap. For a point
            // at x = 15 and pixel 0 the copy at -1 gives dx = 1.5 instead of -14.5.
            for (int i = 0; i < count; ++i)
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox) {
                        const double dx = x + 0.5 - (px[static_cast<size_t>(i)] + ox * size);
                        const double dy = y + 0.5 - (py[static_cast<size_t>(i)] + oy * size);
                        const double d = std::sqrt(dx * dx + dy * dy);
                        if (d < best) {
                            second = best;
                            best = d;
                            index = i;
                            bdx = dx;
                            bdy = dy;
                        } else if (d < second) {
                            second = d;
                        }
                    }
            // The gap is 0 on a border and grows inwards. A pixel 2 from one point and 4 from the
            // other, on the line between them, has gap 2 and lies 1 from the border.
            out[static_cast<size_t>(y) * size + x] = Cell{index, second - best, bdx, bdy};
        }
    return out;
}

Image PixelArt::tinted(const Image& image, Rgba tint) {
    Image out = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Rgba c = image.at(x, y);
            // The products are computed as int, so 255 * 255 does not overflow a byte before the
            // division. Alpha is kept.
            out.set(x, y, Rgba{static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
                               static_cast<uint8_t>(c.b * tint.b / 255), c.a});
        }
    return out;
}

Image PixelArt::greyscale(const Image& image) {
    Image out = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Rgba c = image.at(x, y);
            out.set(x, y, Rgba::grey(c.luma(), c.a));
        }
    return out;
}

void PixelArt::rim(Image& image, int x, int y, int w, int h, double light, double shade) {
    for (int i = x; i < x + w; ++i) {
        image.set(i, y, image.at(i, y).scaled(light));
        image.set(i, y + h - 1, image.at(i, y + h - 1).scaled(shade));
    }
    // Starts and stops one short, because the rows above already scaled the corners and a second
    // pass would scale them twice.
    for (int j = y + 1; j < y + h - 1; ++j) {
        image.set(x, j, image.at(x, j).scaled(light));
        image.set(x + w - 1, j, image.at(x + w - 1, j).scaled(shade));
    }
}

void PixelArt::clusters(Image& image, uint32_t seed, const Ramp& ramp, int count, int minSize, int maxSize) {
    // Small hand-made lump shapes; larger sizes pick the larger shapes.
    static const std::vector<std::vector<std::string>> shapes = {
        {"##", "#."}, {"##", "##"}, {".#.", "###", ".#."}, {"##.", "###", ".#."}, {".##", "###", "##."},
        {"###", "##.", ".#."}, {".##.", "####", ".##."}, {"###.", "####", ".###"}};
    const ValueNoise n(seed);
    // Shadows are taken from this untouched copy, so overlapping ones do not darken twice.
    const Image host = image;
    for (int c = 0; c < count; ++c) {
        // A loose 2 x 3 grid keeps clusters apart; jitter hides the grid.
        const int gx = c % 2;
        const int gy = (c / 2) % 3;
        // Left lumps start at x 0 to 4, right ones at 8 to 12, so shapes up to four wide stay in
        // their half. A seventh lump returns to the first slot.
        const int x0 = gx * 8 + static_cast<int>(n.hash(c, 1) * 5);
        const int y0 = gy * 5 + static_cast<int>(n.hash(c, 2) * 3);
        const int span = std::max(1, maxSize - minSize + 1);
        const int size = minSize + static_cast<int>(n.hash(c, 3) * span);
        // Size 3 gives shape 1 or 2, depending on the hash. The clamps here and below keep odd
        // sizes inside the table.
        const int pick = std::min(static_cast<int>(shapes.size()) - 1, (size - 2) + static_cast<int>(n.hash(c, 4) * 2));
        const auto& shape = shapes[static_cast<size_t>(std::max(0, pick))];
        auto inShape = [&shape](int i, int j) {
            return j >= 0 && i >= 0 && j < static_cast<int>(shape.size()) && i < static_cast<int>(shape[j].size()) &&
                   shape[j][i] == '#';
        };
        for (int j = 0; j < static_cast<int>(shape.size()); ++j)
            for (int i = 0; i < static_cast<int>(shape[j].size()); ++i) {
                if (!inShape(i, j)) continue;
                const int x = (x0 + i) & 15;
                const int y = (y0 + j) & 15;
                // In the plus shape the top and left pixels are lit, the right and bottom ones
                // shaded, and the centre takes the middle tone.
                const bool lit = !inShape(i - 1, j) && !inShape(i, j - 1);
                const bool shaded = !inShape(i + 1, j) && !inShape(i, j + 1);
                image.set(x, y, lit ? ramp.back() : (shaded ? ramp.front() : ramp[ramp.size() / 2]));
                // A dark rim below and right of the lump lifts it off the rock.
                if (!inShape(i + 1, j + 1) && !inShape(i, j + 1))
                    image.set(x, (y + 1) & 15, host.at(x, (y + 1) & 15).scaled(0.75));
            }
    }
}
