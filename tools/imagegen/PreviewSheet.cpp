/*
 * Lays two atlases side by side on one dark sheet, each cell enlarged over a checkerboard with its
 * label in the strip below.
 */
#include "PreviewSheet.h"

#include <string>

#include "TinyFont.h"

namespace {
constexpr int kCellPixels = 16 * PreviewSheet::kScale;
// A 64-pixel cell gets a 4-pixel gap to the right and a 12-pixel strip below that holds the label.
constexpr int kPitchX = kCellPixels + 4;
constexpr int kPitchY = kCellPixels + 12;

void drawAtlas(Image& sheet, const AtlasBuilder& atlas, int ox, int oy) {
    const Image& image = atlas.image();
    const int s = PreviewSheet::kScale;
    for (int cy = 0; cy < image.height() / 16; ++cy)
        for (int cx = 0; cx < image.width() / 16; ++cx) {
            const int px = ox + cx * kPitchX;
            const int py = oy + cy * kPitchY;
            for (int y = 0; y < kCellPixels; ++y)
                for (int x = 0; x < kCellPixels; ++x) {
                    const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
                    sheet.set(px + x, py + y, dark ? Rgba::grey(92) : Rgba::grey(120));
                    // Blending must follow the checkerboard so that transparent pixels show it; x
                    // / s turns each atlas pixel into a 4 by 4 block.
                    sheet.blend(px + x, py + y, image.at(cx * 16 + x / s, cy * 16 + y / s));
                }
        }
    for (const AtlasBuilder::Placed& p : atlas.placed()) {
        std::string label = p.name;
        std::string set(1, ':');
        set += std::to_string(p.set);
        // The set suffix is kept whole, and the name is cut to the characters left over within the
        // cell width.
        const size_t room = (kPitchX - 4) / TinyFont::kAdvance - set.size();
        if (label.size() > room) label = label.substr(0, room);
        TinyFont::draw(sheet, ox + (p.x / 16) * kPitchX, oy + (p.y / 16) * kPitchY + kCellPixels + 3, label + set,
                       Rgba::grey(230));
    }
}
}  // namespace

Image PreviewSheet::compose(const AtlasBuilder& terrain, const AtlasBuilder& items) {
    const int margin = 16;
    const int atlasWidth = terrain.image().width() / 16 * kPitchX;
    // Three margins: left, between the atlases and right.
    const int w = atlasWidth + items.image().width() / 16 * kPitchX + margin * 3;
    const int h = std::max(terrain.image().height(), items.image().height()) / 16 * kPitchY + margin * 2;
    Image sheet(w, h, Rgba::grey(32));
    drawAtlas(sheet, terrain, margin, margin);
    drawAtlas(sheet, items, margin * 2 + atlasWidth, margin);
    return sheet;
}
