/*
 * Stores a whole number as a four-byte payload, without the id and name that writeNamedTag puts in
 * front.
 */
#include "nbt/IntTag.h"

#include "util/IDataInput.h"
#include "util/IDataOutput.h"

void IntTag::write(IDataOutput* out) { out->writeInt(value); }

bool IntTag::loadPayload(IDataInput* in, int) {
    if (!in->hasBytesLeft(4)) return false;
    value = in->readInt();
    return true;
}

std::string IntTag::toString() const {
    return std::to_string(value);
}

std::unique_ptr<Tag> IntTag::copy() const { return std::make_unique<IntTag>(name, value); }

bool IntTag::equals(const Tag& other) const {
    // Tag::equals comes first: the cast holds only once the ids match.
    return Tag::equals(other) && value == static_cast<const IntTag&>(other).value;
}
