#pragma once

// One behaviour a goal-driven mob may take up. The goal selector starts,
// ticks and stops goals; control flags (1 move, 2 look, 4 jump) name the
// parts of the mob a goal needs, and goals sharing a flag cannot run at once.
class Goal {
public:
    static constexpr int FLAG_MOVE = 1;
    static constexpr int FLAG_LOOK = 2;
    static constexpr int FLAG_JUMP = 4;

    virtual ~Goal() = default;

    // May the goal start now.
    virtual bool canUse() = 0;
    // May the running goal go on; by default, while it could start.
    virtual bool canContinueToUse() { return canUse(); }
    // May a more urgent goal displace this one.
    virtual bool canInterrupt() { return true; }
    virtual void start() {}
    virtual void stop() {}
    virtual void tick() {}
    virtual void setRequiredControlFlags(int flags) { requiredControlFlags = flags; }
    virtual int getRequiredControlFlags() { return requiredControlFlags; }

protected:
    int requiredControlFlags = 0;
};
