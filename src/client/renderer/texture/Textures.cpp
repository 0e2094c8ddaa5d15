#include "client/renderer/texture/Textures.h"

#include <epoxy/gl.h>

#include "platform/AppPlatform.h"

Textures::Textures(Options* gameOptions, AppPlatform* appPlatform)
    : options(gameOptions), platform(appPlatform) {}

Textures::~Textures() {
    clear(true);
}

void Textures::addDynamicTexture(DynamicTexture* texture) {
    dynamicTextures.emplace_back(texture);
}

void Textures::tick(bool) {
    for (auto& texture : dynamicTextures) texture->tick();
}

void Textures::clear(bool deleteNames) {
    if (deleteNames) {
        for (auto& [name, id] : idMap) glDeleteTextures(1, &id);
    }
    idMap.clear();
    lastBound = 0;
}

unsigned int Textures::loadTexture(const std::string& name, bool clamp, bool blur) {
    auto found = idMap.find(name);
    if (found != idMap.end()) return found->second;
    if (platform == nullptr) return 0;

    TextureData data = platform->loadTexture(name, false);
    if (data.pixels == nullptr) {
        idMap[name] = 0;
        return 0;
    }
    unsigned int id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    lastBound = id;
    const GLint filter = blur ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = data.format == 1 ? GL_RGB : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format, data.width, data.height, 0, format, GL_UNSIGNED_BYTE, data.pixels.get());
    idMap[name] = id;
    return id;
}

unsigned int Textures::loadAndBindTexture(const std::string& name) {
    const unsigned int id = loadTexture(name, false, false);
    bind(id);
    return id;
}

void Textures::bind(unsigned int id) {
    if (id == lastBound) return;
    glBindTexture(GL_TEXTURE_2D, id);
    lastBound = id;
}
