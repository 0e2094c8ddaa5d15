#pragma once

class Mob;

// A one-step jump request: set by goals and the move control, handed to
// the mob's jump input by tick and then forgotten.
class JumpControl {
public:
    explicit JumpControl(Mob* mob) : mob(mob) {}
    virtual ~JumpControl() = default;

    void jump() { jumpWanted = true; }
    bool isJumpWanted() const { return jumpWanted; }
    virtual void tick();

private:
    Mob* mob; // not owned
    bool jumpWanted = false;
};
