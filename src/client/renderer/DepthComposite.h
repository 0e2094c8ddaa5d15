#pragma once

// Lays a picture drawn elsewhere, with its depths, into the bound
// framebuffer through its depth test, pixel for pixel: where the picture
// holds something at least as near as what is there, its colour and depth
// replace it, as if it had been drawn there. Pixels at the far depth (nothing
// drawn) are left alone. Needs GLSL 1.30; the GL state is as it was after.
class DepthComposite {
public:
    DepthComposite() = default;
    ~DepthComposite() = default; // the program goes with destroy()
    DepthComposite(const DepthComposite&) = delete;
    DepthComposite& operator=(const DepthComposite&) = delete;

    // Compiles the program on first use; false when the GL cannot.
    bool ready();
    // Draws over the whole viewport, which must be the picture's own.
    void draw(unsigned colourTexture, unsigned depthTexture);
    // Draws over the rectangle of window pixels (x, y, w, h) only: the
    // picture holds nothing elsewhere.
    void draw(unsigned colourTexture, unsigned depthTexture, int x, int y, int w, int h);
    void destroy();

private:
    unsigned program = 0;
    int colourSampler = -1, depthSampler = -1;
    bool failed = false;
};
