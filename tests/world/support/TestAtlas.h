#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/renderer/texture/TextureAtlas.h"
#include "client/renderer/texture/TextureUVCoordinateSet.h"

namespace testworld {

// A terrain atlas whose every UV set tells where it came from: the width is
// 100 + the set's index inside its entry, the height the entry's number.
class TestAtlas {
public:
    static constexpr int SETS = 8;

    explicit TestAtlas(const std::vector<std::string>& names)
        : atlas(std::make_shared<TextureAtlas>("terrain.meta")) {
        std::string json = "[";
        for (size_t e = 0; e < names.size(); e++) {
            numbers[names[e]] = (int)e + 1;
            if (e > 0) json.append(",");
            json.append("{\"name\":\"").append(names[e]).append("\",\"uv\":");
            json.append(rect(0, (int)e + 1)).append(",\"additonal_textures\":[");
            for (int i = 1; i < SETS; i++) {
                if (i > 1) json.append(",");
                json.append(rect(i, (int)e + 1));
            }
            json.append("]}");
        }
        json += "]";
        atlas->loadFromText(json);
    }

    // True when the set is number `index` of the entry `name`.
    bool is(const TextureUVCoordinateSet& set, const std::string& name, int index) const {
        auto it = numbers.find(name);
        return it != numbers.end() && (int)set.width == 100 + index &&
               (int)set.height == it->second;
    }

    std::shared_ptr<TextureAtlas> atlas;

private:
    static std::string rect(int index, int entry) {
        std::string r("[0,0,0.5,0.5,");
        r.append(std::to_string(100 + index)).append(",").append(std::to_string(entry));
        return r.append("]");
    }
    std::map<std::string, int> numbers;
};

} // namespace testworld
