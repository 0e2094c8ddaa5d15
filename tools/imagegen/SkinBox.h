#pragma once

#include <functional>

#include "Image.h"

// One box of a model and where each of its six faces lies in the skin,
// following the unwrap every model uses: a top strip (free corner, top,
// bottom) above a side strip (-x, front, +x, back).
struct SkinBox {
    enum Face { kTop, kBottom, kLeft, kFront, kRight, kBack };
    struct Rect {
        int x, y, w, h;
    };

    int u, v, w, h, d;

    Rect face(Face f) const;
    // Fills every face; the painter gets the face, the face rectangle and the
    // pixel's position in it.
    void paint(Image& img, const std::function<Rgba(Face, const Rect&, int x, int y)>& painter) const;
    // Fills every face with noise around one colour.
    void fill(Image& img, Rgba base, double variation, unsigned seed) const;
};
