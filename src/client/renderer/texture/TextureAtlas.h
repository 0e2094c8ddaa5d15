#pragma once

#include <string>
#include <unordered_map>

#include "client/renderer/texture/TextureAtlasTextureItem.h"

// The named pictures of one atlas image, read from its JSON metadata file.
// Pure data: no GL, so tiles and items may hold their pictures from it.
class TextureAtlas {
public:
    explicit TextureAtlas(const std::string& fileName);

    // The metadata file name, relative to the asset root.
    const std::string& getFileName() const { return fileName; }

    // Parses the metadata text and fills the map; text that does not parse
    // leaves the atlas as it was and returns false.
    bool loadFromText(const std::string& json);

    // The named item; a name not in the map is added as the default item.
    const TextureAtlasTextureItem& getTextureItem(const std::string& name);

    size_t size() const { return items.size(); }

private:
    std::string fileName;
    std::unordered_map<std::string, TextureAtlasTextureItem> items;
};
