#pragma once

#include <memory>

#include "nbt/ListTag.h"

// Builds an unnamed list of floats in one chained expression, as entity
// saving does for positions, motions and rotations:
//   tag.put("Pos", std::move(ListTagFloatAdder(x)(y)(z).result));
class ListTagFloatAdder {
public:
    ListTagFloatAdder() = default;
    explicit ListTagFloatAdder(float value);

    ListTagFloatAdder& operator()(float value);

    // Null until the first value.
    std::unique_ptr<ListTag> result;
};
