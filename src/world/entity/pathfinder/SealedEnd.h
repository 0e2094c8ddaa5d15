#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

// The last end a path search found sealed off, kept by the node pool so
// that the next searches towards it (a crowd chasing the same target in one
// tick) need not work it out again: the search's footprint and flags, the
// cells that can reach the end, the distance no other node comes nearer
// than, and every tile id and data the finding read. It holds while each of
// those tiles is unchanged.
class SealedEnd {
public:
    struct Key {
        int x, y, z;                 // the end
        int width, height, depth;    // the mover's footprint
        bool canPassDoors, canOpenDoors, avoidWater;
        bool operator==(const Key&) const = default;
    };
    struct Read {
        int x, y, z;
        int id; // the tile id, its data in the bits above the low 8
    };

    // Starts recording a new finding for the key; forgets the old one.
    void begin(const Key& k) {
        key = k;
        valid = false;
        reads.clear();
    }
    void record(int x, int y, int z, int id) { reads.push_back({x, y, z, id}); }
    // Keeps the finding: the sealed cells and the nearest distance.
    void keep(const std::vector<std::array<int, 3>>& cells, float nearest) {
        // A tile read twice holds the same id both times: once is enough.
        std::sort(reads.begin(), reads.end(), [](const Read& a, const Read& b) {
            return a.x != b.x ? a.x < b.x : a.z != b.z ? a.z < b.z : a.y < b.y;
        });
        reads.erase(std::unique(reads.begin(), reads.end(),
                                [](const Read& a, const Read& b) {
                                    return a.x == b.x && a.y == b.y && a.z == b.z;
                                }),
                    reads.end());
        sealed = cells;
        nearEnough = nearest;
        valid = true;
        seenLevel = nullptr;
        minX = minZ = INT32_MAX;
        maxX = maxZ = INT32_MIN;
        for (const Read& r : reads) {
            minX = std::min(minX, r.x);
            maxX = std::max(maxX, r.x);
            minZ = std::min(minZ, r.z);
            maxZ = std::max(maxZ, r.z);
        }
    }
    void forget() { valid = false; }
    bool holdsFor(const Key& k) const { return valid && key == k; }

    // Every read was last found as recorded in the level when it had seen
    // that many tile writes; while the count stays, they need no new look.
    void seenUnchanged(const void* level, uint64_t tileWrites) {
        seenLevel = level;
        seenWrites = tileWrites;
    }
    bool unchangedSince(const void* level, uint64_t tileWrites) const {
        return level != nullptr && level == seenLevel && tileWrites == seenWrites;
    }

    std::vector<Read> reads;
    // The columns the reads lie in.
    int minX = 0, minZ = 0, maxX = -1, maxZ = -1;

    std::vector<std::array<int, 3>> sealed;
    float nearEnough = -1.0f;

private:
    Key key{};
    bool valid = false;
    const void* seenLevel = nullptr;
    uint64_t seenWrites = 0;
};
