#include <gtest/gtest.h>

#include "TempFolderTest.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "util/FileUtil.h"

namespace {

namespace fs = std::filesystem;

class FileUtilTest : public TempFolderTest {};

TEST_F(FileUtilTest, ExistsForAnyKind) {
    writeFile(at("file"), "x");
    ASSERT_EQ(::mkdir(at("dir").c_str(), 0700), 0);
    ASSERT_EQ(symlink(at("file").c_str(), at("link").c_str()), 0);
    const std::pair<std::string, bool> cases[] = {
        {at("file"), true}, {at("dir"), true}, {at("link"), true},
        {at("missing"), false}, {at("file/below"), false}, {root, true},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(exists(path.c_str()), expected) << path;
}

TEST_F(FileUtilTest, MkdirCreatesOneFolderWithMode0755) {
    const mode_t oldMask = umask(0);
    EXPECT_EQ(mkdir(at("a").c_str()), 0);
    umask(oldMask);
    struct stat st{};
    ASSERT_EQ(stat(at("a").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0755u);

    EXPECT_NE(mkdir(at("a").c_str()), 0);
    EXPECT_EQ(_errno(), EEXIST);
    EXPECT_NE(mkdir(at("missing/b").c_str()), 0);
    EXPECT_EQ(_errno(), ENOENT);
}

TEST_F(FileUtilTest, CreateFolderIfNotExists) {
    writeFile(at("file"), "x");
    struct Case { std::string path; bool expected; bool isDirAfter; };
    const Case cases[] = {
        {at("new"), true, true},
        {at("new"), true, true},          // already there
        {at("file"), true, false},        // exists, of another kind
        {at("missing/child"), false, false},  // no parents are made
    };
    for (const Case& c : cases) {
        EXPECT_EQ(createFolderIfNotExists(c.path.c_str()), c.expected) << c.path;
        EXPECT_EQ(fs::is_directory(c.path), c.isDirAfter) << c.path;
    }
}

TEST_F(FileUtilTest, CreateTreeAppendsPartsWithoutSeparators) {
    const char* parts[] = {"/games", "/com.example", "/worlds"};
    const std::string base = at("data");
    EXPECT_TRUE(createTree(base.c_str(), parts, 3));
    EXPECT_TRUE(fs::is_directory(base + "/games/com.example/worlds"));
    // Running again finds every level.
    EXPECT_TRUE(createTree(base.c_str(), parts, 3));

    const char* glued[] = {"x", "y"};
    EXPECT_TRUE(createTree(base.c_str(), glued, 2));
    EXPECT_TRUE(fs::is_directory(root + "/datax")) << "no separator is added";
    EXPECT_TRUE(fs::is_directory(root + "/dataxy"));

    EXPECT_TRUE(createTree(at("only").c_str(), parts, 0));
    EXPECT_TRUE(fs::is_directory(at("only")));
}

TEST_F(FileUtilTest, CreateTreeStopsAtTheFirstLevelThatCannotBeMade) {
    ASSERT_EQ(::mkdir(at("base").c_str(), 0755), 0);
    writeFile(at("base/blocker"), "x");
    const char* parts[] = {"/blocker", "/below", "/deeper"};
    EXPECT_FALSE(createTree(at("base").c_str(), parts, 3));
    EXPECT_FALSE(exists(at("base/blocker/below").c_str()));

    const char* fine[] = {"/a"};
    EXPECT_FALSE(createTree(at("no/such/base").c_str(), fine, 1));
    EXPECT_FALSE(exists(at("no").c_str()));
}

TEST_F(FileUtilTest, RecursiveDeleteRemovesATreeDepthFirst) {
    fs::create_directories(at("tree/a/b/c"));
    fs::create_directories(at("tree/empty"));
    writeFile(at("tree/top.txt"), "1");
    writeFile(at("tree/a/mid.dat"), "22");
    writeFile(at("tree/a/b/c/deep"), "333");
    writeFile(at("tree/.hidden"), "4");
    ASSERT_EQ(symlink("nowhere", at("tree/a/dangling").c_str()), 0);

    EXPECT_EQ(recursiveDelete(at("tree").c_str()), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("tree"))));
    EXPECT_TRUE(fs::is_directory(root)) << "the parent stays";
}

TEST_F(FileUtilTest, RecursiveDeleteNeverFollowsLinks) {
    // A folder outside the one being deleted, reached through links.
    fs::create_directories(at("outside/sub"));
    writeFile(at("outside/keep.txt"), "keep");
    writeFile(at("outside/sub/also.txt"), "keep");
    fs::create_directories(at("tree/inner"));
    writeFile(at("tree/inner/gone.txt"), "x");
    ASSERT_EQ(symlink(at("outside").c_str(), at("tree/linkToOutside").c_str()), 0);
    ASSERT_EQ(symlink(at("outside/keep.txt").c_str(), at("tree/inner/linkToFile").c_str()), 0);
    ASSERT_EQ(symlink("../..", at("tree/inner/linkUp").c_str()), 0);

    EXPECT_EQ(recursiveDelete(at("tree").c_str()), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("tree"))));
    EXPECT_EQ(fs::file_size(at("outside/keep.txt")), 4u);
    EXPECT_TRUE(fs::exists(at("outside/sub/also.txt")));

    // A link given as the path itself is removed, its target kept.
    ASSERT_EQ(symlink(at("outside").c_str(), at("direct").c_str()), 0);
    EXPECT_EQ(recursiveDelete(at("direct").c_str()), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("direct"))));
    EXPECT_TRUE(fs::exists(at("outside/keep.txt")));
    EXPECT_TRUE(fs::exists(at("outside/sub/also.txt")));
}

TEST_F(FileUtilTest, RecursiveDeleteOfAFileOrAMissingPath) {
    writeFile(at("plain"), "data");
    EXPECT_EQ(recursiveDelete(at("plain").c_str()), 0);
    EXPECT_FALSE(fs::exists(at("plain")));

    errno = 0;
    EXPECT_NE(recursiveDelete(at("missing").c_str()), 0);
    EXPECT_EQ(_errno(), ENOENT);
    EXPECT_NE(recursiveDelete(nullptr), 0);
}

// Makes a file undeletable: by folder permissions for a normal user, by the
// immutable attribute for the superuser (whom permissions do not bind).
bool lockAgainstDeletion(const std::string& folder, const std::string& file, bool lock) {
    if (geteuid() != 0) return chmod(folder.c_str(), lock ? 0500 : 0700) == 0;
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = lock ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

TEST_F(FileUtilTest, RecursiveDeleteReportsTheFirstFailure) {
    fs::create_directories(at("tree/locked"));
    writeFile(at("tree/locked/file"), "x");
    if (!lockAgainstDeletion(at("tree/locked"), at("tree/locked/file"), true)) {
        GTEST_SKIP() << "this file system cannot make a file undeletable";
    }
    errno = 0;
    const int result = recursiveDelete(at("tree").c_str());
    const int error = _errno();
    const bool deleteDirectory = DeleteDirectory(at("tree"), true);
    const bool stillThere = fs::exists(at("tree/locked/file"));
    ASSERT_TRUE(lockAgainstDeletion(at("tree/locked"), at("tree/locked/file"), false));
    EXPECT_NE(result, 0);
    EXPECT_TRUE(error == EACCES || error == EPERM) << error;
    EXPECT_FALSE(deleteDirectory);
    EXPECT_TRUE(stillThere);
    EXPECT_TRUE(fs::is_directory(at("tree"))) << "a folder that could not be emptied stays";
}

TEST_F(FileUtilTest, DeleteDirectoryReportsSuccess) {
    fs::create_directories(at("d/e"));
    writeFile(at("d/e/f"), "x");
    EXPECT_TRUE(DeleteDirectory(at("d"), false));
    EXPECT_FALSE(fs::exists(at("d")));
    EXPECT_FALSE(DeleteDirectory(at("d"), false));
}

TEST_F(FileUtilTest, RemainingFileSizeKeepsThePosition) {
    writeFile(at("sized"), std::string(100, 'z'));
    FILE* file = std::fopen(at("sized").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    const std::pair<long, long> cases[] = {{0, 100}, {30, 70}, {99, 1}, {100, 0}};
    for (const auto& [position, expected] : cases) {
        ASSERT_EQ(std::fseek(file, position, SEEK_SET), 0);
        EXPECT_EQ(getRemainingFileSize(file), expected) << "at " << position;
        EXPECT_EQ(std::ftell(file), position) << "position kept";
    }
    std::fclose(file);
    EXPECT_EQ(getRemainingFileSize(nullptr), 0);
}

}  // namespace
