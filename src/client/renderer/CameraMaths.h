#pragma once

#include "math/Vec3.h"
#include "util/Color4.h"

// The numbers of the game camera that need no GL: render distance, the
// planes and fog range it gives, the field of view, the hurt and death tilt,
// the smoothing of mouse turns and of the fog brightness.
class CameraMaths {
public:
    // What setupFog gives the GL.
    struct Fog {
        bool exponential = false; // GL_EXP, else GL_LINEAR
        float density = 0.0f;     // of exponential fog
        float start = 0.0f, end = 0.0f; // of linear fog
        bool liquid = false;      // the camera is in water or lava
    };

    // Blocks for the render-distance option 0..3 (192, 128, 64, 32); the
    // PowerVR flag draws the nearer three settings at 0.8 of that.
    static float renderDistance(int option, bool powerVR);
    // Where the eye sits in the coordinates a column-major model-view
    // matrix maps from (the point it takes to the origin); the origin when
    // the matrix cannot be inverted.
    static Vec3 eyeOfModelview(const float m[16]);
    // Far plane of the world projection.
    static float farPlane(float renderDistance) { return renderDistance * 1.2f; }

    // 70 degrees, times the modifier when asked, 60 under water; a dead
    // camera (health <= 0) narrows it as it falls over.
    static float fov(float modifier, bool applyModifier, bool inWater, int health, int deathTime,
                     float partialTick);
    // Degrees about z while the camera mob's health is below 1.
    static float deathTilt(int deathTime, float partialTick);
    // Degrees about z of the hurt shake (before the turns by hurtDir).
    static float hurtTilt(int hurtTime, int hurtDuration, float partialTick);

    // Fog for a mode (0 the sky, 1 the world, negative from the eye on).
    static Fog fog(int mode, float renderDistance, bool inWater, bool inLava);

    // Weight of the sky colour in the fog colour for a render-distance
    // option: 1 - (1 / (4 - option))^0.25.
    static float skyWeight(int option);
    // Fog colour from sky and fog colour, then darkened by brightness.
    static Color4 fogColour(const Color4& sky, const Color4& fog, int option, float brightness);
    // Clear colour: the sunrise tint mixed over the fog colour.
    static Color4 clearColour(const Color4& fogColour, const Color4& sunrise, float sunIntensity);

    // Mouse sensitivity as the turn scale per pixel of movement.
    static float turnScale(float sensitivity);
    // The turn applied per tick from what the mouse moved since the last
    // tick, over index + 1 ticks of this frame.
    static float turnPerTick(float accumulated, int index);
    // One tick of the fog brightness easing towards the light at the camera.
    static float easeFogBrightness(float current, float lightAtCamera, int renderOption);
};
