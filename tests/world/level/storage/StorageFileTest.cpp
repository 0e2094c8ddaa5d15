/*
 * Checks how StorageFile replaces whole files, reads them back under a size limit and wraps a
 * payload in a small header. The file tests work on real files in a temporary folder, while the
 * framing test stays in memory. It builds one good frame and derives the bad inputs from it by
 * small changes, so that each refusal has a single cause.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolderTest.h"
#include "world/level/storage/StorageFile.h"

namespace {

namespace fs = std::filesystem;

class StorageFileTest : public TempFolderTest {};

std::vector<uint8_t> bytesOf(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEST_F(StorageFileTest, ReplacingLeavesTheOldFileOrTheNewOne) {
    const std::string path = at("file.dat");
    writeFile(path, "old");
    const std::vector<uint8_t> next = bytesOf("new content");
    ASSERT_TRUE(StorageFile::replace(path, next.data(), next.size()));
    EXPECT_EQ(readFile(path), "new content");
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // The temporary name is taken by a folder: the write fails, the file stays.
    fs::create_directory(path + ".tmp");
    // Only three bytes are offered: a write that got through would leave "new", which the next
    // check tells apart from the untouched file.
    EXPECT_FALSE(StorageFile::replace(path, next.data(), 3));
    EXPECT_EQ(readFile(path), "new content");
    // A folder that does not exist takes nothing.
    EXPECT_FALSE(StorageFile::replace(at("missing/file.dat"), next.data(), next.size()));
    EXPECT_FALSE(StorageFile::writeSynced(at("missing/file.dat"), next.data(), next.size()));
    EXPECT_FALSE(fs::exists(at("missing")));
}

TEST_F(StorageFileTest, ReadingRefusesWhatIsTooLargeOrNotAFile) {
    writeFile(at("small"), "12345");
    std::vector<uint8_t> out;
    // The limit is inclusive: five bytes pass with 5 and are refused with 4.
    EXPECT_TRUE(StorageFile::read(at("small"), out, 5));
    EXPECT_EQ(out, bytesOf("12345"));
    EXPECT_FALSE(StorageFile::read(at("small"), out, 4));
    EXPECT_FALSE(StorageFile::read(at("none"), out, 100));
    fs::create_directory(at("folder"));
    EXPECT_FALSE(StorageFile::read(at("folder"), out, 100));
    writeFile(at("empty"), "");
    EXPECT_TRUE(StorageFile::read(at("empty"), out, 100));
    EXPECT_TRUE(out.empty());
}

TEST_F(StorageFileTest, FramesCarryMagicVersionAndLength) {
    const std::vector<uint8_t> payload = bytesOf("abc");
    const std::vector<uint8_t> framed = StorageFile::frame("XYZ", 7, payload);
    // Magic and a zero byte, then version and payload length as little-endian 32-bit numbers, then
    // the payload: 4 + 4 + 4 + 3 = 15 bytes.
    EXPECT_EQ(framed, (std::vector<uint8_t>{'X', 'Y', 'Z', 0, 7, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'}));
    // A null magic drops its four bytes altogether, leaving 4 + 4 + 3 = 11.
    const std::vector<uint8_t> bare = StorageFile::frame(nullptr, 2, payload);
    EXPECT_EQ(bare.size(), 11u);

    struct Row {
        const char* name;
        std::vector<uint8_t> file;
        const char* magic;
        int version;
        bool ok;
    };
    std::vector<uint8_t> longer = framed;
    longer.push_back('!');
    std::vector<uint8_t> tooLong = framed;
    // Byte 8 is the low byte of the length: the frame now claims 4 bytes where 3 follow.
    tooLong[8] = 4;
    std::vector<uint8_t> zero = framed;
    zero[8] = 0;
    std::vector<uint8_t> negative = framed;
    // Byte 11 is the top byte of the length, so 0x80 sets the sign bit of a signed 32-bit number.
    negative[11] = 0x80;
    const Row rows[] = {
        {"as written", framed, "XYZ", 7, true},
        {"version not checked", framed, "XYZ", -1, true},
        {"trailing bytes are ignored", longer, "XYZ", 7, true},
        {"another version", framed, "XYZ", 1, false},
        {"another magic", framed, "ABC", 7, false},
        {"length past the end", tooLong, "XYZ", 7, false},
        {"zero length", zero, "XYZ", 7, false},
        {"negative length", negative, "XYZ", 7, false},
        {"header cut short", std::vector<uint8_t>(framed.begin(), framed.begin() + 11), "XYZ", 7,
         false},
        {"no magic", bare, nullptr, 2, true},
    };
    for (const Row& r : rows) {
        std::vector<uint8_t> out;
        EXPECT_EQ(StorageFile::unframe(r.file, r.magic, r.version, out), r.ok) << r.name;
        if (r.ok) {
            EXPECT_EQ(out, payload) << r.name;
        } else {
            EXPECT_TRUE(out.empty()) << r.name;
        }
    }
}

} // namespace
