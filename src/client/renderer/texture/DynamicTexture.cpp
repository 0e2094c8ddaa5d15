/*
 * Holds the RGBA frame of an animated atlas picture and works out where and from which bytes it is
 * uploaded. A subclass's tick fills the buffer through setPixel; getUploadRegion and uploadSource
 * then describe the copy and must agree on the replicate count.
 */
#include "client/renderer/texture/DynamicTexture.h"

#include <algorithm>
#include <cstring>

#include "client/renderer/texture/Textures.h"

DynamicTexture::DynamicTexture(const TextureUVCoordinateSet& rectangle, int replicateCount)
    : uv(rectangle),
      replicate(replicateCount),
      pixelBytes(std::max(1, replicateCount) * std::max(1, replicateCount) * 1024) {
    // Allocated in the body because pixels is declared before pixelBytes and would be initialised
    // before the size is known. The bytes start at zero.
    pixels = std::make_unique<unsigned char[]>(static_cast<size_t>(pixelBytes));
}

DynamicTexture::~DynamicTexture() = default;

void DynamicTexture::bindTexture(Textures* textures) { textures->loadAndBindTexture("terrain-atlas.tga"); }

DynamicTexture::Region DynamicTexture::getUploadRegion() const {
    if (replicate != 1 && replicate != 2) return {};
    const int x = static_cast<int>(uv.u0 * uv.width);
    const int y = static_cast<int>(uv.v0 * uv.height);
    // Adding 0.49 before truncating turns an inset 16-pixel span back into 16.
    const int w = static_cast<int>((uv.u1 - uv.u0) * uv.width + 0.49f);
    const int h = static_cast<int>((uv.v1 - uv.v0) * uv.height + 0.49f);
    // The frame has 16 x 16 pixels: an upload of a larger rectangle would
    // read past the buffer, so a larger picture gets the frame in its corner.
    Region region{x, y, std::min(w, SIZE) * replicate, std::min(h, SIZE) * replicate, SIZE * replicate};
    // A region that does not fit is refused whole, not clipped: replicate 2 at x = 240 in an atlas
    // 256 wide would end at 272, so nothing is uploaded.
    if (region.empty() || x < 0 || y < 0 || x + region.width > static_cast<int>(uv.width) ||
        y + region.height > static_cast<int>(uv.height))
        return {};
    return region;
}

// out needs 4096 bytes and must not overlap frame. Row 17 of the result is frame row 1 written
// twice side by side.
void DynamicTexture::tileTwoByTwo(const unsigned char* frame, unsigned char* out) {
    constexpr int rowBytes = SIZE * 4;
    for (int r = 0; r < 2 * SIZE; r++) {
        const unsigned char* source = frame + (r % SIZE) * rowBytes;
        unsigned char* row = out + r * 2 * rowBytes;
        std::memcpy(row, source, rowBytes);
        std::memcpy(row + rowBytes, source, rowBytes);
    }
}

// out is written only for replicate 2; otherwise the result points into this object's own buffer.
const unsigned char* DynamicTexture::uploadSource(unsigned char* out) const {
    if (replicate != 2) return pixels.get();
    tileTwoByTwo(pixels.get(), out);
    return out;
}

// The index is not checked: it must lie from 0 to pixelBytes / 4 - 1.
DynamicTexture::Texel DynamicTexture::getPixel(int i) const {
    const unsigned char* p = pixels.get() + i * 4;
    return {p[0], p[1], p[2], p[3]};
}

void DynamicTexture::setPixel(int i, const Texel& texel) {
    unsigned char* p = pixels.get() + i * 4;
    p[0] = texel.r;
    p[1] = texel.g;
    p[2] = texel.b;
    p[3] = texel.a;
}
