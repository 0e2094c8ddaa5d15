#include "client/input/IncludeExcludeArea.h"

IncludeExcludeArea::~IncludeExcludeArea() { clear(); }

bool IncludeExcludeArea::isInside(float x, float y) {
    bool inside = false;
    for (IArea* area : included) inside = inside || area->isInside(x, y);
    if (!inside) return false;
    for (IArea* area : excluded) {
        if (area->isInside(x, y)) return false;
    }
    return true;
}

void IncludeExcludeArea::clear() {
    if (isOwned) {
        for (IArea* area : included) {
            if (area->isOwned) delete area;
        }
        for (IArea* area : excluded) {
            if (area->isOwned) delete area;
        }
    }
    included.clear();
    excluded.clear();
}
