#pragma once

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

    const float* getModelview() const { return modelview; }
    // x, y, width, height.
    const int* getViewport() const { return viewport; }
    bool hasScissor() const { return scissor; }
    const int* getScissorBox() const { return scissorBox; }

private:
    int viewport[4] = {0, 0, 0, 0};
    int scissorBox[4] = {0, 0, 0, 0};
    bool scissor = false;
    float projection[16] = {};
    float modelview[16] = {};
    float textureMatrix[16] = {};
    int fogMode = 0;
    float fogDensity = 1.0f, fogStart = 0.0f, fogEnd = 1.0f;
    float fogColour[4] = {};
    int fogHint = 0, perspectiveHint = 0;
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
