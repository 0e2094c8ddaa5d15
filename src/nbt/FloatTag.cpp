#include "nbt/FloatTag.h"

#include <bit>
#include <cstdint>
#include <sstream>

#include "util/IDataInput.h"
#include "util/IDataOutput.h"

void FloatTag::write(IDataOutput* out) { out->writeFloat(value); }

bool FloatTag::loadPayload(IDataInput* in, int) {
    if (!in->hasBytesLeft(4)) return false;
    value = in->readFloat();
    return true;
}

std::string FloatTag::toString() const {
    std::ostringstream text;
    text << static_cast<double>(value);
    return text.str();
}

std::unique_ptr<Tag> FloatTag::copy() const { return std::make_unique<FloatTag>(name, value); }

// Bit patterns, not values: a NaN equals its own copy, and the two zeros
// (which are written as different bytes) differ.
bool FloatTag::equals(const Tag& other) const {
    return Tag::equals(other) &&
           std::bit_cast<uint32_t>(value) == std::bit_cast<uint32_t>(static_cast<const FloatTag&>(other).value);
}
