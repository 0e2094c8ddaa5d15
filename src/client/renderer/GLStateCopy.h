#pragma once

#include "client/renderer/GLFogState.h"
#include "client/renderer/GLViewState.h"

// The fixed-function state the chunk layers are drawn with, read from one
// context and set on another that shares its objects: viewport and scissor,
// the three matrices, fog, the bound texture, depth (its range too), face culling and the
// alpha test, the current colour and the hints. Blending, lighting, the
// stencil test and polygon offset are set off.
class GLStateCopy {
public:
    // Reads the current context's state.
    void capture();
    // Sets it on the current context; the model-view matrix is current after.
    void apply() const;

    const float* getModelview() const { return view.getModelview(); }
    // x, y, width, height.
    const int* getViewport() const { return view.getViewport(); }
    bool hasScissor() const { return view.hasScissor(); }
    const int* getScissorBox() const { return view.getScissorBox(); }

private:
    GLViewState view;
    float textureMatrix[16] = {};
    GLFogState fog;
    int perspectiveHint = 0;
    int texture = 0;
    int textureEnvMode = 0;
    bool texturing = false;
    bool depthTest = false;
    int depthFunc = 0;
    float depthRange[2] = {0.0f, 1.0f};
    bool depthWrite = true;
    bool cullFace = false;
    int cullMode = 0, frontFace = 0;
    int alphaFunc = 0;
    float alphaRef = 0.0f;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};
