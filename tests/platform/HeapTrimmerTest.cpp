#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "SanitizedBuild.h"
#include "platform/AllocatorSetup.h"
#include "platform/HeapTrimmer.h"

namespace {

using namespace std::chrono_literals;

// Blocks of a size the allocator serves from its heap (not mapped apart),
// written so their pages are resident: 16 MB in all.
constexpr size_t BLOCK = 64 * 1024;
constexpr int BLOCKS = 256;
constexpr long FREED_MB = BLOCK * BLOCKS / (1024 * 1024);

long residentMb() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return -1;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
    std::fclose(statm);
    return resident < 0 ? -1 : resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// The heap as play leaves it: written blocks freed between small blocks
// still in use, so that no free space joins the heap's top. Returns the
// blocks kept.
std::vector<void*> freeBlocksBetweenOnesInUse() {
    std::vector<void*> freed, kept;
    for (int i = 0; i < BLOCKS; ++i) {
        freed.push_back(std::malloc(BLOCK));
        std::memset(freed.back(), 0x5a, BLOCK);
        kept.push_back(std::malloc(64));
    }
    for (void* b : freed) std::free(b);
    return kept;
}

// How far the resident set fell, in MB, once `giveBack` has run on such a
// heap, in a fresh process of its own (no heaps from earlier tests): the
// process exits with the figure.
template <typename GiveBack>
void exitWithFall(GiveBack giveBack) {
    AllocatorSetup::apply();
    const std::vector<void*> kept = freeBlocksBetweenOnesInUse();
    const long before = residentMb();
    giveBack();
    const long fall = before - residentMb();
    for (void* b : kept) std::free(b);
    std::exit(fall < 0 ? 0 : fall > 200 ? 200 : static_cast<int>(fall));
}

int exitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class HeapTrimmerTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    static bool sanitized() { return SANITIZED_BUILD; }
};

// Without a trim the freed pages stay resident (what the trimmer is for); a
// trim gives nearly all of them back, and so does the trimmer's own thread,
// unasked, within its interval.
TEST_F(HeapTrimmerTest, FreedPagesBetweenBlocksInUseGoBackOnlyWhenTrimmed) {
    if (sanitized()) GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's";
    const long most = FREED_MB, least = FREED_MB * 3 / 4;
    EXPECT_EXIT(exitWithFall([] {}), [](int status) { return exitCode(status) < 2; }, "")
        << "without a trim";
    EXPECT_EXIT(exitWithFall([] { HeapTrimmer::trim(); }),
                [=](int status) { return exitCode(status) >= least && exitCode(status) <= most + 2; }, "")
        << "one trim";
    EXPECT_EXIT(exitWithFall([] {
                    HeapTrimmer trimmer(5ms);
                    for (int i = 0; i < 2000 && trimmer.trims() < 2; ++i) std::this_thread::sleep_for(5ms);
                }),
                [=](int status) { return exitCode(status) >= least && exitCode(status) <= most + 2; }, "")
        << "the trimmer's thread";
}

TEST_F(HeapTrimmerTest, TheThreadTrimsOncePerIntervalAndStopsMidWait) {
    {
        HeapTrimmer trimmer(1ms);
        for (int i = 0; i < 10000 && trimmer.trims() < 3; ++i) std::this_thread::sleep_for(1ms);
        EXPECT_GE(trimmer.trims(), 3);
    }
    // An interval far longer than the test: ending it must not wait it out
    // (it would hang here), and no trim comes before the interval is up.
    HeapTrimmer idle(std::chrono::hours(1));
    EXPECT_EQ(idle.trims(), 0);
}

} // namespace
