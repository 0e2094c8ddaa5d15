#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/renderer/DrawTurns.h"

namespace {

// One step of a thread's drawing and what its turns say after it.
struct Step {
    enum Kind { SHARE, ALONE, STATE, DRAW } kind;
    long quads;      // handed over by a draw
    bool gate;       // the next draw goes through the gate
    bool flush;      // the draw's batch is flushed
};

struct TurnsCase {
    std::string name;
    std::vector<Step> steps;
};

class DrawTurnsTest : public ::testing::TestWithParam<TurnsCase> {};

TEST_P(DrawTurnsTest, FirstDrawsGoThroughTheGateAndBatchesStayBounded) {
    DrawTurns turns;
    int at = 0;
    for (const Step& step : GetParam().steps) {
        bool flushed = false;
        switch (step.kind) {
        case Step::SHARE: turns.setShared(true); break;
        case Step::ALONE: turns.setShared(false); break;
        case Step::STATE: turns.stateChanged(); break;
        case Step::DRAW: flushed = turns.handed(step.quads); break;
        }
        EXPECT_EQ(turns.takesGate(), step.gate) << "step " << at;
        EXPECT_EQ(flushed, step.flush) << "step " << at;
        ++at;
    }
}

constexpr long BOUND = DrawTurns::FLUSH_QUADS;

INSTANTIATE_TEST_SUITE_P(
    Steps, DrawTurnsTest,
    ::testing::Values(
        // Alone a thread never waits at the gate nor flushes.
        TurnsCase{"Alone", {{Step::DRAW, 10, false, false}, {Step::STATE, 0, false, false},
                            {Step::DRAW, BOUND * 3, false, false}}},
        // Sharing: the first draw goes through the gate, the next ones not.
        TurnsCase{"FirstDrawOnly", {{Step::SHARE, 0, true, false}, {Step::DRAW, 5, false, false},
                                    {Step::DRAW, 5, false, false}}},
        // A draw that handed nothing over leaves the next one a first one.
        TurnsCase{"EmptyDrawStaysFirst", {{Step::SHARE, 0, true, false}, {Step::DRAW, 0, true, false},
                                          {Step::DRAW, 1, false, false}}},
        // A change of state makes the next draw a first one again.
        TurnsCase{"StateChange", {{Step::SHARE, 0, true, false}, {Step::DRAW, 5, false, false},
                                  {Step::STATE, 0, true, false}, {Step::DRAW, 5, false, false}}},
        // The batch is flushed once it holds the bound, and the draw after
        // the flush starts a batch: a first one.
        TurnsCase{"BoundedBatch", {{Step::SHARE, 0, true, false}, {Step::DRAW, BOUND - 1, false, false},
                                   {Step::DRAW, 1, true, true}, {Step::DRAW, BOUND - 1, false, false},
                                   {Step::DRAW, 2, true, true}}},
        // Sharing again starts the count afresh; drawing alone clears it.
        TurnsCase{"ShareResets", {{Step::SHARE, 0, true, false}, {Step::DRAW, BOUND - 1, false, false},
                                  {Step::ALONE, 0, false, false}, {Step::SHARE, 0, true, false},
                                  {Step::DRAW, BOUND - 1, false, false}}}),
    [](const ::testing::TestParamInfo<TurnsCase>& info) { return info.param.name; });

} // namespace
