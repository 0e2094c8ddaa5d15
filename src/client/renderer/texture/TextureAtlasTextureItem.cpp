/*
 * Keeps a picture's rectangles in one list with the main one at index 0. Lookups clamp the index
 * against count, which must equal the list's length. The move operations therefore copy the list,
 * so that this holds for both objects afterwards.
 */
#include "client/renderer/texture/TextureAtlasTextureItem.h"

#include <utility>

// uvs is built from primary, which works because the class declares primary first.
TextureAtlasTextureItem::TextureAtlasTextureItem()
    : name("error"), primary(-1.0f, 0.0f, -1.0f, -1.0f, 0.0f, 0.0f), uvs{primary}, count(1) {}

TextureAtlasTextureItem::TextureAtlasTextureItem(const std::string& itemName,
                                                 const TextureUVCoordinateSet& primarySet,
                                                 const std::vector<TextureUVCoordinateSet>& variants)
    : name(itemName), primary(primarySet), count(1 + static_cast<int>(variants.size())) {
    uvs.reserve(variants.size() + 1);
    uvs.push_back(primary);
    uvs.insert(uvs.end(), variants.begin(), variants.end());
}

TextureAtlasTextureItem::TextureAtlasTextureItem(TextureAtlasTextureItem&& other) noexcept
    : name(std::move(other.name)), primary(other.primary), uvs(other.uvs), count(other.count) {
    other.name.clear();
}

TextureAtlasTextureItem& TextureAtlasTextureItem::operator=(TextureAtlasTextureItem&& other) noexcept {
    // Without this check, moving an item onto itself would wipe its name.
    if (this == &other) return *this;
    name = std::move(other.name);
    other.name.clear();
    primary = other.primary;
    uvs = other.uvs;
    count = other.count;
    return *this;
}

const TextureUVCoordinateSet& TextureAtlasTextureItem::getUV(int i) const {
    if (i <= 0) return primary;
    // With count 3, index 7 gives uvs[2].
    if (i >= count) return uvs[count - 1];
    return uvs[i];
}
