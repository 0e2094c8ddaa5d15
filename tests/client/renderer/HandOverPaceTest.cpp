#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/renderer/HandOverPace.h"

namespace {

// Each case hands triangles to the GL draw by draw, from a count that did
// not start at 0, and a part goes over wherever the pace is ready and the
// caller may hand over (the chunks of other threads gone before): the draws
// after which a part went.
TEST(HandOverPaceTest, APartGoesOverOncePastThePaceWhereTheCallerMay) {
    struct Step {
        long triangles; // handed by this draw
        bool may;       // the caller may hand over after it
    };
    struct Case {
        std::string name;
        long pace;
        std::vector<Step> steps;
        std::vector<int> parts;
    };
    const std::vector<Case> cases = {
        {"nothing drawn, nothing handed over", 100, {{0, true}, {0, true}}, {}},
        {"below the pace the frame's end hands it over", 100, {{40, true}, {59, true}}, {}},
        {"exactly at the pace", 100, {{40, true}, {60, true}, {10, true}}, {1}},
        {"each part counts from the last", 100, {{150, true}, {50, true}, {49, true}, {1, true}}, {0, 3}},
        {"one large draw is a part of its own", 100, {{10, true}, {1000, true}, {99, true}}, {1}},
        {"held back until the other threads have gone", 100, {{150, false}, {10, false}, {0, true}, {90, true}}, {2}},
        {"never allowed, never handed over", 100, {{150, false}, {150, false}}, {}},
        {"the pace of play", HandOverPace::TRIANGLES,
         {{HandOverPace::TRIANGLES - 1, true}, {1, true}, {HandOverPace::TRIANGLES, true}},
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandOverPace pace(c.pace);
        long handed = 12345; // from earlier frames
        pace.start(handed);
        std::vector<int> parts;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            handed += c.steps[i].triangles;
            if (!pace.ready(handed) || !c.steps[i].may) continue;
            pace.handedOver(handed);
            parts.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(parts, c.parts);
    }
}

} // namespace
