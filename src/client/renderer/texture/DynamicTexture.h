#pragma once

#include <memory>

#include "client/renderer/texture/TextureUVCoordinateSet.h"

class Textures;

// An animated 16 x 16 picture inside the terrain atlas: each tick computes
// the next frame into its RGBA buffer, which the texture cache copies over
// the rectangle. GL-free: the cache does the uploading.
class DynamicTexture {
public:
    static constexpr int SIZE = 16;
    static constexpr int FRAME_BYTES = SIZE * SIZE * 4;

    // One RGBA pixel of a frame.
    struct Texel {
        unsigned char r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Texel&) const = default;
    };

    // The atlas texels one upload covers. The source rows are rowLength
    // pixels apart (the frame, or the frame tiled two by two).
    struct Region {
        int x = 0, y = 0, width = 0, height = 0, rowLength = 0;
        bool empty() const { return width <= 0 || height <= 0; }
    };

    DynamicTexture(const TextureUVCoordinateSet& uv, int replicate);
    virtual ~DynamicTexture();
    DynamicTexture(const DynamicTexture&) = delete;
    DynamicTexture& operator=(const DynamicTexture&) = delete;

    // Computes the next frame into the pixel buffer.
    virtual void tick() = 0;
    // Binds the atlas the texture belongs to.
    virtual void bindTexture(Textures* textures);

    // Where the frame goes: the rectangle's first corner, its span rounded
    // back from the 0.2 % inset, times the replicate count. Never more than
    // the frame holds, and empty when it would leave the atlas.
    Region getUploadRegion() const;
    // The bytes to upload for getUploadRegion(): the frame itself, or for
    // replicate 2 the frame tiled two by two into out (32 x 32 RGBA).
    const unsigned char* uploadSource(unsigned char* out) const;
    // Tiles a 16 x 16 frame two by two into a 32 x 32 image.
    static void tileTwoByTwo(const unsigned char* frame, unsigned char* out);

    Texel getPixel(int i) const;
    const unsigned char* getPixels() const { return pixels.get(); }
    int getPixelBytes() const { return pixelBytes; }
    int getReplicate() const { return replicate; }
    const TextureUVCoordinateSet& getUV() const { return uv; }

protected:
    void setPixel(int i, const Texel& texel);

    TextureUVCoordinateSet uv;
    int replicate;
    std::unique_ptr<unsigned char[]> pixels;
    int pixelBytes;
};
