/*
 * Checks that the spinner's character follows from the elapsed seconds alone.
 */
#include <gtest/gtest.h>

#include "client/gui/components/Spinner.h"

namespace {

TEST(SpinnerTest, TheCharacterTurnsFiveAndAHalfTimesASecond) {
    struct Case {
        const char* name;
        double seconds;
        const char* shown;
    } cases[] = {
        {"at start", 0.0, "-"},        {"just before the first step", 0.18, "-"},
        {"second frame", 0.19, "\\"},  {"third frame", 0.37, "|"},
        {"fourth frame", 0.55, "/"},   {"round again", 0.73, "-"},
        {"a minute on", 60.0, "|"},
    };
    // A step lasts 1 / 5.5 s, about 0.182, so 60 s is 330 steps, and 330 mod 4 is 2.
    for (const Case& c : cases) EXPECT_EQ(Spinner::frameAt(c.seconds), c.shown) << c.name;
}

} // namespace
