#pragma once

// Disables one GL capability for its scope and restores what was in force
// before when it ends. Capability 0 does nothing at either end.
class DisableState {
public:
    explicit DisableState(unsigned capability);
    DisableState(const DisableState&) = delete;
    DisableState& operator=(const DisableState&) = delete;
    ~DisableState();

private:
    unsigned capability;
    bool wasEnabled = false;
};
