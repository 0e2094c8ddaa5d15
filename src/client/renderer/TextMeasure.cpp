/*
 * Adds up glyph widths from two tables, settling on one table for a whole string before measuring
 * it. Height rests on width: the text is split into paragraphs of words, each paragraph is
 * refilled word by word, and every trial line is measured again from its start.
 */
#include "client/renderer/TextMeasure.h"

#include <algorithm>

#include "client/renderer/FontGlyph.h"
#include "client/renderer/Utf8Reader.h"
#include "util/Util.h"

int TextMeasure::charWidth(int codePoint, bool unicode) const {
    if (codePoint == FontGlyph::SPACE) return GlyphWidthTable::SPACE_WIDTH;
    // The flag speaks for the whole string: one code point above 255 sends even plain letters to
    // the size table, while a space keeps its fixed width.
    if (codePoint >= 0 && codePoint <= 255 && !unicode) return widths.width(codePoint);
    return sizes.charWidth(FontGlyph::glyphFor(codePoint));
}

int TextMeasure::width(const std::string& text) const {
    const int length = static_cast<int>(text.size());
    const bool unicode = Utf8Reader::hasCodePointAbove(text.data(), length, 255);
    int widest = 0;
    int line = 0;
    Utf8Reader reader(text.data(), length);
    int c = 0;
    while (reader.next(c)) {
        if (c == FontGlyph::LINE_FEED) {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        const int w = charWidth(c, unicode);
        if (w > 0) line += w;
    }
    return std::max(widest, line);
}

float TextMeasure::getPixelLength(const std::string& text) const {
    float sum = 0.0f;
    // Where char is signed, byte 0xE9 would otherwise arrive as -23.
    for (const char c : text) sum += widths.widthF(static_cast<unsigned char>(c));
    return sum;
}

bool TextMeasure::containsUnicodeChar(const std::string& text) {
    return Utf8Reader::hasCodePointAbove(text.data(), static_cast<int>(text.size()), 255);
}

std::vector<TextMeasure::Paragraph> TextMeasure::getParagraphs(const std::string& text) {
    std::vector<std::string> lines;
    splitString(text, '\n', lines);
    std::vector<Paragraph> paragraphs;
    paragraphs.reserve(lines.size());
    for (const std::string& line : lines) {
        Paragraph words;
        size_t at = 0;
        while (at < line.size()) {
            const size_t start = line.find_first_not_of(" \t\r", at);
            if (start == std::string::npos) break;
            // After the last word the search gives npos, the largest size_t, which min turns into
            // the line's length.
            const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
            words.push_back(line.substr(start, end - start));
            at = end;
        }
        paragraphs.push_back(std::move(words));
    }
    return paragraphs;
}

int TextMeasure::wrappedLines(const Paragraph& words, int maxWidth) const {
    if (words.empty()) return 1;
    int lines = 1;
    std::string line = words[0] + " ";
    for (size_t i = 1; i < words.size(); ++i) {
        // Reaching maxWidth already breaks: at 60, a trial of 59 stays and one of 60 wraps. The
        // first word is placed unmeasured and no word is split, so an overlong one takes a line of
        // its own.
        if (width(line + words[i]) >= maxWidth) {
            ++lines;
            line = words[i] + " ";
        } else {
            line += words[i] + " ";
        }
    }
    return lines;
}

int TextMeasure::height(const std::string& text, int maxWidth) const {
    int total = 0;
    for (const Paragraph& words : getParagraphs(text)) total += wrappedLines(words, maxWidth) * LINE_HEIGHT;
    return total;
}
