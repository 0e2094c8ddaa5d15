/*
 * Reads a hex glyph list into row bits per code point, then derives page pictures and a table of
 * inked columns from them. load passes each non-empty line to parseLine, which fills rows_; page
 * and sizes only read it, so load has to run first. A malformed line stops the load, but glyphs
 * stored from earlier lines stay.
 */
#include "GlyphPages.h"

#include "RgbaImage.h"

#include <fstream>

namespace {

// Returns -1 for anything but a hex digit; callers test this before using the value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool isControl(int code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

}  // namespace

// Every entry starts zeroed, so a code the list leaves out reads as an empty glyph.
GlyphPages::GlyphPages() : rows_(CODE_POINTS) {}

bool GlyphPages::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // A '\r' left from a CRLF line would be counted as a digit and fail the length test in
        // parseLine.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (!parseLine(line, error)) return false;
    }
    return true;
}

bool GlyphPages::parseLine(const std::string& line, std::string& error) {
    std::size_t colon = line.find(':');
    // At most six digits keep the code below 2^24, so the int cannot overflow.
    if (colon == std::string::npos || colon == 0 || colon > 6) {
        error = "malformed glyph line: " + line.substr(0, 40);
        return false;
    }
    int code = 0;
    for (std::size_t i = 0; i < colon; ++i) {
        int d = hexDigit(line[i]);
        if (d < 0) {
            error = "malformed code point: " + line.substr(0, colon);
            return false;
        }
        code = code * 16 + d;
    }
    std::size_t digits = line.size() - colon - 1;
    if (digits != 32 && digits != 64) {
        error = "glyph " + line.substr(0, colon) + " is neither 8 nor 16 pixels wide";
        return false;
    }
    if (code >= CODE_POINTS) return true;  // outside the pages
    // 32 digits over 16 rows give 2 per row, 64 give 4.
    int perRow = static_cast<int>(digits / 16);  // hex digits per row: 2 or 4
    std::array<std::uint16_t, CELL> glyph{};
    for (int row = 0; row < CELL; ++row) {
        unsigned bits = 0;
        for (int k = 0; k < perRow; ++k) {
            int d = hexDigit(line[colon + 1 + row * perRow + k]);
            if (d < 0) {
                error = "malformed bitmap for " + line.substr(0, colon);
                return false;
            }
            bits = bits << 4 | static_cast<unsigned>(d);
        }
        // Narrow glyphs take the left half of the cell.
        glyph[row] = static_cast<std::uint16_t>(perRow == 2 ? bits << 8 : bits);
    }
    // Tested after the bitmap is parsed, so a malformed line for a control code still fails the
    // load.
    if (isControl(code)) return true;
    // A later line for the same code replaces the earlier bitmap.
    rows_[code] = glyph;
    ++glyphCount_;
    return true;
}

// p must be 0 to 255, as it indexes rows_ unchecked.
RgbaImage GlyphPages::page(int p) const {
    RgbaImage image(PAGE_SIZE, PAGE_SIZE);
    for (int i = 0; i < 256; ++i) {
        const auto& glyph = rows_[p * 256 + i];
        int cellX = (i % 16) * CELL;
        int cellY = (i / 16) * CELL;
        for (int y = 0; y < CELL; ++y) {
            for (int x = 0; x < CELL; ++x) {
                if (glyph[y] & (0x8000u >> x)) image.ink(cellX + x, cellY + y);
            }
        }
    }
    return image;
}

std::vector<std::uint8_t> GlyphPages::sizes() const {
    std::vector<std::uint8_t> table(CODE_POINTS, 0);
    for (int c = 0; c < CODE_POINTS; ++c) {
        unsigned columns = 0;
        // The OR of all rows has a bit for each inked column. Past the zero test below at least
        // one is set, so both searches end.
        for (std::uint16_t row : rows_[c]) columns |= row;
        if (columns == 0) continue;
        int first = 0;
        while (!(columns & (0x8000u >> first))) ++first;
        int last = CELL - 1;
        while (!(columns & (0x8000u >> last))) --last;
        // Ink from column 2 to column 13 gives 0x2D.
        std::uint8_t byte = static_cast<std::uint8_t>(first << 4 | last);
        table[c] = byte == 0 ? 0x01 : byte;
    }
    return table;
}
