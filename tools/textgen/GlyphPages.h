#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class RgbaImage;

// The 16 x 16 glyphs of the Basic Multilingual Plane read from a hex glyph
// list ("XXXX:" then 32 or 64 hex digits per line), turned into 256 pages
// of 16 x 16 cells and a table of inked column ranges.
class GlyphPages {
public:
    static constexpr int CODE_POINTS = 65536;
    static constexpr int PAGE_SIZE = 256;
    static constexpr int CELL = 16;

    GlyphPages();

    // Reads the list; false (with a reason) when a line is malformed.
    // Control codes stay empty: they never draw as pictures.
    bool load(const std::string& path, std::string& error);

    // Page p holds code points p * 256 ... p * 256 + 255.
    RgbaImage page(int p) const;

    // One byte per code point: first inked column << 4 | last inked column,
    // 0 for an empty glyph. A glyph inked only in column 0 is stored as 0x01
    // so that it keeps a width.
    std::vector<std::uint8_t> sizes() const;

    int glyphCount() const { return glyphCount_; }

private:
    bool parseLine(const std::string& line, std::string& error);

    // Row bits of every glyph, bit 15 = leftmost column.
    std::vector<std::array<std::uint16_t, CELL>> rows_;
    int glyphCount_ = 0;
};
