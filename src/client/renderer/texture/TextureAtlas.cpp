/*
 * Reads a JSON array of objects into a map from picture name to rectangles, then serves lookups
 * from that map. Loading adds to the map and replaces entries of the same name, so a second text
 * merges with the first. Lookups can grow the map too, so unknown names that were asked for count
 * in size().
 */
#include "client/renderer/texture/TextureAtlas.h"

#include <json/json.h>

#include <memory>
#include <vector>

namespace {

// A missing, out-of-range or non-numeric element reads as 0, so a short array still yields a
// rectangle.
float number(const Json::Value& array, Json::ArrayIndex i) {
    const Json::Value& v = array.isArray() && i < array.size() ? array[i] : Json::Value();
    return v.isNumeric() ? v.asFloat() : 0.0f;
}

// Six numbers [u0, v0, u1, v1, width, height]; each rectangle is pulled in by
// 0.2 % of its span on every side so that neighbouring cells never bleed in.
TextureUVCoordinateSet readRectangle(const Json::Value& array) {
    const float n0 = number(array, 0), n1 = number(array, 1), n2 = number(array, 2),
                n3 = number(array, 3);
    // For u from 0.25 to 0.5 the inset is 0.0005, giving 0.2505 to 0.4995.
    const float du = static_cast<float>(static_cast<double>(n2 - n0) * 0.002);
    const float dv = static_cast<float>(static_cast<double>(n3 - n1) * 0.002);
    return TextureUVCoordinateSet(n0 + du, n1 + dv, n2 - du, n3 - dv, number(array, 4),
                                  number(array, 5));
}

}  // namespace

TextureAtlas::TextureAtlas(const std::string& name) : fileName(name) {}

bool TextureAtlas::loadFromText(const std::string& json) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // The reader throws on nesting deeper than its stack limit: a bad file too.
    try {
        if (!reader->parse(json.data(), json.data() + json.size(), &root, &errors)) return false;
    } catch (const Json::Exception&) {
        return false;
    }
    if (!root.isArray()) return false;
    for (const Json::Value& entry : root) {
        if (!entry.isObject()) continue;
        std::vector<TextureUVCoordinateSet> variants;
        // The key is matched letter for letter; an entry without an array there simply has no
        // variants.
        const Json::Value& extra = entry["additonal_textures"];
        if (extra.isArray()) {
            for (const Json::Value& rect : extra) variants.push_back(readRectangle(rect));
        }
        const Json::Value& nameValue = entry["name"];
        // Entries without a string name share one key, so the last of them wins.
        const std::string name = nameValue.isString() ? nameValue.asString() : std::string();
        items.insert_or_assign(name, TextureAtlasTextureItem(name, readRectangle(entry["uv"]), variants));
    }
    return true;
}

const TextureAtlasTextureItem& TextureAtlas::getTextureItem(const std::string& name) {
    auto it = items.find(name);
    // Rehashing an unordered_map does not move its elements, so the returned reference survives
    // later insertions; loading the same name again overwrites the item behind it.
    if (it == items.end()) it = items.emplace(name, TextureAtlasTextureItem()).first;
    return it->second;
}
