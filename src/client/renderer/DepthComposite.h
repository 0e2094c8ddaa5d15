#pragma once

// Lays a picture drawn elsewhere, with its depths, into the bound
// framebuffer through its depth test, pixel for pixel: where the picture
// holds something at least as near as what is there, its colour and depth
// replace it, as if it had been drawn there. Pixels at the far depth (nothing
// drawn) are left alone. Two small assembly programs do it (vertex and
// fragment), which a software GL turns into its own code without the
// shading-language compiler and the tables that compiler keeps for the rest
// of the process. The GL state is as it was after.
class DepthComposite {
public:
    DepthComposite() = default;
    ~DepthComposite() = default; // the program goes with destroy()
    DepthComposite(const DepthComposite&) = delete;
    DepthComposite& operator=(const DepthComposite&) = delete;

    // Loads the programs on first use; false when the GL cannot.
    bool ready();
    // Draws over the whole viewport, which must be the picture's own.
    void draw(unsigned colourTexture, unsigned depthTexture);
    // Draws over the rectangle of window pixels (x, y, w, h) only: the
    // picture holds nothing elsewhere.
    void draw(unsigned colourTexture, unsigned depthTexture, int x, int y, int w, int h);
    void destroy();

private:
    unsigned vertexProgram = 0, fragmentProgram = 0;
    bool failed = false;
};
