#pragma once

#include <vector>

class Goal;

// Runs a mob's goals by priority (a lower number is more urgent) and by
// control flags. Every tick re-examines every goal in registration order:
// running ones that may no longer run are stopped, idle ones that may run
// are started, and then every running goal is ticked.
class GoalSelector {
public:
    struct InternalGoal {
        Goal* goal;
        int priority;
        bool owned;   // the selector deletes the goal
        bool running;
    };

    GoalSelector() = default;
    GoalSelector(const GoalSelector&) = delete;
    GoalSelector& operator=(const GoalSelector&) = delete;
    ~GoalSelector();

    // Appends an entry; nothing is sorted.
    void addGoal(int priority, Goal* goal, bool owned = true);
    void tick();
    const std::vector<InternalGoal*>& getRunningGoals() const { return runningGoals; }
    const std::vector<InternalGoal*>& getGoals() const { return goals; }

    // Whether no other entry objects to the entry running now.
    bool canUseInSystem(InternalGoal* entry);
    // Goals that need no common control may run side by side.
    static bool canCoExist(InternalGoal* a, InternalGoal* b);

private:
    void removeRunning(InternalGoal* entry);

    std::vector<InternalGoal*> goals;
    std::vector<InternalGoal*> runningGoals;
    std::vector<InternalGoal*> startedThisTick;
};
