#pragma once

#include <vector>

#include "client/input/ITouchScreenModel.h"

class IArea;

// Numbered touch areas, hit-tested in the order they were added.
class TouchAreaModel : public ITouchScreenModel {
public:
    struct Area {
        explicit Area(IArea* area, int id = 0);
        IArea* area;
        int id;
        // Read when the area is added: an area owned elsewhere may be gone
        // by the time the model is cleared.
        bool owned;
    };

    TouchAreaModel() = default;
    ~TouchAreaModel() override;
    TouchAreaModel(const TouchAreaModel&) = delete;
    TouchAreaModel& operator=(const TouchAreaModel&) = delete;

    void addArea(int id, IArea* area);
    // The id of the first area holding the point, else pointerId.
    int getPointerId(int x, int y, int pointerId) override;
    int getPointerId(const MouseAction& action) override;
    // Deletes the owned areas and forgets every entry.
    void clear();

    int size() const { return static_cast<int>(areas.size()); }

private:
    std::vector<Area> areas;
};
