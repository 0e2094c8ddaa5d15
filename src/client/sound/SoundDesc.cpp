#include "client/sound/SoundDesc.h"

#include <cstdint>

namespace {
int readLittleEndianInt(const unsigned char* p) {
    const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int>(v);
}
}  // namespace

SoundDesc::SoundDesc(const unsigned char* sampleBlock) {
    if (sampleBlock != nullptr) readHeader(sampleBlock);
}

SoundDesc::SoundDesc(const unsigned char* sampleBlock, std::size_t blockSize) {
    if (sampleBlock == nullptr || blockSize < static_cast<std::size_t>(HEADER_SIZE)) return;
    SoundDesc checked(sampleBlock);
    const bool knownLayout = (checked.channels == 1 || checked.channels == 2) &&
                             (checked.bytesPerSample == 1 || checked.bytesPerSample == 2) && checked.rate > 0 &&
                             checked.frames >= 0;
    if (!knownLayout) return;
    const auto pcmBytes = static_cast<uint64_t>(checked.channels) * static_cast<uint64_t>(checked.bytesPerSample) *
                          static_cast<uint64_t>(checked.frames);
    if (pcmBytes > blockSize - HEADER_SIZE) return;
    *this = checked;
}

void SoundDesc::readHeader(const unsigned char* sampleBlock) {
    channels = readLittleEndianInt(sampleBlock);
    bytesPerSample = readLittleEndianInt(sampleBlock + 4);
    rate = readLittleEndianInt(sampleBlock + 8);
    frames = readLittleEndianInt(sampleBlock + 12);
    size = channels * frames * bytesPerSample;
    samples = sampleBlock + HEADER_SIZE;
    block = sampleBlock;
}
