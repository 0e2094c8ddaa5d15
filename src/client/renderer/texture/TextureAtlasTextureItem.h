#pragma once

#include <string>
#include <vector>

#include "client/renderer/texture/TextureUVCoordinateSet.h"

// A named picture of an atlas: its main rectangle and its variants. Tiles and
// items copy these at registry construction and keep them.
class TextureAtlasTextureItem {
public:
    // The default item, named "error", whose rectangle lies outside 0..1.
    TextureAtlasTextureItem();
    TextureAtlasTextureItem(const std::string& name, const TextureUVCoordinateSet& primary,
                            const std::vector<TextureUVCoordinateSet>& variants);

    TextureAtlasTextureItem(const TextureAtlasTextureItem&) = default;
    TextureAtlasTextureItem& operator=(const TextureAtlasTextureItem&) = default;
    // A moved-from item hands over its name only and keeps its sets, so
    // getUV on it still finds the set its count promises.
    TextureAtlasTextureItem(TextureAtlasTextureItem&& other) noexcept;
    TextureAtlasTextureItem& operator=(TextureAtlasTextureItem&& other) noexcept;

    const std::string& getName() const { return name; }
    // i <= 0: the primary set; beyond the last: the last set.
    const TextureUVCoordinateSet& getUV(int i) const;
    int getUVCount() const { return count; }

private:
    std::string name;
    TextureUVCoordinateSet primary;
    std::vector<TextureUVCoordinateSet> uvs;
    int count;
};
