/*
 * Maps a point to the id of a registered area and deletes the areas it owns when cleared or
 * destroyed.
 */
#include "client/input/TouchAreaModel.h"

#include "client/input/IArea.h"
#include "client/input/MouseAction.h"

TouchAreaModel::Area::Area(IArea* area, int id) : area(area), id(id), owned(area != nullptr && area->isOwned) {}

TouchAreaModel::~TouchAreaModel() { clear(); }

void TouchAreaModel::addArea(int id, IArea* area) { areas.emplace_back(area, id); }

int TouchAreaModel::getPointerId(int x, int y, int pointerId) {
    // Where areas overlap, the one added first wins, so the order of addArea calls matters.
    for (const Area& entry : areas) {
        if (entry.area->isInside(static_cast<float>(x), static_cast<float>(y))) return entry.id;
    }
    return pointerId;
}

int TouchAreaModel::getPointerId(const MouseAction& action) {
    return getPointerId(action.x, action.y, action.pointerId);
}

void TouchAreaModel::clear() {
    for (const Area& entry : areas) {
        if (entry.owned) delete entry.area;
    }
    // Dropping the entries keeps a second clear, such as the destructor's, from deleting an area
    // twice.
    areas.clear();
}
