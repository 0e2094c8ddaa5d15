#pragma once

// A position and rotation update for an entity, as a peer sends it; either
// half may be missing.
struct EntityPos {
    EntityPos() = default;
    EntityPos(float x, float y, float z, float yaw, float pitch)
        : x(x), y(y), z(z), yaw(yaw), pitch(pitch), hasRotation(true), hasPosition(true) {}
    EntityPos(float x, float y, float z) : x(x), y(y), z(z), hasPosition(true) {}
    EntityPos(float yaw, float pitch) : yaw(yaw), pitch(pitch), hasRotation(true) {}

    float x = 0, y = 0, z = 0;
    float yaw = 0, pitch = 0;
    bool hasRotation = false;
    bool hasPosition = false;
};
