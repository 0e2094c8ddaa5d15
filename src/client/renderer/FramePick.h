#pragma once

#include "math/HitResult.h"
#include "math/Vec3.h"

class Level;
class Mob;

// What the cross-hair points at, after the block pick: the nearest pickable
// entity within reach beats the block, and a steep look down with nothing
// hit picks the block under the feet, so a player can build out from it.
// GL-free; the game renderer makes the ray and keeps the result.
class FramePick {
public:
    struct Inputs {
        Level* level = nullptr;
        Mob* camera = nullptr;
        float partialTick = 0.0f;
        float range = 5.0f;          // the game mode's pick range
        bool creative = false;
        bool thirdPerson = false;
        float cameraDistance = 0.0f; // of the third-person camera this frame
    };
    struct Reach {
        float ray = 0.0f;
        float entity = 0.0f;
    };

    // Ray length and entity reach for a block hit at hitDistance (negative
    // when the block pick found nothing).
    static Reach reach(float hitDistance, const Inputs& in);
    // The face a downward fallback pick is given: the horizontal direction
    // of the look (2 -z, 3 +z, 4 -x, 5 +x).
    static int fallbackFace(const Vec3& direction);

    // The final hit from the block pick's result. start is where a third-
    // person ray begins; aimed tells whether the pick came from a look.
    static HitResult resolve(const Inputs& in, const HitResult& blockHit, const Vec3& start,
                             const Vec3& direction, bool aimed);
};
