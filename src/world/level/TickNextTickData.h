#pragma once

// One scheduled tile tick. Records are ordered by due time and then by the
// order in which they were scheduled, so no two ever compare equal.
class TickNextTickData {
public:
    TickNextTickData(int x, int y, int z, int tileId);

    void setDelay(int due) { delay = due; }
    bool operator<(const TickNextTickData& o) const {
        return delay != o.delay ? delay < o.delay : c < o.c;
    }
    bool operator==(const TickNextTickData& o) const {
        return x == o.x && y == o.y && z == o.z && tileId == o.tileId;
    }

    static int C;

    int c;
    int x, y, z;
    int tileId;
    int delay = 0;
};
