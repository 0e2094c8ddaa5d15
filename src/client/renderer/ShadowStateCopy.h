#pragma once

#include "client/renderer/GLFogState.h"
#include "client/renderer/GLViewState.h"

// The fixed-function state the shadow volumes and their overlay are drawn
// with but do not set themselves, read from the frame's context and set on
// another that shares its objects and window: viewport and scissor, the
// camera's matrices, depth test and range, front face, polygon offset, the
// alpha test and current colour, fog, blending's factors. The rest the
// shadow pass sets itself.
class ShadowStateCopy {
public:
    // Reads the current context's state.
    void capture();
    // Sets it on the current context; the model-view matrix is current after.
    void apply() const;
    // The shadows may be drawn elsewhere with this state: lighting is off
    // (the overlay's colours are its own).
    bool portable() const { return !lighting; }
    bool operator==(const ShadowStateCopy& other) const;

private:
    GLViewState view;
    bool depthTest = false;
    int depthFunc = 0;
    float depthRange[2] = {0.0f, 1.0f};
    int frontFace = 0;
    float offsetFactor = 0.0f, offsetUnits = 0.0f;
    bool alphaTest = false;
    int alphaFunc = 0;
    float alphaRef = 0.0f;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool fogOn = false;
    GLFogState fog;
    int blendSource = 0, blendDestination = 0;
    bool lighting = false;
};
