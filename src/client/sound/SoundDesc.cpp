#include "client/sound/SoundDesc.h"

#include <climits>
#include <cstdint>

namespace {
int readLittleEndianInt(const unsigned char* p) {
    const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int>(v);
}

// The PCM bytes a header declares, in 64 bits: the fields of an outside
// header can multiply past an int.
int64_t pcmBytes(int channels, int bytesPerSample, int frames) {
    return static_cast<int64_t>(channels) * static_cast<int64_t>(bytesPerSample) * static_cast<int64_t>(frames);
}
}  // namespace

SoundDesc::SoundDesc(const unsigned char* sampleBlock) {
    if (sampleBlock == nullptr) return;
    readHeader(sampleBlock);
    size = static_cast<int>(pcmBytes(channels, bytesPerSample, frames));
}

SoundDesc::SoundDesc(const unsigned char* sampleBlock, std::size_t blockSize) {
    if (sampleBlock == nullptr || blockSize < static_cast<std::size_t>(HEADER_SIZE)) return;
    SoundDesc checked;
    checked.readHeader(sampleBlock);
    const bool knownLayout = (checked.channels == 1 || checked.channels == 2) &&
                             (checked.bytesPerSample == 1 || checked.bytesPerSample == 2) && checked.rate > 0 &&
                             checked.frames >= 0;
    if (!knownLayout) return;
    // Known fields are small and frames is not negative, so the product is
    // exact in 64 bits; it must fit both the block and the int size field.
    const int64_t bytes = pcmBytes(checked.channels, checked.bytesPerSample, checked.frames);
    if (bytes > INT_MAX || static_cast<uint64_t>(bytes) > blockSize - HEADER_SIZE) return;
    checked.size = static_cast<int>(bytes);
    *this = checked;
}

void SoundDesc::readHeader(const unsigned char* sampleBlock) {
    channels = readLittleEndianInt(sampleBlock);
    bytesPerSample = readLittleEndianInt(sampleBlock + 4);
    rate = readLittleEndianInt(sampleBlock + 8);
    frames = readLittleEndianInt(sampleBlock + 12);
    samples = sampleBlock + HEADER_SIZE;
    block = sampleBlock;
}
