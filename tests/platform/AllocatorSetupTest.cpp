#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>
#include <sys/wait.h>

#include "SanitizedBuild.h"
#include "platform/AllocatorSetup.h"

namespace {

// The heaps the allocator reports, read from its own description.
int heapCount() {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (out == nullptr) return -1;
    malloc_info(0, out);
    std::fclose(out);
    int heaps = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at) ++heaps;
    std::free(text);
    return heaps;
}

// The heaps once that many threads have each allocated blocks and hold
// them all at the same time, as the world's helpers do.
int heapsWhileThreadsHoldBlocks(int threads) {
    std::latch allocated(threads + 1);
    std::latch done(1);
    std::vector<std::thread> running;
    for (int i = 0; i < threads; ++i) {
        running.emplace_back([&] {
            std::vector<void*> blocks;
            for (int k = 0; k < 16; ++k) blocks.push_back(std::malloc(4096));
            allocated.count_down();
            done.wait();
            for (void* b : blocks) std::free(b);
        });
    }
    allocated.arrive_and_wait();
    const int heaps = heapCount();
    done.count_down();
    for (std::thread& t : running) t.join();
    return heaps;
}

// Each case runs in a fresh process of its own (no heaps from earlier
// tests), which exits with the heap count.
int exitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class AllocatorSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SANITIZED_BUILD) GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(AllocatorSetupTest, ThreadsShareAFewHeaps) {
    EXPECT_EXIT(
        {
            const bool applied = AllocatorSetup::apply();
            std::exit(applied ? heapsWhileThreadsHoldBlocks(12) : 100);
        },
        [](int status) { return exitCode(status) >= 1 && exitCode(status) <= AllocatorSetup::SHARED_HEAPS; }, "");
}

// Without the limit the same threads each take a heap of their own: what
// the test above tells apart.
TEST_F(AllocatorSetupTest, WithoutTheLimitEachThreadTakesAHeap) {
    EXPECT_EXIT(std::exit(heapsWhileThreadsHoldBlocks(12)),
                [](int status) { return exitCode(status) > AllocatorSetup::SHARED_HEAPS + 4; }, "");
}

} // namespace
