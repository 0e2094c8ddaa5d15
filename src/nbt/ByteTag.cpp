/*
 * Serialises a single byte; a load with no input left fails and keeps the previous value.
 */
#include "nbt/ByteTag.h"

#include "util/IDataInput.h"
#include "util/IDataOutput.h"

void ByteTag::write(IDataOutput* out) { out->writeByte(value); }

bool ByteTag::loadPayload(IDataInput* in, int) {
    if (!in->hasBytesLeft(1)) return false;
    value = in->readByte();
    return true;
}

std::string ByteTag::toString() const {
    // The byte becomes a character, not digits: 65 gives "A", not "65".
    return std::string(1, static_cast<char>(value));
}

std::unique_ptr<Tag> ByteTag::copy() const { return std::make_unique<ByteTag>(name, value); }

bool ByteTag::equals(const Tag& other) const {
    return Tag::equals(other) && value == static_cast<const ByteTag&>(other).value;
}
