/*
 * Reruns the text and sound generators from the build folder in a temporary directory and compares
 * their output with what the build produced. A further test feeds the text generator bad glyph
 * lists and wants a failing exit. SetUp creates the directory and redirects HOME and XDG_DATA_HOME
 * before run() starts a child, since the child inherits the environment. TearDown deletes the
 * directory with everything written there.
 */
#include "GeneratedAssetFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the generators a second time into a fresh folder: every byte must
// come out the same as in the build, or rebuilds would not be reproducible.
// HOME and XDG_DATA_HOME point at the fresh folder so nothing else is touched.
class GeneratorRepeatTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "cubeshire-gen-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the
        // iterator copy above left out the terminating zero.
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        dir_ = buffer.data();
        setenv("HOME", dir_.c_str(), 1);
        setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(dir_, ec);
    }
    // Zero means the shell ran the command and it exited with 0; the redirection hides its output
    // from the test log.
    static int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

    fs::path dir_;
};

TEST_F(GeneratorRepeatTest, TextGeneratorRepeatsItsOutputExactly) {
    const std::string build = GeneratedAssetFiles::buildDir();
    ASSERT_EQ(run(build + "/tools/textgen/textgen " + dir_.string() +
                  " /usr/share/unifont/unifont.hex /usr/share/doc/unifont/copyright"),
              0);
    const char* files[] = {"images/font/default8.png", "images/font/glyph_00.png", "images/font/glyph_4E.png",
                           "images/font/glyph_FF.png", "images/font/glyph_sizes.bin", "lang/en_US.lang"};
    for (const char* f : files) {
        std::vector<std::uint8_t> again = GeneratedAssetFiles::readBytes((dir_ / f).string());
        // readBytes gives an empty vector for a missing file, so without this check two missing
        // files would compare as equal.
        ASSERT_FALSE(again.empty()) << f;
        EXPECT_EQ(again, GeneratedAssetFiles::readBytes(GeneratedAssetFiles::assetPath(f))) << f;
    }
}

TEST_F(GeneratorRepeatTest, SoundGeneratorRepeatsItsOutputExactly) {
    const std::string build = GeneratedAssetFiles::buildDir();
    fs::path data = dir_ / "samples.bin";
    ASSERT_EQ(run(build + "/tools/soundgen/soundgen " + data.string() + " " + (dir_ / "table.cpp").string()), 0);
    std::vector<std::uint8_t> again = GeneratedAssetFiles::readBytes(data.string());
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again, GeneratedAssetFiles::readBytes(build + "/tools/soundgen/sound_samples.bin"));
}

TEST_F(GeneratorRepeatTest, TextGeneratorRefusesABrokenGlyphList) {
    struct Row {
        const char* name;
        const char* contents;  // null: no file at all
    };
    const Row rows[] = {
        {"missing file", nullptr},
        {"bitmap with a non-hex digit", "0041:0000000018242442427E4242424200Z0\n"},
        {"bitmap of the wrong length", "0041:00000000182424\n"},
        {"line without a code point", ":00000000182424427E42424242420000\n"},
    };
    const std::string build = GeneratedAssetFiles::buildDir();
    for (const Row& r : rows) {
        fs::path list = dir_ / "list.hex";
        // Drops the list of the row before, so a row with null contents really runs without a
        // file.
        fs::remove(list);
        if (r.contents) {
            FILE* f = std::fopen(list.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs(r.contents, f);
            std::fclose(f);
        }
        EXPECT_NE(run(build + "/tools/textgen/textgen " + (dir_ / "out").string() + " " + list.string() +
                      " /usr/share/doc/unifont/copyright"),
                  0)
            << r.name;
    }
}

}  // namespace
