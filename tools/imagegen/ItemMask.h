#pragma once

#include <string>
#include <vector>

#include "Sprite.h"

// The hand-drawn item silhouettes, with their colours, keyed by atlas entry
// name. Rims are added afterwards, so masks leave a one-pixel margin.
struct ItemMask {
    std::string name;
    std::vector<std::string> rows;
    Sprite::Palette palette;

    static const std::vector<ItemMask>& all();
    static const ItemMask* find(const std::string& name);
};
