/*
 * Moves a two-byte whole number between value and a stream, leaving id and name to the caller.
 */
#include "nbt/ShortTag.h"

#include "util/IDataInput.h"
#include "util/IDataOutput.h"

void ShortTag::write(IDataOutput* out) { out->writeShort(value); }

bool ShortTag::loadPayload(IDataInput* in, int) {
    if (!in->hasBytesLeft(2)) return false;
    value = in->readShort();
    return true;
}

std::string ShortTag::toString() const {
    return std::to_string(value);
}

std::unique_ptr<Tag> ShortTag::copy() const { return std::make_unique<ShortTag>(name, value); }

bool ShortTag::equals(const Tag& other) const {
    // Evaluated left to right, so other is cast only after its id matched.
    return Tag::equals(other) && value == static_cast<const ShortTag&>(other).value;
}
