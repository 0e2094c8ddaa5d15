#pragma once

#include <cstdint>

class Level;
class LevelChunk;
class LightLayer;

// One queued box of light to recompute, corners inclusive. Boxes are merged
// while queued (expandToContain) and settled one by one (update).
class LightUpdate {
public:
    // The largest box, in tiles, that is settled; larger ones are skipped.
    static constexpr int MAX_TILES = 32768;

    LightUpdate(const LightLayer& layer, int x0, int y0, int z0, int x1, int y1, int z1)
        : layer(&layer), x0(x0), y0(y0), z0(z0), x1(x1), y1(y1), z1(z1) {}
    LightUpdate(const LightUpdate& other) = default;
    explicit LightUpdate(const LightUpdate* other) : LightUpdate(*other) {}
    LightUpdate& operator=(const LightUpdate& other) = default;
    LightUpdate& operator=(const LightUpdate* other) { return *this = *other; }

    // Grows this box to the union with the given one when that adds at most
    // two to its extent product and no face lies more than one tile out.
    // Every new box is tried against the oldest queued ones, so the two
    // quick answers are inline.
    bool expandToContain(int bx0, int by0, int bz0, int bx1, int by1, int bz1) {
        if (bx0 >= x0 && by0 >= y0 && bz0 >= z0 && bx1 <= x1 && by1 <= y1 && bz1 <= z1) return true;
        if (bx0 < x0 - 1 || by0 < y0 - 1 || bz0 < z0 - 1 || bx1 > x1 + 1 || by1 > y1 + 1 ||
            bz1 > z1 + 1) {
            return false;
        }
        return growToContain(bx0, by0, bz0, bx1, by1, bz1);
    }
    // Recomputes every tile of the box from its neighbours and queues the
    // neighbours whose light no longer fits.
    void update(Level* level);
    long long tileCount() const;

    const LightLayer* layer;
    int x0, y0, z0, x1, y1, z1;

    // For tests: columns marked settled are swept anyway and counted, and
    // those whose sweep would change a height counted apart (a mark some
    // write failed to clear).
    static inline bool checkSettledColumns = false;
    static inline long long settledColumnsChecked = 0;
    static inline long long settledColumnsThatChanged = 0;
    // Columns swept through the level's general reads rather than straight
    // from the chunks' arrays.
    static inline long long columnsSweptGenerally = 0;

private:
    // For a box of one tile: whether the sweep would leave it as it is,
    // worked out without the sweep's set-up where its column lies inside
    // a plain chunk. False when it may change, or when the sweep must tell.
    bool keepsTile(Level* level, bool sky, uint64_t writes) const;
    // The union, when it adds at most two to the extent product.
    bool growToContain(int bx0, int by0, int bz0, int bx1, int by1, int bz1);
    // Sweeps one column of a plain chunk whose neighbours are all readable
    // directly; false when the column needs the general path.
    bool updateColumnFast(Level* level, LevelChunk* chunk, bool sky, int x, int z);
};
