#pragma once

#include <string>

class AppPlatform;
class Options;
class Textures;

// Draws text from the font page image; for now it only knows its page.
class Font {
public:
    Font(AppPlatform* platform, Options* options, const std::string& name, Textures* textures)
        : platform(platform), options(options), name(name), textures(textures) {}

    AppPlatform* platform;
    Options* options;
    std::string name;
    Textures* textures;
};
