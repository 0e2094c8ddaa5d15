#pragma once

// A GL capability read or set by a flag, for the state copies.
class GLCapability {
public:
    static bool isOn(unsigned capability);
    static void set(unsigned capability, bool on);
};
