/*
 * Checks that ImprovedNoise fills a buffer with the same samples getValue gives one by one, and
 * how many bytes such a buffer takes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "math/ImprovedNoise.h"
#include "math/Random.h"

TEST(Synth, CreateFillsRowByRow) {
    Random r(3);
    const ImprovedNoise noise(&r);
    const int width = 4, height = 3;
    // The thirteenth float is a guard: 4 by 3 samples fill twelve, and the last must still be 99.
    std::vector<float> buffer(width * height + 1, 99.0f);
    noise.create(width, height, buffer.data());
    for (int i = 0; i < height; i++)
        for (int j = 0; j < width; j++)
            EXPECT_EQ(buffer[static_cast<size_t>(i * width + j)], noise.getValue(static_cast<float>(j), static_cast<float>(i)));
    EXPECT_EQ(buffer.back(), 99.0f);

    // An empty or negative size must write nothing at all.
    std::vector<float> untouched(4, 99.0f);
    noise.create(0, 4, untouched.data());
    noise.create(-2, 4, untouched.data());
    noise.create(4, 0, untouched.data());
    EXPECT_EQ(untouched, std::vector<float>(4, 99.0f));
}

TEST(Synth, DataSizeIsFourBytesPerSample) {
    Random r(3);
    const ImprovedNoise noise(&r);
    EXPECT_EQ(noise.getDataSize(3, 5), 60);
    EXPECT_EQ(noise.getDataSize(0, 5), 0);
    EXPECT_EQ(noise.getDataSize(16, 16), 1024);
}
