#include <gtest/gtest.h>

#include <random>

#include "NbtTestTrees.h"

namespace {

// Whatever the reader makes of some bytes, writing it out and reading that
// again must give the same bytes: the reader builds only trees that the
// writer can express, and never more than the input could describe.
void expectStableOrMissing(const Bytes& input, size_t caseNumber) {
    std::unique_ptr<CompoundTag> root = readRoot(input);
    if (!root) return;
    const Bytes once = namedTagBytes(*root);
    std::unique_ptr<CompoundTag> again = readRoot(once);
    ASSERT_NE(again, nullptr) << "case " << caseNumber << "\n" << hex(input) << "\n" << hex(once);
    EXPECT_EQ(namedTagBytes(*again), once) << "case " << caseNumber;
}

TEST(NbtFuzz, RandomAndMutatedBytesNeverCrashOrHang) {
    std::mt19937 random(20261221u);
    std::unique_ptr<CompoundTag> tree = sampleTree();
    const Bytes sample = namedTagBytes(*tree);
    const unsigned char interesting[] = {0x00, 0x01, 0x09, 0x0A, 0x7F, 0x80, 0xFF};

    size_t readable = 0;
    for (size_t n = 0; n < 20000; ++n) {
        Bytes input;
        if (n % 4 == 0) {
            // Pure noise, usually starting like a compound.
            input.resize(random() % 96);
            for (auto& byte : input) byte = static_cast<unsigned char>(random());
            if (!input.empty() && random() % 4 != 0) input[0] = 0x0A;
        } else {
            input = sample;
            const int mutations = 1 + static_cast<int>(random() % 4);
            for (int m = 0; m < mutations && !input.empty(); ++m) {
                const size_t at = random() % input.size();
                switch (random() % 5) {
                case 0: input[at] = static_cast<unsigned char>(random()); break;
                case 1: input[at] = interesting[random() % sizeof interesting]; break;
                case 2: input[at] ^= static_cast<unsigned char>(1u << (random() % 8)); break;
                case 3: input.resize(at); break;
                case 4: input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<unsigned char>(random())); break;
                }
            }
        }
        expectStableOrMissing(input, n);
        if (readRoot(input)) ++readable;
    }
    // The mutations leave a good share readable, so both paths are exercised.
    EXPECT_GT(readable, 1000u);
    EXPECT_LT(readable, 20000u);
}

}  // namespace
