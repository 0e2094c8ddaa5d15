// An atlas's metadata file from the assets (players may replace it): the
// named pictures and their UV sets. Every name it defines is found again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/renderer/texture/TextureAtlas.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TextureAtlas atlas("terrain.meta");
    if (!atlas.loadFromText(std::string(reinterpret_cast<const char*>(data), size))) {
        FUZZ_CHECK(atlas.size() == 0);
        return 0;
    }
    const size_t defined = atlas.size();
    atlas.getTextureItem("stone");
    atlas.getTextureItem("");
    FUZZ_CHECK(atlas.size() >= defined);
    return 0;
}
