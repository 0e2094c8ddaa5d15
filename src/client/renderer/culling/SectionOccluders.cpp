#include "client/renderer/culling/SectionOccluders.h"

#include <algorithm>

void SectionOccluders::build(const uint8_t* opaque) {
    Box found[MAX_BOXES];
    int count = 0;
    // Per column the highest run of opaque cells, [bottom, top); what is
    // left of it once boxes took its upper part is [bottom, top) too.
    uint8_t bottom[SIDE][SIDE], top[SIDE][SIDE];
    for (int x = 0; x < SIDE; ++x) {
        for (int z = 0; z < SIDE; ++z) {
            const uint8_t* column = opaque + (x * SIDE + z) * SIDE;
            int t = SIDE;
            while (t > 0 && column[t - 1] == 0) --t;
            int b = t;
            while (b > 0 && column[b - 1] != 0) --b;
            bottom[x][z] = static_cast<uint8_t>(b);
            top[x][z] = static_cast<uint8_t>(t);
        }
    }
    while (count < MAX_BOXES) {
        // The highest column left, first in x then z.
        int sx = -1, sz = -1, t0 = 0;
        for (int x = 0; x < SIDE; ++x)
            for (int z = 0; z < SIDE; ++z)
                if (top[x][z] > bottom[x][z] && top[x][z] > t0) sx = x, sz = z, t0 = top[x][z];
        if (sx < 0) break;
        // Columns as high join while they are opaque right under the top;
        // the box goes down to the highest bottom among them.
        auto joins = [&](int x, int z) { return top[x][z] == t0 && bottom[x][z] < t0; };
        int x1 = sx + 1;
        while (x1 < SIDE && joins(x1, sz)) ++x1;
        int z1 = sz + 1;
        for (; z1 < SIDE; ++z1) {
            bool row = true;
            for (int x = sx; x < x1 && row; ++x) row = joins(x, z1);
            if (!row) break;
        }
        int y0 = 0;
        for (int x = sx; x < x1; ++x)
            for (int z = sz; z < z1; ++z) y0 = std::max<int>(y0, bottom[x][z]);
        found[count++] = {static_cast<uint8_t>(sx), static_cast<uint8_t>(y0), static_cast<uint8_t>(sz),
                           static_cast<uint8_t>(x1), static_cast<uint8_t>(t0), static_cast<uint8_t>(z1)};
        for (int x = sx; x < x1; ++x)
            for (int z = sz; z < z1; ++z) top[x][z] = static_cast<uint8_t>(y0);
    }
    // Taken into the storage of the last build where it is large enough.
    boxes.assign(found, found + count);
}
