/*
 * Renders a variant into a mono mix, converts it to PCM and puts a header in front.
 */
#include "SampleBlock.h"

#include "SoundRecipes.h"
#include "SoundVariant.h"
#include "SynthBuffer.h"

namespace {

// An FNV-1a hash, so renaming a variant changes its random stream and therefore its sound.
std::uint32_t seedOf(const char* name) {
    std::uint32_t h = 2166136261u;
    for (const char* p = name; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
    return h;
}

// Shifting out bytes, lowest first, gives the same order on every host.
void putInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

SampleBlock SampleBlock::synthesise(const SoundVariant& variant) {
    SynthBuffer buffer(variant.frames, variant.rate, seedOf(variant.name));
    SoundRecipes::render(variant, buffer);
    // About -3 dB below full scale, with fades short enough to keep attacks.
    std::vector<std::uint8_t> pcm = buffer.finish(0.7f, 0.0015f, 0.03f, variant.channels);

    SampleBlock block;
    block.name_ = variant.name;
    // The order of these four writes is the header layout that readers depend on.
    putInt(block.bytes_, variant.channels);
    putInt(block.bytes_, 2);
    putInt(block.bytes_, variant.rate);
    putInt(block.bytes_, variant.frames);
    block.bytes_.insert(block.bytes_.end(), pcm.begin(), pcm.end());
    return block;
}
