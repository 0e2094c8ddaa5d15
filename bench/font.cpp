// Text layout as the HUD and chat do it every frame: measuring lines and
// turning a line into glyph quads in the shared Tesselator (the GL draw
// itself left out), for a plain line and a unicode line.
#include <benchmark/benchmark.h>

#include <string>

#include "client/renderer/Font.h"
#include "client/renderer/FontGlyph.h"
#include "client/renderer/FontTextWalker.h"
#include "client/renderer/GlyphBatchSink.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/TextMeasure.h"

namespace {

// Every other column inked in every cell, every size byte 0x1c.
const TextMeasure& tables() {
    static TextMeasure* measure = [] {
        auto* m = new TextMeasure();
        static unsigned char sheet[128 * 128 * 4] = {};
        for (int i = 0; i < 128 * 128; i += 2) sheet[i * 4] = 255;
        m->glyphWidths().measure(sheet, 128, 128);
        auto* sizes = new unsigned char[65536];
        for (int i = 0; i < 65536; ++i) sizes[i] = 0x1c;
        m->glyphSizes().adopt(AssetFile(sizes, 65536));
        return m;
    }();
    return *measure;
}

const std::string kPlain = "<Builder> the chest by the river holds the iron, bring a pickaxe and some torches";
const std::string kUnicode = "<Builder> \xe4\xb8\xad\xe6\x96\x87 and \xc4\x80 letters mixed with plain words again";

// Batches into the Tesselator as the font does, closed without GL.
class TesselatingSink : public GlyphBatchSink {
public:
    void openPage(int, bool) override {
        Tesselator::instance.begin(0);
        Tesselator::instance.color(255, 255, 255, 255);
    }
    void closePage() override { vertices += Tesselator::instance.finishBatch().vertexCount; }
    float glyph(int c, float x, float y, bool unicode) override {
        const GlyphQuad q = FontGlyph::build(c, x, y, unicode, tables().glyphWidths(), tables().glyphSizes());
        Font::appendQuad(q);
        return q.advance;
    }
    long vertices = 0;
};

void BM_FontWidth(benchmark::State& state) {
    const std::string& text = state.range(0) ? kUnicode : kPlain;
    for (auto _ : state) benchmark::DoNotOptimize(tables().width(text));
    state.SetBytesProcessed(static_cast<long>(state.iterations()) * static_cast<long>(text.size()));
}
BENCHMARK(BM_FontWidth)->ArgName("unicode")->Arg(0)->Arg(1);

void BM_FontLayoutIntoTesselator(benchmark::State& state) {
    const std::string& text = state.range(0) ? kUnicode : kPlain;
    TesselatingSink sink;
    for (auto _ : state) {
        FontTextWalker::walk(text.data(), static_cast<int>(text.size()), TextMeasure::LINE_HEIGHT, sink);
    }
    benchmark::DoNotOptimize(sink.vertices);
    state.SetItemsProcessed(static_cast<long>(state.iterations()));
}
BENCHMARK(BM_FontLayoutIntoTesselator)->ArgName("unicode")->Arg(0)->Arg(1);

}  // namespace
