#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Base fixture for tests that touch files: a fresh temporary folder per test,
// with HOME and XDG_DATA_HOME pointing at it so that nothing reaches the
// user's real data, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/cubeshire-test-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        root = templ;
        setenv("HOME", root.c_str(), 1);
        setenv("XDG_DATA_HOME", root.c_str(), 1);
    }

    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string at(const std::string& name) const { return root + "/" + name; }

    static void writeFile(const std::string& path, const std::string& content) {
        std::ofstream out(path, std::ios::binary);
        out << content;
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string root;
};
