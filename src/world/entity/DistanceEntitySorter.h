#pragma once

class Entity;

// Orders entities nearest first to a point, by squared distance.
class DistanceEntitySorter {
public:
    DistanceEntitySorter(float x, float y, float z) : x(x), y(y), z(z) {}

    bool operator()(const Entity* a, const Entity* b) const;

    float x, y, z;

private:
    float distanceToSqr(const Entity* e) const;
};
