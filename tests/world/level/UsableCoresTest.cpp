#include <gtest/gtest.h>

#include <sched.h>
#include <thread>

#include "world/level/UsableCores.h"

namespace {

// The count follows the thread's affinity, not the machine's cores: a
// thread held to one core is offered one thread, whatever it asks for.
TEST(UsableCoresTest, FollowsTheCoresTheThreadMayRunOn) {
    std::thread([] {
        cpu_set_t all;
        CPU_ZERO(&all);
        ASSERT_EQ(0, sched_getaffinity(0, sizeof all, &all));
        EXPECT_EQ((unsigned)CPU_COUNT(&all), UsableCores::count());
        EXPECT_EQ(1u, UsableCores::cap(1));
        EXPECT_EQ(0u, UsableCores::cap(0)) << "no threads asked, none given";

        int first = 0;
        while (!CPU_ISSET(first, &all)) first++;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        ASSERT_EQ(0, sched_setaffinity(0, sizeof one, &one));
        struct Row {
            unsigned asked, given;
        };
        for (const Row& row : {Row{0, 0}, Row{1, 1}, Row{2, 1}, Row{15, 1}, Row{64, 1}}) {
            EXPECT_EQ(row.given, UsableCores::cap(row.asked)) << row.asked;
        }
        EXPECT_EQ(1u, UsableCores::count());
    }).join();
}

} // namespace
