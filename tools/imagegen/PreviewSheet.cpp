#include "PreviewSheet.h"

namespace {
void drawAtlas(Image& sheet, const Image& atlas, int ox, int oy) {
    const int s = PreviewSheet::kScale;
    for (int y = 0; y < atlas.height() * s; ++y)
        for (int x = 0; x < atlas.width() * s; ++x) {
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            sheet.set(ox + x, oy + y, dark ? Rgba::grey(92) : Rgba::grey(120));
            sheet.blend(ox + x, oy + y, atlas.at(x / s, y / s));
        }
    // Grid between the 16-pixel cells.
    for (int i = 0; i <= atlas.width() / 16; ++i)
        for (int k = 0; k < atlas.height() * s; ++k) {
            sheet.set(ox + i * 16 * s, oy + k, Rgba::grey(24));
            sheet.set(ox + k, oy + i * 16 * s, Rgba::grey(24));
        }
}
}  // namespace

Image PreviewSheet::compose(const Image& terrain, const Image& items) {
    const int margin = 16;
    const int w = terrain.width() * kScale + items.width() * kScale + margin * 3;
    const int h = std::max(terrain.height(), items.height()) * kScale + margin * 2;
    Image sheet(w, h, Rgba::grey(40));
    drawAtlas(sheet, terrain, margin, margin);
    drawAtlas(sheet, items, margin * 2 + terrain.width() * kScale, margin);
    return sheet;
}
