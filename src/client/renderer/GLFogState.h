#pragma once

// The fog's mode, density, range, colour and hint (not whether it is on),
// read from one context and set on another.
class GLFogState {
public:
    void capture();
    void apply() const;
    bool operator==(const GLFogState& other) const;

private:
    int mode = 0;
    float density = 1.0f, start = 0.0f, end = 1.0f;
    float colour[4] = {};
    int hint = 0;
};
