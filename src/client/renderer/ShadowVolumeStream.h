#pragma once

#include <vector>

#include "math/Vec3.h"

// The shadow volumes of a frame's casters as one list of triangles, so the
// GL gets one draw for all of them. Each volume first marks where its faces
// turned away from the eye pass the depth test, then clears where its faces
// turned towards it pass: a caster's turned-away triangles come first, then
// its turned-towards ones, each group in the volume's own order and the
// casters in the order given, which is the order of drawing the volume twice
// per caster with the front and then the back faces culled. Which face does
// what is left to the GL (two-sided stencil); the eye only decides the
// order. Each caster's placed corners are kept once and its triangles name
// them, so the GL moves every corner once rather than once per triangle.
// GL-free.
class ShadowVolumeStream {
public:
    ShadowVolumeStream();

    void clear() {
        points.clear();
        indices.clear();
    }
    // One caster's volume, scaled by radius and moved to position; eye in the
    // same space. A triangle faces the eye when it winds counter-clockwise
    // seen from it.
    void add(const Vec3& position, float radius, const Vec3& eye);

    // The box a caster's volume lies in, scaled by radius and moved to
    // position: x0, y0, z0, x1, y1, z1.
    void boxOf(const Vec3& position, float radius, float box[6]) const;

    // The placed corners, three floats each.
    const std::vector<float>& getPoints() const { return points; }
    // The triangles in drawing order, three corners each.
    const std::vector<unsigned>& getIndices() const { return indices; }
    // Corners of triangles drawn.
    int vertexCount() const { return static_cast<int>(indices.size()); }
    // Corners of one caster's triangles.
    int cornersPerCaster() const { return static_cast<int>(triangles.size()); }

private:
    std::vector<Vec3> volume;
    Vec3 low{0, 0, 0}, high{0, 0, 0}; // the volume's own bounds
    std::vector<unsigned> triangles;
    std::vector<char> facing; // of the caster being added, one per triangle
    std::vector<float> points;
    std::vector<unsigned> indices;
};
