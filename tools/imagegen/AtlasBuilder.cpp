/*
 * Fills an atlas with 16 x 16 pictures and describes their places as JSON. used_ tracks taken
 * cells, placed_ the rectangle of each picture and order_ the order of entries. Areas for addAt
 * must be reserved before add is called, because add takes the first free cell it finds.
 */
#include "AtlasBuilder.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Whole numbers get a decimal point, so 1 is written as 1.0, while 0.0625 stays as it is.
std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    std::string s(buffer);
    if (s.find('.') == std::string::npos && s.find('e') == std::string::npos) s += ".0";
    return s;
}
}  // namespace

AtlasBuilder::AtlasBuilder(int width, int height)
    : image_(width, height), columns_(width / kCell), rows_(height / kCell),
      used_(static_cast<size_t>(columns_) * rows_, false) {}

bool AtlasBuilder::cellFree(int cx, int cy) const { return !used_[static_cast<size_t>(cy) * columns_ + cx]; }

void AtlasBuilder::markCell(int cx, int cy) { used_[static_cast<size_t>(cy) * columns_ + cx] = true; }

// Marks whole cells: x 32 with w 32 takes columns 2 and 3. The divisions round down, so the sides
// should be multiples of 16, and the rectangle must lie inside the atlas.
void AtlasBuilder::reserve(int x, int y, int w, int h) {
    for (int cy = y / kCell; cy < (y + h) / kCell; ++cy)
        for (int cx = x / kCell; cx < (x + w) / kCell; ++cx) markCell(cx, cy);
}

// Needs at least one picture and a name not used before, since metaJson finds an entry's pictures
// by name and reads the first.
void AtlasBuilder::add(const std::string& name, const std::vector<Image>& pictures) {
    order_.push_back(name);
    int set = 0;
    for (const Image& picture : pictures) {
        int cell = 0;
        while (cell < columns_ * rows_ && !cellFree(cell % columns_, cell / columns_)) ++cell;
        if (cell == columns_ * rows_) {
            std::fprintf(stderr, "imagegen: atlas full at %s\n", name.c_str());
            std::abort();
        }
        // In an atlas 16 cells wide, cell 18 is column 2 of row 1, so x is 32 and y is 16.
        const int x = (cell % columns_) * kCell;
        const int y = (cell / columns_) * kCell;
        markCell(cell % columns_, cell / columns_);
        image_.paste(picture, x, y);
        placed_.push_back(Placed{name, set++, x, y});
    }
}

// Marks no cell as used, so only an earlier reserve keeps add from drawing over it.
void AtlasBuilder::addAt(const std::string& name, int x, int y, const Image& picture) {
    order_.push_back(name);
    image_.paste(picture, x, y);
    placed_.push_back(Placed{name, 0, x, y});
}

// Cuts from the current atlas, so later drawing through image() shows up in the result.
Image AtlasBuilder::picture(const std::string& name, int set) const {
    for (const Placed& p : placed_)
        if (p.name == name && p.set == set) return image_.region(p.x, p.y, p.w, p.h);
    return Image(kCell, kCell);
}

std::string AtlasBuilder::metaJson() const {
    // Held as doubles so that 16 / 256 gives 0.0625 and not 0.
    const double w = image_.width();
    const double h = image_.height();
    auto uv = [&](const Placed& p) {
        std::string s;
        s += '[';
        s += number(p.x / w);
        s += ", ";
        s += number(p.y / h);
        s += ", ";
        s += number((p.x + p.w) / w);
        s += ", ";
        s += number((p.y + p.h) / h);
        s += ", ";
        s += std::to_string(image_.width());
        s += ", ";
        s += std::to_string(image_.height());
        s += ']';
        return s;
    };
    std::string out = "[\n";
    for (size_t e = 0; e < order_.size(); ++e) {
        std::vector<const Placed*> sets;
        for (const Placed& p : placed_)
            if (p.name == order_[e]) sets.push_back(&p);
        out += "  {\"name\": \"" + order_[e] + "\", \"uv\": " + uv(*sets.front());
        // Set 0 is the entry's own uv; further sets go into an extra list, left out when there are
        // none.
        if (sets.size() > 1) {
            out += ",\n   \"additonal_textures\": [";
            for (size_t i = 1; i < sets.size(); ++i) out += (i > 1 ? ",\n                          " : "") + uv(*sets[i]);
            out += "]";
        }
        // JSON allows no comma after the last entry.
        out += e + 1 < order_.size() ? "},\n" : "}\n";
    }
    out += "]\n";
    return out;
}
