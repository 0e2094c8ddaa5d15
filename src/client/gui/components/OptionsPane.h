#pragma once

#include <memory>
#include <string>

#include "client/gui/components/PackedScrollContainer.h"

class OptionsGroup;

// The scrolling content of one category of the options screen: its groups
// stacked top to bottom.
class OptionsPane : public PackedScrollContainer {
public:
    OptionsPane() : PackedScrollContainer(true, 0, 0) {}

    // A new group with that caption key, appended and returned.
    OptionsGroup& createOptionsGroup(const std::string& captionKey);
};
