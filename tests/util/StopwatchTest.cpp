/*
 * Checks interval counting in the plain stopwatch, the ring of recent intervals in its variant,
 * and the lookup by name in the handler. Timing tests move the start time into the past and then
 * stop, so intervals of whole seconds are counted at once. Results are compared within a small
 * slack, because the clock runs on between the two calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/Clock.h"
#include "util/Stopwatch.h"
#include "util/StopwatchHandler.h"
#include "util/StopwatchNLast.h"

namespace {

// Intervals of a known length without waiting for them: the start time is
// set into the past.
template <typename Base>
class Backdated : public Base {
public:
    using Base::Base;
    // stop() counts this interval although start() was not called, so a set startTime is enough to
    // make the watch run. The this-> is needed because the base depends on the template parameter.
    void startAgo(double seconds) { this->startTime = getTimeS() - seconds; }
};

class PrintCounting : public Stopwatch {
public:
    // Records the name instead of writing it out, so prints made through printEvery() can be
    // counted.
    void print(const std::string& name) override { printed.push_back(name); }
    std::vector<std::string> printed;
};

// Each interval may come out longer by this much, so sums of three allow 3 * kSlack.
constexpr double kSlack = 0.05;  // time spent between startAgo and stop

TEST(Stopwatch, StartsStopped) {
    Stopwatch watch;
    EXPECT_FALSE(watch.isRunning());
    EXPECT_EQ(watch.getCount(), 0);
    EXPECT_EQ(watch.getTotal(), 0.0);
    EXPECT_EQ(watch.getMax(), 0.0);
}

TEST(Stopwatch, CountsLastMaxAndTotal) {
    Backdated<Stopwatch> watch;
    // The largest is neither first nor last, so last (2.0) and max (3.0) cannot be mixed up
    // unnoticed.
    const double intervals[] = {1.0, 3.0, 2.0};
    for (double seconds : intervals) {
        watch.startAgo(seconds);
        watch.stop();
    }
    EXPECT_EQ(watch.getCount(), 3);
    EXPECT_NEAR(watch.getLast(), 2.0, kSlack);
    EXPECT_NEAR(watch.getMax(), 3.0, kSlack);
    EXPECT_NEAR(watch.getTotal(), 6.0, 3 * kSlack);
    EXPECT_FALSE(watch.isRunning());
}

TEST(Stopwatch, StopTwiceCountsOneInterval) {
    Backdated<Stopwatch> watch;
    watch.startAgo(1.0);
    watch.stop();
    const double total = watch.getTotal();
    watch.stop();
    EXPECT_EQ(watch.getCount(), 1);
    EXPECT_EQ(watch.getTotal(), total);

    Stopwatch never;
    never.stop();
    EXPECT_EQ(never.getCount(), 0) << "stop without start";
}

TEST(Stopwatch, StopContinueKeepsRunning) {
    Backdated<Stopwatch> watch;
    EXPECT_EQ(watch.stopContinue(), 0.0) << "not running";
    EXPECT_EQ(watch.getCount(), 0);
    EXPECT_EQ(watch.getTotal(), 0.0);
    EXPECT_FALSE(watch.isRunning());

    watch.startAgo(2.0);
    // Counts the interval up to now, begins the next one and returns the total, as the comparison
    // with getTotal() shows.
    const double total = watch.stopContinue();
    EXPECT_NEAR(total, 2.0, kSlack);
    EXPECT_EQ(total, watch.getTotal());
    EXPECT_EQ(watch.getCount(), 1);
    EXPECT_TRUE(watch.isRunning());
    watch.stop();
    EXPECT_EQ(watch.getCount(), 2);
    EXPECT_LT(watch.getLast(), kSlack) << "the second interval began at the first stopContinue";
}

TEST(Stopwatch, ResetClearsTotalsButKeepsCountAndLast) {
    Backdated<Stopwatch> watch;
    watch.startAgo(1.0);
    watch.stop();
    // This interval is still running when reset() comes and is dropped: count and last go on
    // describing the first one.
    watch.startAgo(0.5);
    watch.reset();
    EXPECT_FALSE(watch.isRunning());
    EXPECT_EQ(watch.getTotal(), 0.0);
    EXPECT_EQ(watch.getMax(), 0.0);
    EXPECT_EQ(watch.getCount(), 1);
    EXPECT_NEAR(watch.getLast(), 1.0, kSlack);
}

TEST(Stopwatch, PrintEveryNthCall) {
    struct Case { int n; int calls; std::vector<int> printedAt; };
    const Case cases[] = {
        {3, 9, {3, 6, 9}},
        {1, 4, {1, 2, 3, 4}},
        {5, 4, {}},
        {2, 5, {2, 4}},
    };
    for (const Case& c : cases) {
        PrintCounting watch;
        std::vector<int> printedAt;
        for (int call = 1; call <= c.calls; ++call) {
            // The list grows only if this very call printed, which yields the call's number: 3, 6
            // and 9 for n = 3.
            const size_t before = watch.printed.size();
            watch.printEvery(c.n, "tick");
            if (watch.printed.size() != before) printedAt.push_back(call);
        }
        EXPECT_EQ(printedAt, c.printedAt) << "n = " << c.n;
        for (const std::string& name : watch.printed) EXPECT_EQ(name, "tick");
    }
}

TEST(StopwatchNLast, RingHoldsTheLastIntervals) {
    Backdated<StopwatchNLast> watch(3);
    // The position moves on before the write, so the intervals land in slots 1, 2, 0 and 1 again.
    // The sum is then 3 + 4 + 2 = 9, while the count still includes the replaced one.
    for (double seconds : {1.0, 2.0, 3.0, 4.0}) {
        watch.startAgo(seconds);
        watch.stop();
    }
    // The first interval went to slot 1 and was replaced by the fourth.
    EXPECT_NEAR(watch.getSlot(0), 3.0, kSlack);
    EXPECT_NEAR(watch.getSlot(1), 4.0, kSlack);
    EXPECT_NEAR(watch.getSlot(2), 2.0, kSlack);
    EXPECT_EQ(watch.getPosition(), 1);
    EXPECT_NEAR(watch.getSum(), 9.0, 3 * kSlack);
    EXPECT_EQ(watch.getCount(), 4);

    watch.stop();  // not running: the ring stays
    EXPECT_EQ(watch.getPosition(), 1);
    EXPECT_NEAR(watch.getSum(), 9.0, 3 * kSlack);
}

TEST(StopwatchNLast, StartsZeroed) {
    StopwatchNLast watch(4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(watch.getSlot(i), 0.0) << i;
    EXPECT_EQ(watch.getSum(), 0.0);
    EXPECT_EQ(watch.getPosition(), 0);
}

TEST(StopwatchHandler, StopwatchesByName) {
    StopwatchHandler handler;
    Stopwatch& a = handler.get("a");
    EXPECT_EQ(&handler.get("a"), &a) << "the same stopwatch each time";
    Stopwatch& b = handler.get("b");
    EXPECT_NE(&a, &b);
    EXPECT_EQ(handler.size(), 2u);

    // Clearing an unknown name neither fails nor adds an entry.
    handler.clear("missing");
    EXPECT_EQ(handler.size(), 2u);
    handler.clear("a");
    EXPECT_FALSE(handler.has("a"));
    EXPECT_TRUE(handler.has("b"));
    // get() creates what it does not find, so has() had to be asked before this line brings the
    // name back.
    EXPECT_EQ(handler.get("a").getCount(), 0) << "a new one after clearing";

    handler.print();
    for (int i = 0; i < 5; ++i) handler.printEvery(2);
    handler.clearAll();
    EXPECT_EQ(handler.size(), 0u);
}

}  // namespace
