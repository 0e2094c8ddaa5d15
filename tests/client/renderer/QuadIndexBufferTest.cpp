/*
 * Checks that the shared 16-bit quad indices equal those the Tesselator writes, and that matches()
 * accepts only lists the shared buffer can replace. tesselatedQuads() supplies real lists and
 * asBytes() packs handwritten ones, because matches() takes raw bytes, an index count and an index
 * size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "client/renderer/QuadIndexBuffer.h"
#include "client/renderer/Tesselator.h"

namespace {

// The tesselator's own indices of n quads closed as one batch.
std::vector<uint8_t> tesselatedQuads(int n, int& indexSize) {
    Tesselator t;
    t.begin(4 * n);
    for (int i = 0; i < 4 * n; ++i) t.vertex(static_cast<float>(i), 0.0f, 0.0f);
    const Tesselator::Batch batch = t.finishBatch();
    indexSize = static_cast<int>(batch.indexSize);
    // Copied out so that the result does not depend on t, which ends with this function.
    return std::vector<uint8_t>(batch.indices, batch.indices + static_cast<size_t>(batch.indexCount) * batch.indexSize);
}

std::vector<uint8_t> asBytes(const std::vector<uint16_t>& indices) {
    std::vector<uint8_t> bytes(indices.size() * 2);
    for (size_t i = 0; i < indices.size(); ++i) {
        // Low byte first, as a little-endian machine stores a uint16_t: 258 becomes 2, 1.
        bytes[2 * i] = static_cast<uint8_t>(indices[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(indices[i] >> 8);
    }
    return bytes;
}

TEST(QuadIndexBufferTest, TheSharedIndicesAreTheTesselatorsOwnForWholeQuads) {
    // QUADS is the longest list that may match: 16,384 quads use vertices 0 to 65,535.
    for (int quads : {1, 2, 250, static_cast<int>(QuadIndexBuffer::QUADS)}) {
        SCOPED_TRACE(quads);
        int size = 0;
        const std::vector<uint8_t> indices = tesselatedQuads(quads, size);
        ASSERT_EQ(size, 2);
        const unsigned count = static_cast<unsigned>(indices.size() / 2);
        EXPECT_TRUE(QuadIndexBuffer::matches(indices.data(), count, 2));
    }
    // The last quad a 16-bit index reaches ends at vertex 65,535.
    EXPECT_EQ(QuadIndexBuffer::indexAt(QuadIndexBuffer::QUADS * 6 - 3), 65535);
}

// Index lists the shared buffer must not stand in for, beside ones it may.
TEST(QuadIndexBufferTest, OnlyWholeQuadsInTheSharedOrderMatch) {
    struct Row {
        const char* name;
        std::vector<uint16_t> indices;
        unsigned size;
        bool matches;
    };
    // Each quad is 0, 1, 2, 3, 0, 2 plus four times its number, so the second reads 4, 5, 6, 7, 4,
    // 6. A repeated first quad fails for want of that step.
    const Row rows[] = {
        {"one quad", {0, 1, 2, 3, 0, 2}, 2, true},
        {"two quads", {0, 1, 2, 3, 0, 2, 4, 5, 6, 7, 4, 6}, 2, true},
        {"a quad turned the other way", {3, 2, 1, 0, 3, 1}, 2, false},
        {"the second quad repeats the first", {0, 1, 2, 3, 0, 2, 0, 1, 2, 3, 0, 2}, 2, false},
        {"one index off", {0, 1, 2, 3, 0, 1}, 2, false},
        {"a lone triangle", {0, 1, 2}, 2, false},
        {"half a quad more", {0, 1, 2, 3, 0, 2, 4, 5, 6}, 2, false},
        {"no indices", {}, 2, false},
        {"the right values as 32-bit indices", {0, 1, 2, 3, 0, 2}, 4, false},
    };
    for (const Row& row : rows) {
        // Packed as 16-bit values even for the row of size 4: its 12 bytes are half of what six
        // 32-bit indices take, so matches() has to refuse by size before reading.
        const std::vector<uint8_t> bytes = asBytes(row.indices);
        EXPECT_EQ(QuadIndexBuffer::matches(bytes.data(), static_cast<unsigned>(row.indices.size()), row.size),
                  row.matches)
            << row.name;
    }
    EXPECT_FALSE(QuadIndexBuffer::matches(nullptr, 6, 2)) << "no list";
    // More quads than a 16-bit index reaches.
    std::vector<uint16_t> past(static_cast<size_t>(QuadIndexBuffer::QUADS + 1) * 6);
    // Every entry is what indexAt() gives, so the length alone, one quad past QUADS, is the reason
    // to refuse.
    for (size_t i = 0; i < past.size(); ++i) past[i] = QuadIndexBuffer::indexAt(static_cast<unsigned>(i));
    const std::vector<uint8_t> bytes = asBytes(past);
    EXPECT_FALSE(QuadIndexBuffer::matches(bytes.data(), static_cast<unsigned>(past.size()), 2));
}

} // namespace
