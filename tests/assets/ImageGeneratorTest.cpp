/*
 * Runs the image generator as a child process and judges it by its exit status and the files it
 * leaves. Two runs into separate folders must agree byte for byte and match the built terrain
 * atlas, while wrong arguments or a blocked target must end in a non-zero status. SetUp must find
 * the program and prepare a temporary folder before run() can be used. snapshot() turns a folder
 * into a map keyed by relative path, which makes trees with different roots comparable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "assets/AssetImage.h"

namespace fs = std::filesystem;

namespace {
// Single-quoted shell word (the test's own temporary paths hold no quote).
std::string quoted(const std::string& word) {
    std::string s;
    s += '\'';
    s += word;
    s += '\'';
    return s;
}

// Relative path -> bytes of every file below root.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = AssetImage::readFile(entry.path().string());
    return files;
}

class ImageGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        generator_ = fs::absolute(fs::path(AssetImage::buildDir()) / "tools/imagegen/cubeshire-imagegen");
        ASSERT_TRUE(fs::exists(generator_));
        // The process id keeps test processes running at the same time apart; the removal below
        // clears what an earlier process with the same id may have left.
        temp_ = fs::temp_directory_path() / ("imagegen-test-" + std::to_string(::getpid()));
        fs::remove_all(temp_);
        fs::create_directories(temp_);
        setenv("HOME", temp_.c_str(), 1);
        setenv("XDG_DATA_HOME", temp_.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(temp_); }

    int run(const std::string& arguments) const {
        std::string command = quoted(generator_.string());
        command += ' ';
        // Inserted as given so that options can be passed; callers quote paths themselves.
        command += arguments;
        command += " >/dev/null 2>&1";
        return std::system(command.c_str());
    }

    fs::path generator_;
    fs::path temp_;
};
}  // namespace

TEST_F(ImageGenerator, TwoRunsWriteTheSameBytes) {
    const fs::path a = temp_ / "a";
    const fs::path b = temp_ / "b";
    ASSERT_EQ(run(quoted(a.string()) + " --preview " + quoted((temp_ / "preview-a.png").string())), 0);
    // Runs without --preview, so equal trees also show that the option leaves the folder's content
    // alone.
    ASSERT_EQ(run(quoted(b.string())), 0);
    const auto first = snapshot(a);
    const auto second = snapshot(b);
    ASSERT_GT(first.size(), 70u);
    // Equal counts plus the lookup of first's paths in second prove that neither run wrote an
    // extra file.
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [path, bytes] : first) {
        ASSERT_EQ(second.count(path), 1u) << path;
        EXPECT_TRUE(bytes == second.at(path)) << path << " differs between runs";
    }
    // The build's own copy is what the generator writes now.
    const std::string built = AssetImage::readFile(AssetImage::assetRoot() + "/images/terrain-atlas.tga");
    EXPECT_TRUE(built == first.at("images/terrain-atlas.tga"));
    EXPECT_TRUE(fs::file_size(temp_ / "preview-a.png") > 1000);
}

TEST_F(ImageGenerator, BadArgumentsAndUnwritableFoldersFail) {
    EXPECT_NE(run(""), 0);
    EXPECT_NE(run(quoted((temp_ / "x").string()) + " --bogus y"), 0);
    // A plain file where the folder should be.
    const fs::path blocker = temp_ / "blocked";
    { std::ofstream(blocker.string()) << "x"; }
    EXPECT_NE(run(quoted(blocker.string())), 0);
}
