#include "nbt/DoubleTag.h"

#include <bit>
#include <cstdint>
#include <sstream>

#include "util/IDataInput.h"
#include "util/IDataOutput.h"

void DoubleTag::write(IDataOutput* out) { out->writeDouble(value); }

bool DoubleTag::loadPayload(IDataInput* in, int) {
    if (!in->hasBytesLeft(8)) return false;
    value = in->readDouble();
    return true;
}

std::string DoubleTag::toString() const {
    std::ostringstream text;
    text << static_cast<double>(value);
    return text.str();
}

std::unique_ptr<Tag> DoubleTag::copy() const { return std::make_unique<DoubleTag>(name, value); }

// Bit patterns, not values: a NaN equals its own copy, and the two zeros
// (which are written as different bytes) differ.
bool DoubleTag::equals(const Tag& other) const {
    return Tag::equals(other) &&
           std::bit_cast<uint64_t>(value) == std::bit_cast<uint64_t>(static_cast<const DoubleTag&>(other).value);
}
