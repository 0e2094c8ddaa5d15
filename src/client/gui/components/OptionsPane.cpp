/*
 * Appends new option groups to the scrolling stack.
 */
#include "client/gui/components/OptionsPane.h"

#include "client/gui/components/OptionsGroup.h"

OptionsGroup& OptionsPane::createOptionsGroup(const std::string& captionKey) {
    auto group = std::make_shared<OptionsGroup>(captionKey);
    // Taken before the move empties the pointer; the child list then owns the group.
    OptionsGroup& added = *group;
    addChild(std::move(group));
    return added;
}
