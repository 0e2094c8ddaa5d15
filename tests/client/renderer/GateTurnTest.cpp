#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>

#include "client/renderer/DrawTurns.h"
#include "client/renderer/GateTurn.h"

namespace {

// Whether a drawing thread could take the gate now.
bool gateFree() {
    return std::async(std::launch::async, [] {
               std::unique_lock<std::mutex> lock(DrawTurns::gate(), std::try_to_lock);
               return lock.owns_lock();
           }).get();
}

// A turn holds the gate only while this thread draws beside the others, a
// turn inside another takes it no second time, and the gate is free again
// once the outer turn ends.
TEST(GateTurnTest, ATurnHoldsTheGateOnlyBesideTheOtherThreads) {
    struct Case {
        std::string name;
        bool beside;
        int depth; // turns inside one another
        bool freeDuring;
    };
    const Case cases[] = {
        {"alone: no turn is taken", false, 1, true},
        {"beside: the turn holds the gate", true, 1, false},
        {"beside, an upload inside a draw", true, 2, false},
        {"beside, three deep", true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GateTurn::setBeside(c.beside);
        EXPECT_EQ(GateTurn::beside(), c.beside);
        {
            std::optional<GateTurn> turns[3];
            for (int i = 0; i < c.depth; ++i) turns[i].emplace();
            EXPECT_EQ(gateFree(), c.freeDuring);
            // The inner turns end first; the outer one still holds it.
            for (int i = c.depth - 1; i > 0; --i) turns[i].reset();
            EXPECT_EQ(gateFree(), c.freeDuring);
        }
        EXPECT_TRUE(gateFree());
        // The next turn takes the gate again.
        if (c.beside) {
            const GateTurn again;
            EXPECT_FALSE(gateFree());
        }
        GateTurn::setBeside(false);
    }
}

// Being beside the others is this thread's alone: a drawing thread's turns
// stay free of the gate.
TEST(GateTurnTest, BesideIsSetForOneThreadOnly) {
    GateTurn::setBeside(true);
    const bool elsewhere = std::async(std::launch::async, [] { return GateTurn::beside(); }).get();
    GateTurn::setBeside(false);
    EXPECT_FALSE(elsewhere);
}

} // namespace
