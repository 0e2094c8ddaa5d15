#pragma once

#include <vector>

#include "math/Vec3.h"
#include "util/Color4.h"

// The sky's geometry and numbers that need no GL: where the sun and moon
// stand, the moon's phase on its sheet, the fixed star field, the placement
// of the cloud layer and the colour of shadows.
class SkyMaths {
public:
    struct UV {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };
    // Where the cloud layer is drawn for one frame.
    struct CloudPlacement {
        int cellX = 0, cellZ = 0;     // image texel under the camera (truncated)
        float fracX = 0, fracZ = 0;   // the camera's place within that texel
        float height = 0;             // cloud plane above the camera
        float fogEnd = 0;             // distance to the layer's edge
    };

    static constexpr int STAR_SEED = 10842;
    static constexpr int STAR_ATTEMPTS = 1500;
    static constexpr int DOME_VERTICES = 12;
    static constexpr int SHADOW_VOLUME_VERTICES = 28;

    // Degrees of the sun's (or the moon's) disc from the zenith side, for
    // the level's sun angle in radians.
    static float discAngle(float sunAngle, bool sun);
    // A disc above the horizon: within 105 degrees of the zenith side.
    static bool discVisible(float angle);
    // The phase's cell of the moon sheet (four columns, two rows).
    static UV moonPhaseUV(int phase);

    // The star quads, four corners each, facing the origin at distance 100.
    static std::vector<Vec3> starCorners();
    // The sky dome's fan: centre then the closed rim.
    static std::vector<Vec3> domeFan();

    // Cloud drift and height for the camera at (x, y, z).
    static CloudPlacement cloudPlacement(int tickCounter, float partialTick, float x, float y, float z,
                                         float cloudHeight);
    // The cloud mesh is kept while cell, mesh and colour (within 0.06 in
    // sum) hold.
    static bool cloudMeshStale(bool sameCell, bool meshValid, const Color4& colour, const Color4& remembered);
    // The depth range for the clouds is set to 0..1 only when the plane is
    // more than one block above the camera.
    static bool cloudsTouchDepthRange(float height) { return height > 1.0f; }

    // The shadow overlay's colour from the camera's sky and the sunrise.
    static Color4 shadowColour(const Color4& sky, const Color4& sunrise);
    static bool shadowOverlayStale(bool hasMesh, const Color4& colour, const Color4& remembered);

    // The truncated cone under a shadow caster: vertices and triangles.
    static std::vector<Vec3> shadowVolumeVertices();
    static std::vector<unsigned> shadowVolumeTriangles();
    // The box open at its top the overlay is: eight corners (the upper four
    // first) and the triangles of its four walls.
    static std::vector<Vec3> shadowOverlayVertices();
    static std::vector<unsigned> shadowOverlayWallTriangles();
};
