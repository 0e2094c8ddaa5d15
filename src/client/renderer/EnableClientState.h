#pragma once

// Enables one client-side vertex array for its scope and restores what was in
// force before when it ends. Default-constructed it holds nothing; moving it
// hands the duty of restoring to the receiver, so the array is restored once.
class EnableClientState {
public:
    EnableClientState() = default;
    explicit EnableClientState(unsigned array);
    EnableClientState(const EnableClientState&) = delete;
    EnableClientState& operator=(const EnableClientState&) = delete;
    EnableClientState(EnableClientState&& other) noexcept;
    EnableClientState& operator=(EnableClientState&& other) noexcept;
    ~EnableClientState();

private:
    void restore();

    unsigned array = 0;
    bool wasEnabled = false;
};
