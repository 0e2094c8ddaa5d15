/*
 * Keeps a picture as one row-major pixel array and does the drawing, copying and blending on it.
 * Shapes and copies end in set, which drops cells outside the picture, so their loops need no
 * clipping. Reads through at give a default Rgba outside the picture, and pasteRegion writes that
 * value over the target like any other.
 */
#include "Image.h"

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Rgba Image::at(int x, int y) const {
    if (!contains(x, y)) return Rgba{};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Rgba Image::wrapped(int x, int y) const {
    // The remainder of a negative number is negative in C++, so the width is added before the
    // second one: at width 16, x = -1 gives -1, then 15. An empty picture would divide by zero.
    x = ((x % width_) + width_) % width_;
    y = ((y % height_) + height_) % height_;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Image::set(int x, int y, Rgba c) {
    if (contains(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Image::blend(int x, int y, Rgba c) {
    if (!contains(x, y)) return;
    Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
    const int sa = c.a;
    // The old pixel counts only as far as c lets it through: alpha 128 over an opaque pixel gives
    // da = 127 and oa = 255, and a channel of 200 over 100 becomes 150.
    const int da = d.a * (255 - sa) / 255;
    const int oa = sa + da;
    if (oa == 0) {
        d = Rgba{};
        return;
    }
    auto ch = [&](uint8_t s, uint8_t t) { return Rgba::clampByte((s * sa + t * da + oa / 2) / oa); };
    d = Rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), Rgba::clampByte(oa)};
}

void Image::fillRect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Image::frameRect(int x, int y, int w, int h, Rgba c) {
    for (int i = x; i < x + w; ++i) {
        set(i, y, c);
        set(i, y + h - 1, c);
    }
    for (int j = y; j < y + h; ++j) {
        set(x, j, c);
        set(x + w - 1, j, c);
    }
}

void Image::line(int x0, int y0, int x1, int y1, Rgba c) {
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1;
    // Zero or negative, so that one err term balances both axes; a pass that takes both steps
    // below moves diagonally.
    const int dy = y1 > y0 ? y0 - y1 : y1 - y0;
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Image::paste(const Image& src, int dx, int dy) { pasteRegion(src, 0, 0, src.width(), src.height(), dx, dy); }

void Image::pasteRegion(const Image& src, int sx, int sy, int w, int h, int dx, int dy) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) set(dx + i, dy + j, src.at(sx + i, sy + j));
}

void Image::overlay(const Image& src, int dx, int dy) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) {
            const Rgba c = src.at(i, j);
            if (c.a == 255)
                set(dx + i, dy + j, c);
            else if (c.a > 0)
                blend(dx + i, dy + j, c);
        }
}

Image Image::region(int x, int y, int w, int h) const {
    Image out(w, h);
    out.pasteRegion(*this, x, y, w, h, 0, 0);
    return out;
}

Image Image::scaledNearest(int factor) const {
    Image out(width_ * factor, height_ * factor);
    // With factor 2, output columns 4 and 5 both read source column 2.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, at(x / factor, y / factor));
    return out;
}

Image Image::flippedX() const {
    Image out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.set(width_ - 1 - x, y, at(x, y));
    return out;
}
