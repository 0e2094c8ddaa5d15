/*
 * Tests a point against two member lists, where exclusion wins and an empty included list means no
 * point is inside. Destruction goes through clear.
 */
#include "client/input/IncludeExcludeArea.h"

IncludeExcludeArea::~IncludeExcludeArea() { clear(); }

bool IncludeExcludeArea::isInside(float x, float y) {
    bool inside = false;
    for (const Member& member : included) inside = inside || member.area->isInside(x, y);
    if (!inside) return false;
    for (const Member& member : excluded) {
        if (member.area->isInside(x, y)) return false;
    }
    return true;
}

void IncludeExcludeArea::clear() {
    // Deletion needs both this area's flag and the member's recorded one, so an owned member must
    // be added only once across both lists.
    if (isOwned) {
        for (const Member& member : included) {
            if (member.owned) delete member.area;
        }
        for (const Member& member : excluded) {
            if (member.owned) delete member.area;
        }
    }
    included.clear();
    excluded.clear();
}
