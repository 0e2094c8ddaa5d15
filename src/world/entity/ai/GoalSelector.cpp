/*
 * Decides each tick which goals run. A first pass over all entries stops and picks goals, and only
 * then are the new ones started and all running ones ticked. The running flag and runningGoals
 * describe the same state and must change together.
 */
#include "world/entity/ai/GoalSelector.h"

#include <algorithm>

#include "world/entity/ai/Goal.h"

GoalSelector::~GoalSelector() {
    for (InternalGoal* entry : goals) {
        if (entry->owned) delete entry->goal;
        delete entry;
    }
}

void GoalSelector::addGoal(int priority, Goal* goal, bool owned) {
    // May reallocate the list that tick walks, so goals must not add goals from their callbacks.
    goals.push_back(new InternalGoal{goal, priority, owned, false});
}

void GoalSelector::removeRunning(InternalGoal* entry) {
    auto it = std::find(runningGoals.begin(), runningGoals.end(), entry);
    if (it != runningGoals.end()) runningGoals.erase(it);
}

void GoalSelector::tick() {
    startedThisTick.clear();
    for (InternalGoal* entry : goals) {
        if (entry->running) {
            if (canUseInSystem(entry) && entry->goal->canContinueToUse()) continue;
            entry->goal->stop();
            entry->running = false;
            removeRunning(entry);
        }
        // A goal that just failed its continuation may start again at once.
        if (canUseInSystem(entry) && entry->goal->canUse()) {
            // Set at once, so entries examined later in this pass already see the goal as running.
            entry->running = true;
            startedThisTick.push_back(entry);
            runningGoals.push_back(entry);
        }
    }
    for (InternalGoal* entry : startedThisTick) entry->goal->start();
    for (InternalGoal* entry : runningGoals) entry->goal->tick();
}

bool GoalSelector::canUseInSystem(InternalGoal* entry) {
    for (InternalGoal* other : goals) {
        if (other == entry || !other->running) continue;
        // With a priority 3 goal running, a priority 1 goal sharing its flag may start; the other
        // then fails the flag test when next examined and stops. Between equal priorities the
        // running goal stays.
        if (entry->priority < other->priority) {
            // A more urgent goal displaces any interruptible one.
            if (!other->goal->canInterrupt()) return false;
        } else if (!canCoExist(entry, other)) {
            return false;
        }
    }
    return true;
}

bool GoalSelector::canCoExist(InternalGoal* a, InternalGoal* b) {
    // Flags 3 and 4 share no bit and may run together; 3 and 2 may not.
    return (a->goal->getRequiredControlFlags() & b->goal->getRequiredControlFlags()) == 0;
}
