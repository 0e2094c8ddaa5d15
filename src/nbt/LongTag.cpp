/*
 * Reads and writes an eight-byte whole number; loadPayload checks the length first, so a short
 * input leaves value untouched.
 */
#include "nbt/LongTag.h"

#include "util/IDataInput.h"
#include "util/IDataOutput.h"

void LongTag::write(IDataOutput* out) { out->writeLongLong(value); }

bool LongTag::loadPayload(IDataInput* in, int) {
    if (!in->hasBytesLeft(8)) return false;
    value = in->readLongLong();
    return true;
}

std::string LongTag::toString() const {
    return std::to_string(value);
}

std::unique_ptr<Tag> LongTag::copy() const { return std::make_unique<LongTag>(name, value); }

bool LongTag::equals(const Tag& other) const {
    // The id check in Tag::equals must precede the cast.
    return Tag::equals(other) && value == static_cast<const LongTag&>(other).value;
}
