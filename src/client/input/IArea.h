#pragma once

// A screen region in window pixels. A container that owns its areas
// deletes those whose owned flag is set.
class IArea {
public:
    explicit IArea(signed char owned = 0) : isOwned(owned) {}
    virtual ~IArea() = default;

    virtual bool isInside(float x, float y) = 0;

    signed char isOwned;
};
