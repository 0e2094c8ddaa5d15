// Text the font lays out comes from outside: chat, signs, names, world
// names and the language file. Measuring and laying it out never reads past
// the text or the tables, and the batches it makes are well formed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/renderer/FontGlyph.h"
#include "client/renderer/FontTextWalker.h"
#include "client/renderer/GlyphBatchSink.h"
#include "client/renderer/TextMeasure.h"
#include "support/FuzzCheck.h"

namespace {

// Every glyph lies inside an open batch of its own page; batches never nest.
class CheckingSink : public GlyphBatchSink {
public:
    explicit CheckingSink(const TextMeasure& m) : measure(m) {}
    void openPage(int page, bool) override {
        FUZZ_CHECK(activePage < 0);
        FUZZ_CHECK(page >= 0 && page <= 255);
        activePage = page;
        ++batches;
    }
    void closePage() override {
        FUZZ_CHECK(activePage >= 0);
        activePage = -1;
    }
    float glyph(int c, float x, float y, bool unicode) override {
        FUZZ_CHECK(c == FontGlyph::SPACE || FontGlyph::pageOf(c) == activePage);
        const GlyphQuad q = FontGlyph::build(c, x, y, unicode, measure.glyphWidths(), measure.glyphSizes());
        // Texture coordinates stay inside the page (a replaced size table
        // may make advances odd, never reads astray).
        FUZZ_CHECK(q.u0 >= 0.0f && q.v0 >= 0.0f && q.u1 <= 1.0f && q.v1 <= 1.0f);
        ++glyphs;
        return q.advance;
    }
    const TextMeasure& measure;
    int activePage = -1;
    int batches = 0;
    int glyphs = 0;
};

TextMeasure* tables() {
    static TextMeasure* measure = [] {
        auto* m = new TextMeasure();
        static unsigned char sheet[128 * 128 * 4] = {};
        for (int i = 0; i < 128 * 128; i += 3) sheet[i * 4] = 255;
        m->glyphWidths().measure(sheet, 128, 128);
        auto* sizes = new unsigned char[65536];
        for (int i = 0; i < 65536; ++i) sizes[i] = static_cast<unsigned char>(i * 37);
        m->glyphSizes().adopt(AssetFile(sizes, 65536));
        return m;
    }();
    return measure;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TextMeasure& measure = *tables();
    const std::string text(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(measure.width(text) >= 0);
    FUZZ_CHECK(measure.height(text, 1 + static_cast<int>(size % 300)) >= 0);
    measure.getPixelLength(text);
    TextMeasure::containsUnicodeChar(text);
    for (const TextMeasure::Paragraph& words : TextMeasure::getParagraphs(text)) {
        for (const std::string& word : words) FUZZ_CHECK(!word.empty());
    }
    CheckingSink sink(measure);
    FontTextWalker::walk(text.data(), static_cast<int>(text.size()), TextMeasure::LINE_HEIGHT, sink);
    FUZZ_CHECK(sink.activePage < 0);
    FUZZ_CHECK(sink.glyphs <= static_cast<int>(size));
    return 0;
}
