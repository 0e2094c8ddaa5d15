#pragma once

#include <vector>

#include "client/input/IArea.h"

// Inside when an included area holds the point and no excluded area does.
class IncludeExcludeArea : public IArea {
public:
    explicit IncludeExcludeArea(signed char owned = 0) : IArea(owned) {}
    ~IncludeExcludeArea() override;
    IncludeExcludeArea(const IncludeExcludeArea&) = delete;
    IncludeExcludeArea& operator=(const IncludeExcludeArea&) = delete;

    bool isInside(float x, float y) override;
    // When this area owns its members, deletes the owned ones; then
    // forgets them all.
    virtual void clear();

    void include(IArea* area) { included.push_back(area); }
    void exclude(IArea* area) { excluded.push_back(area); }

private:
    std::vector<IArea*> included;
    std::vector<IArea*> excluded;
};
