/*
 * Makes the list on the first value, then appends an unnamed FloatTag for each call.
 */
#include "nbt/ListTagFloatAdder.h"

#include "nbt/FloatTag.h"

ListTagFloatAdder::ListTagFloatAdder(float value) { (*this)(value); }

ListTagFloatAdder& ListTagFloatAdder::operator()(float value) {
    if (!result) result = std::make_unique<ListTag>();
    result->add(std::make_unique<FloatTag>(Tag::NullString, value));
    return *this;
}
