#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/renderer/texture/DynamicTexture.h"

class AppPlatform;
class Options;

// The texture cache: images loaded through the platform and uploaded to GL
// once, by name, and the animated textures.
class Textures {
public:
    Textures(Options* options, AppPlatform* platform);
    ~Textures();

    // Takes ownership.
    void addDynamicTexture(DynamicTexture* texture);
    // Advances the animated textures; `upload` puts the new frame on the GPU.
    void tick(bool upload);
    // Forgets the GL textures; they are loaded again on next use.
    void clear(bool deleteNames);

    // The GL texture of the image, loaded on first use; 0 when it cannot be
    // loaded. `clamp` keeps the edges from wrapping, `blur` filters linearly.
    unsigned int loadTexture(const std::string& name, bool clamp, bool blur);
    // Loads like loadTexture and binds the texture unless it is bound already.
    unsigned int loadAndBindTexture(const std::string& name);
    void bind(unsigned int id);

    const std::vector<std::unique_ptr<DynamicTexture>>& getDynamicTextures() const { return dynamicTextures; }

private:
    Options* options;
    AppPlatform* platform;
    std::map<std::string, unsigned int> idMap;
    std::vector<std::unique_ptr<DynamicTexture>> dynamicTextures;
    unsigned int lastBound = 0;
};
