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

    void include(IArea* area) { included.push_back({area, area->isOwned != 0}); }
    void exclude(IArea* area) { excluded.push_back({area, area->isOwned != 0}); }

private:
    // Ownership is read when a member is added: a member owned elsewhere
    // may be gone by the time this area is cleared.
    struct Member {
        IArea* area;
        bool owned;
    };
    std::vector<Member> included;
    std::vector<Member> excluded;
};
