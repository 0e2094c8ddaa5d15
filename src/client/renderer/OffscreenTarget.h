#pragma once

// A framebuffer of a colour and a depth texture, for a context to draw a
// picture that another context sharing its objects reads. The framebuffer
// itself belongs to the context that binds it first; the textures are shared.
// Depths are kept as the rasteriser's own floats, so that a picture laid into
// a window by its depths turns them into the window's depth format just as
// drawing there would have.
class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget() = default; // the GL objects go with destroy()
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Binds it for drawing, made or remade at this size; false, with nothing
    // bound, when the GL cannot make it complete.
    bool bind(int width, int height);
    // Binds the window's framebuffer again.
    static void unbind();
    // A bind at this size would make (or remake) it, or try again.
    bool needsMaking(int w, int h) const { return w != width || h != height || (framebuffer == 0 && !failed); }
    // Deletes the GL objects, in the context that bound it.
    void destroy();

    unsigned getColourTexture() const { return colour; }
    unsigned getDepthTexture() const { return depth; }
    int getHeight() const { return height; }

private:
    bool make(int width, int height);

    unsigned framebuffer = 0;
    unsigned colour = 0;
    unsigned depth = 0;
    int width = 0, height = 0;
    bool failed = false; // the GL refused this size
};
