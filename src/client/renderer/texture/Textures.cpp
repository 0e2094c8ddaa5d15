#include "client/renderer/texture/Textures.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <utility>

#include "client/renderer/GateTurn.h"
#include "client/renderer/texture/MipReduction.h"
#include "client/renderer/texture/PlaceholderTexture.h"
#include "platform/AppPlatform.h"

int Textures::textureChanges = 0;

namespace {

// Replicated animations are tiled into this before upload; one frame at a
// time, so one buffer serves every texture.
unsigned char scratch[32 * 32 * 4];
// Mip levels of an animated rectangle, halved back and forth between these.
unsigned char mipScratch[2][16 * 16 * 4];

struct GlFormat {
    GLenum format = 0, type = 0;
};

// The GL format and type of an image format; none for the formats other
// platforms keep for themselves.
bool glFormatOf(int format, GlFormat& out) {
    static const GlFormat table[] = {
        {GL_RGBA, GL_UNSIGNED_BYTE},          {GL_RGB, GL_UNSIGNED_BYTE},
        {GL_RGB, GL_UNSIGNED_SHORT_5_6_5},    {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1},
        {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4},
    };
    if (format < 0 || format >= static_cast<int>(sizeof(table) / sizeof(table[0]))) return false;
    out = table[format];
    return true;
}

bool uploadable(const ImageData& image) {
    GlFormat unused;
    return image.pixels && image.width > 0 && image.height > 0 && glFormatOf(image.format, unused);
}

// The number of mip levels the texture can use: every level must be there,
// in order, of the halved size and the base's format, else none is used (a
// texture with a wrong level is incomplete and samples as nothing).
int usableMipLevels(const TextureData& data) {
    if (AppPlatform::TEXTURE_MAX_LEVEL == 0 || data.mips.empty()) return 0;
    int level = 0;
    for (const ImageData& mip : data.mips) {
        level++;
        const int w = data.width >> level > 0 ? data.width >> level : 1;
        const int h = data.height >> level > 0 ? data.height >> level : 1;
        if (mip.mipLevel != level || mip.width != w || mip.height != h || mip.format != data.format ||
            !uploadable(mip))
            return 0;
    }
    return level;
}

}  // namespace

Textures::Textures(Options* gameOptions, AppPlatform* appPlatform) : options(gameOptions), platform(appPlatform) {}

Textures::~Textures() {
    clear(true);
    dynamicTextures.clear();
}

unsigned int Textures::loadTextureUnbound(const std::string& name, bool platformFlag, bool clamp) {
    const unsigned int before = lastBound;
    const unsigned int id = loadTexture(name, platformFlag, clamp);
    if (lastBound != before && before != 0) bind(before);
    return id;
}

void Textures::bind(unsigned int name) {
    if (name == 0 || name == lastBound) return;
    glBindTexture(GL_TEXTURE_2D, name);
    lastBound = name;
    textureChanges++;
}

unsigned int Textures::loadTexture(const std::string& name, bool platformFlag, bool clamp) {
    auto found = textures.find(name);
    if (found != textures.end()) {
        // Wrap and filter stay as they were set at the first upload.
        if (found->second.glTexture != 0) return found->second.glTexture;
        // Pixels the texture could not give back are decoded again.
        if (givenBack.count(name) != 0) decodeAgain(name, found->second);
        const unsigned int id = assignTexture(name, found->second, clamp);
        givePixelsBack(name, found->second);
        return id;
    }
    TextureData data = platform != nullptr ? platform->loadTexture(name, platformFlag) : TextureData();
    if (!data.pixels) std::printf("texture %s is missing; it is drawn as a placeholder\n", name.c_str());
    const unsigned int id = assignTexture(name, data, clamp);
    auto stored = textures.find(name);
    if (stored != textures.end()) givePixelsBack(name, stored->second);
    return id;
}

void Textures::givePixelsBack(const std::string& name, TextureData& data) {
    // Only a whole image without mip levels, as uploaded, in a layout the
    // texture gives back byte for byte.
    if (data.glTexture == 0 || data.keepPixels || !data.mips.empty() || data.mipLevel != 0 || !uploadable(data))
        return;
    if (data.format != ImageData::FORMAT_RGBA8 && data.format != ImageData::FORMAT_RGB8) return;
    if (pixelsRead.count(name) != 0) return;
    data.pixels.reset();
    givenBack.insert(name);
}

bool Textures::decodeAgain(const std::string& name, TextureData& data) {
    if (platform == nullptr) return false;
    TextureData decoded = platform->loadTexture(name, true);
    if (!decoded.pixels || decoded.width != data.width || decoded.height != data.height ||
        decoded.format != data.format || !decoded.mips.empty())
        return false;
    data.pixels = std::move(decoded.pixels);
    givenBack.erase(name);
    return true;
}

bool Textures::readBack(TextureData& data) {
    const bool rgba = data.format == ImageData::FORMAT_RGBA8;
    PixelBuffer pixels = ImageData::allocate(static_cast<size_t>(data.width) * data.height * (rgba ? 4 : 3));
    if (!pixels) return false;
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    bind(data.glTexture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, rgba ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, pixels.get());
    if (glGetError() != GL_NO_ERROR) return false;
    data.pixels = std::move(pixels);
    return true;
}

unsigned int Textures::assignTexture(const std::string& name, TextureData& data, bool clamp) {
    // A first upload may come in the entity pass, beside the far pass's threads.
    const GateTurn turn;
    auto found = textures.find(name);
    TextureData* record = found != textures.end() ? &found->second : nullptr;
    if (record != nullptr && record != &data && record->glTexture != 0) {
        // A replaced entry gives its GL texture back.
        if (record->glTexture == lastBound) lastBound = 0;
        glDeleteTextures(1, &record->glTexture);
    }
    if (record == nullptr || record != &data) {
        givenBack.erase(name);
        TextureData& stored = textures.insert_or_assign(name, std::move(data)).first->second;
        record = &stored;
    }
    record->glTexture = 0;
    GLuint id = 0;
    glGenTextures(1, &id);
    if (id == 0) return 0;  // no current context: the image waits for the next load
    record->glTexture = id;
    bind(id);
    setParameters(clamp);
    uploadLevels(*record);
    return id;
}

void Textures::setParameters(bool clamp) {
    const GLint wrap = clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    const GLint filter = clamp ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Textures::uploadLevels(const TextureData& data) {
    // Rows of RGB and 16-bit images need not be four-byte aligned.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!uploadable(data) || data.mipLevel != 0) {
        // Never an empty texture: a missing image shows as the placeholder.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, PlaceholderTexture::SIZE, PlaceholderTexture::SIZE, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, PlaceholderTexture::pixels());
        return;
    }
    _loadTexImage(data);
    const int levels = usableMipLevels(data);
    if (levels == 0) {
        if (!data.mips.empty() && AppPlatform::TEXTURE_MAX_LEVEL != 0)
            std::printf("mip images of a %d x %d texture do not fit it; it is drawn without them\n", data.width,
                        data.height);
        return;
    }
    // The deepest level is the last one uploaded, so the chain is complete.
    glTexParameteri(GL_TEXTURE_2D, static_cast<GLenum>(AppPlatform::TEXTURE_MAX_LEVEL), levels);
    for (const ImageData& mip : data.mips) _loadTexImage(mip);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR);
}

void Textures::_loadTexImage(const ImageData& image) {
    GlFormat gl;
    if (!glFormatOf(image.format, gl)) return;
    glTexImage2D(GL_TEXTURE_2D, image.mipLevel, static_cast<GLint>(gl.format), image.width, image.height, 0,
                 gl.format, gl.type, image.pixels.get());
}

unsigned int Textures::loadAndBindTexture(const std::string& name) {
    const unsigned int id = loadTexture(name, true, false);
    bind(id);
    return id;
}

TextureData* Textures::loadAndGetTextureData(const std::string& name) {
    // Marked first, so that a first load keeps the pixels it decodes.
    pixelsRead.insert(name);
    if (loadTexture(name, true, false) == 0) return nullptr;
    auto found = textures.find(name);
    if (found == textures.end()) return nullptr;
    if (givenBack.count(name) != 0) decodeAgain(name, found->second);
    return &found->second;
}

const TextureData* Textures::loadAndGetTextureSize(const std::string& name) {
    if (loadTexture(name, true, false) == 0) return nullptr;
    return findTextureData(name);
}

const TextureData* Textures::findTextureData(const std::string& name) const {
    auto found = textures.find(name);
    return found != textures.end() ? &found->second : nullptr;
}

void Textures::addDynamicTexture(DynamicTexture* texture) { addDynamicTexture(std::unique_ptr<DynamicTexture>(texture)); }

void Textures::addDynamicTexture(std::unique_ptr<DynamicTexture> texture) {
    if (!texture) return;
    // A first frame before the first upload.
    texture->tick();
    dynamicTextures.push_back(std::move(texture));
}

void Textures::tick(bool upload) {
    for (auto& texture : dynamicTextures) texture->tick();
    if (!upload) return;
    for (auto& texture : dynamicTextures) {
        texture->bindTexture(this);
        uploadFrame(*texture);
    }
}

const TextureData* Textures::findBound() const {
    for (const auto& [name, data] : textures)
        if (data.glTexture != 0 && data.glTexture == lastBound) return &data;
    return nullptr;
}

void Textures::uploadFrame(DynamicTexture& texture) {
    const DynamicTexture::Region region = texture.getUploadRegion();
    if (region.empty()) return;
    const unsigned char* source = texture.uploadSource(scratch);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, region.rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    source);
    // A mipmapped atlas gets the frame in its smaller levels too, or those
    // would show the picture the animation replaced.
    const TextureData* atlas = findBound();
    const int levels = atlas != nullptr && atlas->format == ImageData::FORMAT_RGBA8 ? usableMipLevels(*atlas) : 0;
    int w = region.width, h = region.height, rowLength = region.rowLength;
    for (int level = 1; level <= levels; level++) {
        const int x = region.x >> level, y = region.y >> level;
        if (w < 2 || h < 2 || (x << level) != region.x || (y << level) != region.y) break;
        unsigned char* out = mipScratch[level & 1];
        MipReduction::halve(source, w, h, rowLength, out);
        w /= 2, h /= 2, rowLength = w;
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
        glTexSubImage2D(GL_TEXTURE_2D, level, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
        source = out;
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Textures::unload(const std::string& name) {
    auto found = textures.find(name);
    if (found == textures.end() || found->second.glTexture == 0) return;
    if (found->second.glTexture == lastBound) lastBound = 0;
    glDeleteTextures(1, &found->second.glTexture);
    found->second.glTexture = 0;
}

void Textures::clear(bool forget) {
    for (auto& [name, data] : textures) {
        if (data.glTexture == 0) continue;
        // Kept for the next upload, so the file is not read again.
        if (!forget && givenBack.count(name) != 0 && readBack(data)) givenBack.erase(name);
        glDeleteTextures(1, &data.glTexture);
        data.glTexture = 0;
    }
    lastBound = 0;
    if (!forget) return;
    for (auto& [name, data] : textures) {
        // Borrowed pixels go back to their owner untouched.
        if (data.keepPixels) (void)data.pixels.release();
        for (ImageData& mip : data.mips)
            if (mip.keepPixels) (void)mip.pixels.release();
    }
    textures.clear();
    pixelsRead.clear();
    givenBack.clear();
}

void Textures::reloadAll() {}

int Textures::smoothBlend(int a, int b) {
    const unsigned ua = static_cast<unsigned>(a), ub = static_cast<unsigned>(b);
    unsigned out = (((ua >> 24) + (ub >> 24)) / 2) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        // Each channel drops its lowest bit before the mean.
        const unsigned ca = (ua >> shift) & 0xFE, cb = (ub >> shift) & 0xFE;
        out |= ((ca + cb) / 2) << shift;
    }
    return static_cast<int>(out);
}

int Textures::crispBlend(int a, int b) {
    const unsigned ua = static_cast<unsigned>(a), ub = static_cast<unsigned>(b);
    const unsigned wa = ua >> 24, wb = ub >> 24;
    const unsigned total = wa + wb;
    unsigned out = total == 0 ? 0u : 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned ca = (ua >> shift) & 0xFF, cb = (ub >> shift) & 0xFF;
        // Weighted by alpha; two clear colours give their plain mean.
        const unsigned c = total == 0 ? (ca + cb) / 2 : (ca * wa + cb * wb) / total;
        out |= c << shift;
    }
    return static_cast<int>(out);
}
