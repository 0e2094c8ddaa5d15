/*
 * Checks how the selector starts, stops and ticks goals by logging the calls it makes on scripted
 * ones. A test sets the goals' answers, runs a step and compares that step's log with the expected
 * order. Goals take their turns in registration order, not by priority; chosen goals are started
 * after those turns, and running goals are ticked last. A lower priority number is more urgent.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "world/entity/ai/Goal.h"
#include "world/entity/ai/GoalSelector.h"

namespace {

// A goal whose answers the test sets and whose calls it reads back.
class ScriptedGoal : public Goal {
public:
    ScriptedGoal(std::string name, int flags, std::vector<std::string>* log)
        : name(std::move(name)), log(log) {
        setRequiredControlFlags(flags);
    }
    ~ScriptedGoal() override {
        if (destroyed != nullptr) (*destroyed)++;
    }

    bool canUse() override { return usable; }
    bool canContinueToUse() override { return continues; }
    bool canInterrupt() override { return interruptible; }
    void start() override { log->push_back("start " + name); }
    void stop() override { log->push_back("stop " + name); }
    void tick() override { log->push_back("tick " + name); }

    std::string name;
    std::vector<std::string>* log;
    bool usable = true;
    bool continues = true;
    bool interruptible = true;
    int* destroyed = nullptr;
};

struct GoalRow {
    const char* name;
    int priority;
    int flags;
};

// A selector over goals named A, B, ... in registration order; the
// selector owns them.
struct Rig {
    explicit Rig(const std::vector<GoalRow>& rows) {
        for (const GoalRow& row : rows) {
            // The goals keep the address of this Rig's log, so a Rig must stay where it was built;
            // the goals of a copy would write to the first one's log.
            auto* goal = new ScriptedGoal(row.name, row.flags, &log);
            goals.push_back(goal);
            selector.addGoal(row.priority, goal, true);
        }
    }
    std::vector<std::string> tick() {
        log.clear();
        selector.tick();
        return log;
    }
    std::vector<std::string> running() const {
        std::vector<std::string> names;
        for (auto* entry : selector.getRunningGoals()) names.push_back(static_cast<ScriptedGoal*>(entry->goal)->name);
        return names;
    }

    std::vector<std::string> log;
    std::vector<ScriptedGoal*> goals;
    // Declared last and so destroyed first, deleting its goals while the log they point to still
    // exists.
    GoalSelector selector;
};

using Log = std::vector<std::string>;

TEST(GoalSelectorTest, ArbitrationByPriorityAndFlags) {
    struct Row {
        const char* name;
        std::vector<GoalRow> goals;
        Log firstTick;
        std::vector<std::string> running;
    };
    // Flags are bits, and goals conflict when they share one: 3 clashes with 1 and with 2, but not
    // with 4. So in the float row it is the panic that holds off the stroll. In the last row look
    // runs beside the stroll despite the shared bit 2, because its turn was over before the stroll
    // was chosen.
    const Row rows[] = {
        {"equal priority sharing a flag: the first blocks the second",
         {{"A", 1, 1}, {"B", 1, 1}},
         {"start A", "tick A"},
         {"A"}},
        {"equal priority with disjoint flags: both run",
         {{"A", 1, 1}, {"B", 1, 2}},
         {"start A", "start B", "tick A", "tick B"},
         {"A", "B"}},
        {"a goal with flags 0 runs beside anything",
         {{"A", 1, 7}, {"B", 5, 0}, {"C", 0, 0}},
         {"start A", "start B", "start C", "tick A", "tick B", "tick C"},
         {"A", "B", "C"}},
        {"a running more urgent float does not stop a panic or a stroll",
         {{"float", 0, 4}, {"panic", 1, 1}, {"stroll", 5, 3}},
         {"start float", "start panic", "tick float", "tick panic"},
         {"float", "panic"}},
        {"a less urgent goal never blocks a more urgent one",
         {{"look", 6, 2}, {"stroll", 5, 3}},
         {"start look", "start stroll", "tick look", "tick stroll"},
         {"look", "stroll"}},
    };
    for (const Row& row : rows) {
        Rig rig(row.goals);
        EXPECT_EQ(rig.tick(), row.firstTick) << row.name;
        EXPECT_EQ(rig.running(), row.running) << row.name;
    }
}

TEST(GoalSelectorTest, AMoreUrgentGoalStopsALessUrgentOneAtItsNextTurn) {
    // The look goal is registered after the stroll, so it is stopped in the
    // step the stroll starts.
    Rig rig({{"stroll", 5, 3}, {"look", 6, 2}});
    rig.goals[0]->usable = false;
    EXPECT_EQ(rig.tick(), (Log{"start look", "tick look"}));
    rig.goals[0]->usable = true;
    // The stroll has its turn first, yet the stop is logged before its start, because start()
    // waits until the other goals have had their turns.
    EXPECT_EQ(rig.tick(), (Log{"stop look", "start stroll", "tick stroll"}));
    EXPECT_EQ(rig.running(), (std::vector<std::string>{"stroll"}));

    // Registered before the urgent goal, the displaced one runs on for one
    // step beside it and is stopped in the next.
    Rig late({{"look", 6, 2}, {"stroll", 5, 3}});
    late.goals[1]->usable = false;
    late.tick();
    late.goals[1]->usable = true;
    EXPECT_EQ(late.tick(), (Log{"start stroll", "tick look", "tick stroll"}));
    EXPECT_EQ(late.tick(), (Log{"stop look", "tick stroll"}));
}

TEST(GoalSelectorTest, UninterruptibleGoalsHoldOffMoreUrgentOnes) {
    Rig rig({{"urgent", 0, 1}, {"busy", 3, 1}});
    rig.goals[0]->usable = false;
    rig.goals[1]->interruptible = false;
    rig.tick();
    rig.goals[0]->usable = true;
    // A running goal that refuses interruption blocks a shared flag even against priority 0.
    EXPECT_EQ(rig.tick(), (Log{"tick busy"}));
    rig.goals[1]->continues = false;
    rig.goals[1]->usable = false;
    // The busy goal still held its flag when the urgent one had its turn.
    EXPECT_EQ(rig.tick(), (Log{"stop busy"}));
    EXPECT_EQ(rig.tick(), (Log{"start urgent", "tick urgent"}));
}

TEST(GoalSelectorTest, AGoalThatEndsAndMayStartAgainRestartsInTheSameStep) {
    Rig rig({{"A", 1, 1}});
    rig.tick();
    rig.goals[0]->continues = false;
    // The run ends because continues is false, but canUse still agrees, so the same turn picks the
    // goal again.
    EXPECT_EQ(rig.tick(), (Log{"stop A", "start A", "tick A"}));
    rig.goals[0]->usable = false;
    EXPECT_EQ(rig.tick(), (Log{"stop A"}));
    EXPECT_TRUE(rig.running().empty());
    EXPECT_EQ(rig.tick(), Log{});
}

// This fits in one step because A is registered first and its flag is free by B's turn. With the
// order reversed, as for urgent and busy, the start comes a step later.
TEST(GoalSelectorTest, AStoppedGoalFreesItsFlagsForOthersInTheSameStep) {
    Rig rig({{"A", 1, 1}, {"B", 1, 1}});
    EXPECT_EQ(rig.tick(), (Log{"start A", "tick A"}));
    rig.goals[0]->continues = false;
    rig.goals[0]->usable = false;
    EXPECT_EQ(rig.tick(), (Log{"stop A", "start B", "tick B"}));
}

TEST(GoalSelectorTest, OwnedGoalsAreDeletedWithTheSelector) {
    int destroyed = 0;
    std::vector<std::string> log;
    // Lives on the stack, so the selector must not delete it. destroyed and log are declared
    // earlier and still exist when its destructor runs.
    ScriptedGoal kept("kept", 0, &log);
    kept.destroyed = &destroyed;
    {
        GoalSelector selector;
        auto* owned = new ScriptedGoal("owned", 0, &log);
        owned->destroyed = &destroyed;
        selector.addGoal(1, owned, true);
        selector.addGoal(2, &kept, false);
        selector.tick();
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(GoalSelectorTest, TheBaseGoalContinuesWhileItCouldStart) {
    // Overrides just canUse, so the other answers are the base's own: continuing repeats canUse,
    // interruption is allowed and no flag is claimed.
    struct Plain : Goal {
        bool canUse() override { return answer; }
        bool answer = true;
    } plain;
    EXPECT_TRUE(plain.canContinueToUse());
    EXPECT_TRUE(plain.canInterrupt());
    EXPECT_EQ(plain.getRequiredControlFlags(), 0);
    plain.answer = false;
    EXPECT_FALSE(plain.canContinueToUse());
}

} // namespace
