/*
 * Numbers ticks from one shared counter, which settles the order among equal due times.
 */
#include "world/level/TickNextTickData.h"

int TickNextTickData::C = 0;

TickNextTickData::TickNextTickData(int tx, int ty, int tz, int id)
    : c(++C), x(tx), y(ty), z(tz), tileId(id) {}
