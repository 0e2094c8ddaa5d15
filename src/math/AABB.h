#pragma once
// Stand-in until the foundation lands.
class AABB {
public:
    AABB() : minX(0), minY(0), minZ(0), maxX(0), maxY(0), maxZ(0) {}
    AABB(float a, float b, float c, float d, float e, float f) : minX(a), minY(b), minZ(c), maxX(d), maxY(e), maxZ(f) {}
    AABB& move(float xa, float ya, float za) {
        minX += xa; minY += ya; minZ += za; maxX += xa; maxY += ya; maxZ += za;
        return *this;
    }
    float minX, minY, minZ, maxX, maxY, maxZ;
};
