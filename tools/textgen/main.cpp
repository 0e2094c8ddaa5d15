// Writes the font files and the language file into the asset folder:
//   textgen <asset folder> <hex glyph list> <glyph licence text>
#include "FontSheet8.h"
#include "GlyphPages.h"
#include "LanguageFile.h"
#include "PngFile.h"
#include "RgbaImage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A failed open needs no test of its own: the write then fails too, and the stream converts to
// false.
bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Returns the exit code, so main can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "textgen: %s\n", message.c_str());
    return 1;
}

}  // namespace

// The first failure ends the run with exit code 1; files written before it stay on disk.
int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: textgen <asset folder> <glyph list> <glyph licence>");
    const std::filesystem::path root = argv[1];
    const std::filesystem::path fontDir = root / "images" / "font";
    const std::filesystem::path langDir = root / "lang";
    // Passing ec keeps the filesystem calls from throwing. If a folder could not be made, writing
    // the first file into it fails and reports the error.
    std::error_code ec;
    std::filesystem::create_directories(fontDir, ec);
    std::filesystem::create_directories(langDir, ec);

    std::string error;
    RgbaImage sheet(FontSheet8::SIZE, FontSheet8::SIZE);
    if (!FontSheet8::draw(sheet, error)) return fail(error);
    if (!PngFile::write((fontDir / "default8.png").string(), sheet)) return fail("cannot write default8.png");

    GlyphPages pages;
    if (!pages.load(argv[2], error)) return fail(error);
    for (int p = 0; p < 256; ++p) {
        char name[32];
        // The page number is the high byte of its code points: U+0416 is in glyph_04.png, at cell
        // 0x16.
        std::snprintf(name, sizeof name, "glyph_%02X.png", p);
        if (!PngFile::write((fontDir / name).string(), pages.page(p))) {
            return fail(std::string("cannot write ") + name);
        }
    }
    // The table is indexed by code point and holds 65536 bytes, whether or not a glyph exists.
    if (!writeBytes((fontDir / "glyph_sizes.bin").string(), pages.sizes())) {
        return fail("cannot write glyph_sizes.bin");
    }
    // The glyph pages come from a licensed font; its terms travel with them.
    std::filesystem::copy_file(argv[3], fontDir / "glyph_pages_copyright.txt",
                               std::filesystem::copy_options::overwrite_existing, ec);
    // copy_file sets or clears ec itself, so an earlier folder error does not reach this test.
    if (ec) return fail(std::string("cannot copy ") + argv[3]);

    if (!LanguageFile::write((langDir / "en_US.lang").string(), LANGUAGE_ENTRIES, LANGUAGE_ENTRY_COUNT,
                             error)) {
        return fail(error);
    }
    return 0;
}
