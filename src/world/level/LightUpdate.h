#pragma once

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
    bool expandToContain(int x0, int y0, int z0, int x1, int y1, int z1);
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
    // Sweeps one column of a plain chunk whose neighbours are all readable
    // directly; false when the column needs the general path.
    bool updateColumnFast(Level* level, LevelChunk* chunk, bool sky, int x, int z);
};
