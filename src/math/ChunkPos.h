#pragma once
// Stand-in until the foundation lands.
class ChunkPos {
public:
    ChunkPos() : x(0), z(0) {}
    ChunkPos(int a, int b) : x(a), z(b) {}
    bool operator==(const ChunkPos& o) const { return x == o.x && z == o.z; }
    bool operator<(const ChunkPos& o) const { return x != o.x ? x < o.x : z < o.z; }
    int x, z;
};
