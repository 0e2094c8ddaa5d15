#include <gtest/gtest.h>

#include <fcntl.h>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

#include "TempFolderTest.h"
#include "world/level/storage/BehindWriter.h"
#include "world/support/StorageWorld.h"

namespace {

using testworld::fileBytes;

class BehindWriterTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        path = root + "/file";
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
    }
    void TearDown() override {
        if (fd >= 0) ::close(fd);
        TempFolderTest::TearDown();
    }

    std::string path;
    int fd = -1;
};

// Writes land where and in the order they were asked, padded with zeros,
// from copies taken when they were asked; more writes than may wait at
// once all land, and their buffers are not kept once they have.
TEST_F(BehindWriterTest, WritesLandInOrderFromCopiesTakenWhenAsked) {
    std::vector<uint8_t> expected(64 * 100, 0);
    {
        BehindWriter writer;
        std::vector<uint8_t> a = {1, 2, 3}, b = {4, 5};
        const std::span<const uint8_t> pieces[] = {a, b};
        writer.write(fd, 10, pieces, 8); // 1 2 3 4 5 0 0 0 at 10
        a[0] = 99;                        // changed at once: the copy stands
        for (int i = 0; i < 8; i++) expected[10 + (size_t)i] = (uint8_t)(i < 5 ? i + 1 : 0);
        // Many more writes than may wait, each over the last one's end.
        for (int i = 0; i < 100; i++) {
            std::vector<uint8_t> mark(64, (uint8_t)i);
            const std::span<const uint8_t> one[] = {mark};
            writer.write(fd, 12 + 60LL * i, one, 0);
            for (size_t k = 0; k < 64; k++) expected[12 + 60 * (size_t)i + k] = (uint8_t)i;
        }
        writer.wait();
        const auto bytes = fileBytes(path);
        ASSERT_EQ(bytes.size(), 12 + 60 * 99 + 64u);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.begin()));
        // The burst's buffers went back once nothing waited.
        EXPECT_EQ(writer.getSpareBuffers(), 0u);
        writer.flush(fd);
        writer.wait();
        EXPECT_FALSE(writer.takeFlushFailure());
    }
}

// A write that cannot be made is passed over and the rest still land; a
// flush that fails is told once.
TEST_F(BehindWriterTest, AFailedFlushIsToldOnceAndAFailedWriteStopsNothing) {
    const std::vector<uint8_t> bytes = {7, 7, 7};
    const std::span<const uint8_t> pieces[] = {bytes};
    {
        BehindWriter writer;
        writer.write(-1, 0, pieces, 0);
        writer.flush(-1);
        writer.write(fd, 0, pieces, 0);
        writer.wait();
        EXPECT_TRUE(writer.takeFlushFailure());
        EXPECT_FALSE(writer.takeFlushFailure()) << "told once";
        EXPECT_EQ(fileBytes(path), bytes);
        // Ended without a wait, the writer still does what was asked.
        writer.write(fd, 3, pieces, 0);
    }
    EXPECT_EQ(fileBytes(path), std::vector<uint8_t>(6, 7));
}

} // namespace
