/*
 * Writes seeds for the language, picture, atlas and font readers. Files are first made by the
 * project's own writers in a fresh scratch folder and then copied into the corpus, while the atlas
 * metadata and the font texts are put there straight from memory.
 */
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "AtlasBuilder.h"
#include "Image.h"
#include "LanguageFile.h"
#include "seeds/SeedFolder.h"
#include "seeds/Seeds.h"
#include "support/FuzzWorldFolder.h"

namespace {
// A small picture with every channel varying, some pixels see-through.
Image gradient(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            // The casts keep the low byte, so wide pictures wrap: at x = 16 red is 640, stored as
            // 128. Alpha is 0 where x + y divides by three, as at (1, 2).
            image.set(x, y, Rgba{(uint8_t)(x * 40), (uint8_t)(y * 50), (uint8_t)(x * y * 9),
                                 (uint8_t)((x + y) % 3 == 0 ? 0 : 255)});
        }
    }
    return image;
}
} // namespace

void seeds::writeAssets(SeedFolder& out) {
    const std::string folder = FuzzWorldFolder::fresh("assets");
    std::string error;
    if (LanguageFile::write(folder + "/en_US.lang", LANGUAGE_ENTRIES, LANGUAGE_ENTRY_COUNT, error)) {
        out.copy("language_file", "en_US", folder + "/en_US.lang");
    }
    // Only the first 24 entries, for a file that is valid but incomplete.
    if (LanguageFile::write(folder + "/short.lang", LANGUAGE_ENTRIES, 24, error)) {
        out.copy("language_file", "short", folder + "/short.lang");
    }

    AssetWriter writer(folder);
    writer.png("small.png", gradient(4, 3));
    writer.png("wide.png", gradient(17, 2));
    writer.tga("small.tga", gradient(4, 3));
    writer.tga("tall.tga", gradient(1, 9));
    for (const char* name : {"small.png", "wide.png", "small.tga", "tall.tga"}) {
        out.copy("image", name, folder + "/" + name);
    }

    AtlasBuilder atlas(64, 32);
    // The three names carry one, two and three pictures, so the metadata covers single and
    // multiple entries.
    atlas.add("stone", {gradient(16, 16)});
    atlas.add("water", {gradient(16, 16), gradient(16, 16)});
    atlas.add("chest_inventory", {gradient(16, 16), gradient(16, 16), gradient(16, 16)});
    out.put("atlas_meta", "three", atlas.metaJson());

    // Text the font lays out: language texts, several lines, unicode pages.
    for (int i = 0; i < LANGUAGE_ENTRY_COUNT && i < 8; i++) {
        out.put("font_text", "lang" + std::to_string(i), std::string(LANGUAGE_ENTRIES[i].text));
    }
    out.put("font_text", "lines", std::string("first line\n\nthird\tword\r\n"));
    // Holds characters of one, two, three and four UTF-8 bytes.
    out.put("font_text", "unicode", std::string("a \xc3\xa9 \xe4\xb8\xad\xc4\x80 \xf0\x9f\x98\x80\nb"));
}
