#pragma once

// Enables one GL capability for its scope and restores what was in force
// before when it ends, so nested guards of one capability leave the outer
// scope's state alone. Capability 0 does nothing at either end.
class EnableState {
public:
    explicit EnableState(unsigned capability);
    EnableState(const EnableState&) = delete;
    EnableState& operator=(const EnableState&) = delete;
    ~EnableState();

private:
    unsigned capability;
    bool wasEnabled = false;
};
