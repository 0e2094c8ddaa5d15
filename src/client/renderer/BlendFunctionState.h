#pragma once

// Sets the blend function for its scope and puts back the function that was
// in force before when it ends.
class BlendFunctionState {
public:
    BlendFunctionState(unsigned source, unsigned destination);
    BlendFunctionState(const BlendFunctionState&) = delete;
    BlendFunctionState& operator=(const BlendFunctionState&) = delete;
    ~BlendFunctionState();

private:
    int previousSource = 0;
    int previousDestination = 0;
};
