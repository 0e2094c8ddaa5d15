/*
 * Checks in what order FontTextWalker::walk opens page batches, hands out glyphs and closes the
 * batches, and where each glyph lands. The walker drives a RecordingSink, which turns each call
 * into a short string, so a case is a text and the exact list of events it must give. walk passes
 * the full size of the text, while walkFirst takes a length of its own and so can stop early or
 * pass a senseless one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/renderer/FontTextWalker.h"
#include "client/renderer/GlyphBatchSink.h"

namespace {

// Writes down every batch and glyph; each glyph advances 6.
class RecordingSink : public GlyphBatchSink {
public:
    void openPage(int page, bool pageImage) override {
        events.push_back("open " + std::to_string(page) + (pageImage ? " page" : " sheet"));
    }
    void closePage() override { events.push_back("close"); }
    float glyph(int c, float x, float y, bool unicode) override {
        // Code points below 128 are written as the character, others in decimal, so U+0100 shows
        // as 256. The casts to int lose nothing here because the advances and the line height are
        // whole numbers.
        events.push_back((c < 128 ? std::string(1, static_cast<char>(c)) : std::to_string(c)) + " " +
                         std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) +
                         (unicode ? " u" : ""));
        // A space is narrower than the rest, which shows that the walker moves by what the sink
        // returns: in "A B" the B lands at 6 + 4 = 10.
        return c == ' ' ? 4.0f : 6.0f;
    }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

Events walkFirst(const std::string& text, int length) {
    RecordingSink sink;
    FontTextWalker::walk(text.data(), length, 10, sink);
    return sink.events;
}

Events walk(const std::string& text) { return walkFirst(text, static_cast<int>(text.size())); }

TEST(FontTextWalker, BatchesFollowGlyphPagesAndTheCursor) {
    // One code point above U+00FF makes the whole string unicode, even the letters before it; 233
    // alone does not. The page is then the code point divided by 256, so 257 lies on page 1.
    // Literals are split where a hex escape would otherwise swallow the next letter.
    const struct Case { const char* name; std::string text; Events events; } cases[] = {
        {"two glyphs around a space", "A B", {"open 0 sheet", "A 0,0", "  6,0", "B 10,0", "close"}},
        {"line feed returns to x 0 one line down", "ab\ncd",
         {"open 0 sheet", "a 0,0", "b 6,0", "c 0,10", "d 6,10", "close"}},
        {"empty text draws nothing", "", {}},
        {"only spaces open no batch", "  ", {"  0,0", "  4,0"}},
        {"leading space before the first batch", " A", {"  0,0", "open 0 sheet", "A 4,0", "close"}},
        {"unicode string draws plain letters from page image 00", "a\xc4\x80",  // a, U+0100
         {"open 0 page", "a 0,0 u", "close", "open 1 page", "256 6,0 u", "close"}},
        {"spaces never switch the page", "\xc4\x80 \xc4\x80",
         {"open 1 page", "256 0,0 u", "  6,0 u", "256 10,0 u", "close"}},
        {"page comes back after another", "\xc4\x80" "a\xc4\x81",
         {"open 1 page", "256 0,0 u", "close", "open 0 page", "a 6,0 u", "close", "open 1 page", "257 12,0 u",
          "close"}},
        {"latin letters stay on the sheet", "\xc3\xa9!", {"open 0 sheet", "233 0,0", "! 6,0", "close"}},
        {"above U+FFFF uses the replacement page", "\xf0\x9f\x98\x80",
         {"open 255 page", "128512 0,0 u", "close"}},
        {"stops at the first invalid sequence", "ab\xff" "cd", {"open 0 sheet", "a 0,0", "b 6,0", "close"}},
        {"truncated sequence at the end", "a\xc4", {"open 0 sheet", "a 0,0", "close"}},
    };
    for (const Case& c : cases) EXPECT_EQ(walk(c.text), c.events) << c.name;
}

TEST(FontTextWalker, DrawsOnlyTheGivenLength) {
    EXPECT_EQ(walkFirst("ABC", 2), (Events{"open 0 sheet", "A 0,0", "B 6,0", "close"}));
    // A unicode code point past the length does not make the string unicode.
    EXPECT_EQ(walkFirst("A\xc4\x80", 1), (Events{"open 0 sheet", "A 0,0", "close"}));
    EXPECT_EQ(walkFirst("ABC", 0), Events{});
    EXPECT_EQ(walkFirst("ABC", -5), Events{});
    RecordingSink sink;
    // A null text gives no events even with a positive length.
    FontTextWalker::walk(nullptr, 4, 10, sink);
    EXPECT_TRUE(sink.events.empty());
}

}  // namespace
