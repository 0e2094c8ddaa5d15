#pragma once

// Where a context draws: viewport, scissor and the projection and
// model-view matrices, read from one context and set on another that draws
// into the same window.
class GLViewState {
public:
    // Reads the current context's.
    void capture();
    // Sets them on the current context; the model-view matrix is current
    // after.
    void apply() const;
    bool operator==(const GLViewState& other) const;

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
};
