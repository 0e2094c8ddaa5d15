#pragma once

#include <cstddef>
#include <vector>

// What the GL's own depth buffer held after a frame's opaque terrain, pixel
// by pixel, against which boxes (sections, planes of faces) are tested in
// the frames after it at the very same view and meshes. A box is hidden when
// every pixel whose centre its projected outline may reach holds a depth
// nearer, by a margin, than any face inside it can have there: than the
// box's nearest corner, and for a flat box (a plane of faces) than its plane
// at that pixel. Every fragment of such a face then fails the depth test
// against that terrain alone, so leaving it out changes no pixel. A box
// crossing the near plane is always seen. Coordinates are those the clip matrix takes; depths are window
// depths, as the GL reads them. GL-free: the caller reads the depths.
class DepthPicture {
public:
    // Pixels per side of the blocks whose farthest depth is kept too: a box
    // whose bounds lie behind all of those it touches needs no outline.
    static constexpr int BLOCK = 8;

    struct Viewport {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Viewport& o) const {
            return x == o.x && y == o.y && width == o.width && height == o.height;
        }
    };

    // Takes the depths of the viewport (width × height, rows bottom up, as
    // glReadPixels gives them), drawn in the depth range [nearDepth,
    // farDepth] into a buffer of depthBits, and the clip matrix (projection
    // times model-view, GL's column-major order) the boxes are tested with.
    void take(const float* depths, const Viewport& viewport, double nearDepth, double farDepth, int depthBits,
              const float* clip);
    // Room for the depths of a viewport of width × height, which the caller
    // may read into and hand to take: the picture keeps no second copy.
    float* room(int width, int height) {
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        return pixels.data();
    }
    // The pixels the box may reach count as open: faces there that change
    // what they cover from frame to frame (animated cut-out textures) hide
    // nothing behind them.
    void open(float x0, float y0, float z0, float x1, float y1, float z1);
    // The terrain changed where the box may reach (a section rebuilt): its
    // pixels are opened as open does, and what was found with the picture
    // before holds no more (the serial moves on). The share of the
    // viewport's pixels opened so since the picture was taken, these too.
    double reopen(float x0, float y0, float z0, float x1, float y1, float z1);
    double reopenedShare() const {
        const double all = static_cast<double>(view.width) * static_cast<double>(view.height);
        return all > 0.0 ? reopened / all : 0.0;
    }
    bool isHidden(float x0, float y0, float z0, float x1, float y1, float z1) const;
    // The picture was taken in this viewport and depth range.
    bool matches(const Viewport& viewport, double nearDepth, double farDepth) const {
        return viewport == view && nearDepth == depthNear && farDepth == depthFar;
    }

    // Counts the pictures taken and reopened, from 1: what was found with
    // one picture holds while its serial is the same.
    unsigned serial() const { return taken; }

    // The depth held at pixel (x, y) of the viewport, y up.
    float depthAt(int x, int y) const { return pixels[static_cast<size_t>(y * view.width + x)]; }

private:
    // A box's corners in window pixels, the window depth of its nearest one
    // and the rows and columns of pixels whose centres its bounds may reach.
    struct Projected {
        double sx[8], sy[8], sd[8];
        double nearest;
        int i0, j0, i1, j1;
        bool acrossNear; // a corner is not in front of the near plane
    };
    // The depth a face inside the box may have at least, less the margin,
    // at pixel (i, j): the larger of floor and a·i + b·j + c.
    struct Bound {
        double a = 0.0, b = 0.0, c = 0.0;
        float floor = 0.0f;
    };
    // False when a corner is not in front of the near plane or no pixel
    // centre is in reach.
    bool project(float x0, float y0, float z0, float x1, float y1, float z1, Projected& out) const;
    // The rows and columns of pixels the box may reach: all of them for a
    // box across the near plane, none (i0 > i1) for one beside the viewport.
    Projected reach(float x0, float y0, float z0, float x1, float y1, float z1) const;
    // Every block the bounds touch lies nearer than bound.
    bool blocksNearer(const Projected& p, float bound) const;
    // The bound of a box: its nearest corner, and for a flat one that is
    // not seen edge on its plane too.
    Bound boundOf(const Projected& p, bool flatX, bool flatY, bool flatZ) const;
    // Every pixel whose centre the outline may reach lies nearer than bound.
    bool outlineNearer(const Projected& p, const Bound& bound) const;

    unsigned taken = 0;
    double reopened = 0.0; // pixels reopened since the picture was taken
    Viewport view;
    double depthNear = 0.0, depthFar = 1.0;
    double margin = 0.0;
    double m[16] = {};
    int bw = 0, bh = 0;
    std::vector<float> pixels;
    std::vector<float> blocks;
};
