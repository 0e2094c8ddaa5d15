#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/renderer/texture/DynamicTexture.h"
#include "platform/ImageData.h"

class AppPlatform;
class Options;

// The one texture cache of the game: image file names to decoded images and
// their GL textures. Every bind in the renderer goes through it, so a bind of
// the texture already bound costs nothing. Once uploaded, an image only ever
// bound gives its decoded pixels back (the GL holds its own copy); the images
// whose pixels are read (loadAndGetTextureData) keep them. A lost GL context
// costs re-uploads, never re-decoding: clear(false) reads the pixels given
// back out of the textures before it deletes them.
class Textures {
public:
    Textures(Options* options, AppPlatform* platform);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // Binds name unless it is 0 or the texture bound last through the cache.
    void bind(unsigned int name);

    // The GL texture of an image file, decoded and uploaded on first use and
    // uploaded again from the kept image after clear(false). `platformFlag`
    // goes to the platform's loader; `clamp` (edge clamping, linear filter,
    // else repeat and nearest) counts only when the image is uploaded. A file
    // that cannot be decoded gets an entry without pixels and a placeholder
    // picture. 0 only when GL gives no texture name.
    unsigned int loadTexture(const std::string& name, bool platformFlag = true, bool clamp = false);
    // Uploads data (every level) under a new GL name and keeps it under name,
    // replacing an entry of that name; data is moved into the cache.
    unsigned int assignTexture(const std::string& name, TextureData& data, bool clamp);
    // loadTexture(name), the texture bound before still bound after (an
    // upload on first use binds the new one): for a texture named now and
    // bound later.
    unsigned int loadTextureUnbound(const std::string& name, bool platformFlag = true, bool clamp = false);
    // loadTexture(name), then bind; returns the GL name.
    unsigned int loadAndBindTexture(const std::string& name);
    // loadTexture(name); the cache's record (pixels null when the file did
    // not decode), or null when there is no GL name. Valid until clear(true).
    // The image keeps its pixels from now on; pixels given back before are
    // decoded again from the file.
    TextureData* loadAndGetTextureData(const std::string& name);
    // loadTexture(name); the cache's record for the image's size, whose
    // pixels may have been given back; null when there is no GL name.
    const TextureData* loadAndGetTextureSize(const std::string& name);

    // Takes ownership and ticks it once, so it holds a first frame.
    void addDynamicTexture(DynamicTexture* texture);
    void addDynamicTexture(std::unique_ptr<DynamicTexture> texture);
    // Advances every animated texture; with upload, copies each frame into
    // its atlas rectangle.
    void tick(bool upload);

    // Deletes name's GL texture while it is not drawn for a long time; the
    // record stays, and the next use uploads the image again (decoded again
    // from its file when its pixels were given back).
    void unload(const std::string& name);
    // Deletes every GL texture; with forget also drops the images.
    void clear(bool forget);
    void reloadAll();

    // Uploads one image level into the bound texture (formats 0 to 4).
    void _loadTexImage(const ImageData& image);

    // Blends of two 0xAARRGGBB colours.
    static int crispBlend(int a, int b);
    static int smoothBlend(int a, int b);

    // Binds that really changed the bound texture.
    static int textureChanges;

    // Whether name's decoded pixels were given back after upload.
    bool gavePixelsBack(const std::string& name) const { return givenBack.count(name) != 0; }
    // The record of name without loading it; null when not cached.
    const TextureData* findTextureData(const std::string& name) const;
    size_t size() const { return textures.size(); }
    unsigned int getLastBound() const { return lastBound; }
    const std::vector<std::unique_ptr<DynamicTexture>>& getDynamicTextures() const { return dynamicTextures; }

private:
    void setParameters(bool clamp);
    void uploadLevels(const TextureData& data);
    void uploadFrame(DynamicTexture& texture);
    const TextureData* findBound() const;
    // Frees the decoded pixels of an uploaded image whose pixels nobody
    // reads, where they can be had again from its texture.
    void givePixelsBack(const std::string& name, TextureData& data);
    // Puts the pixels given back into the record again: decoded from the
    // file, or read out of its GL texture. False when that failed.
    bool decodeAgain(const std::string& name, TextureData& data);
    bool readBack(TextureData& data);

    std::map<std::string, TextureData> textures;
    // Images read through loadAndGetTextureData, which keep their pixels.
    std::set<std::string> pixelsRead;
    // Images whose decoded pixels were given back.
    std::set<std::string> givenBack;
    // The game's options, kept with the cache; none of them is read here.
    [[maybe_unused]] Options* options;
    AppPlatform* platform;
    unsigned int lastBound = 0;
    std::vector<std::unique_ptr<DynamicTexture>> dynamicTextures;
};
