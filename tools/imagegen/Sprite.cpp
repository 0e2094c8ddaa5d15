/*
 * Builds sprites from character masks and finishes them in place. fromMask sizes a picture and
 * lets stamp fill it; the other passes then work on its alpha. outline accepts only fully opaque
 * neighbours, so binaryAlpha has to run before it if soft pixels are to get a rim.
 */
#include "Sprite.h"

Image Sprite::fromMask(const std::vector<std::string>& rows, const Palette& palette) {
    int width = 0;
    // The longest row sets the width; shorter rows leave their right end unpainted.
    for (const std::string& row : rows) width = std::max(width, static_cast<int>(row.size()));
    Image image(width, static_cast<int>(rows.size()));
    stamp(image, 0, 0, rows, palette);
    return image;
}

void Sprite::stamp(Image& dst, int x, int y, const std::vector<std::string>& rows, const Palette& palette) {
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i) {
            const char c = rows[j][i];
            if (c == '.' || c == ' ') continue;
            const auto it = palette.find(c);
            // A character missing from the palette is skipped silently, like a transparent one.
            if (it != palette.end()) dst.set(x + static_cast<int>(i), y + static_cast<int>(j), it->second);
        }
}

void Sprite::outline(Image& image, double factor) {
    // Neighbours are read from a copy, otherwise a fresh rim pixel would count as opaque and the
    // rim would keep spreading.
    const Image src = image;
    static const int dx[4] = {1, -1, 0, 0};
    static const int dy[4] = {0, 0, 1, -1};
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            if (src.at(x, y).a != 0) continue;
            for (int k = 0; k < 4; ++k) {
                // At the borders this asks for coordinates one pixel outside the picture. Right,
                // left, below and above are tried in that order, and the first opaque one gives
                // the colour.
                const Rgba n = src.at(x + dx[k], y + dy[k]);
                if (n.a == 255) {
                    image.set(x, y, n.scaled(factor).withAlpha(255));
                    break;
                }
            }
        }
}

void Sprite::bevel(Image& image, double light, double shade) {
    const Image src = image;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const Rgba c = src.at(x, y);
            if (c.a == 0) continue;
            const bool openTopLeft = src.at(x - 1, y).a == 0 || src.at(x, y - 1).a == 0;
            const bool openBottomRight = src.at(x + 1, y).a == 0 || src.at(x, y + 1).a == 0;
            // Pixels open on both sides, such as those of a one-pixel line, keep their colour, as
            // do interior ones.
            if (openTopLeft && !openBottomRight)
                image.set(x, y, c.scaled(light));
            else if (openBottomRight && !openTopLeft)
                image.set(x, y, c.scaled(shade));
        }
}

void Sprite::binaryAlpha(Image& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Rgba c = image.at(x, y);
            image.set(x, y, c.a >= 128 ? c.withAlpha(255) : Rgba{});
        }
}
