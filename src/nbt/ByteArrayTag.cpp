/*
 * Writes and reads a byte array as its length followed by its contents.
 */
#include "nbt/ByteArrayTag.h"

#include "util/IDataInput.h"
#include "util/IDataOutput.h"

void ByteArrayTag::write(IDataOutput* out) {
    out->writeInt(byteCount());
    out->writeBytes(bytes.data(), byteCount());
}

bool ByteArrayTag::loadPayload(IDataInput* in, int) {
    // Clearing first means that a refused length leaves the tag empty, not holding old data.
    bytes.clear();
    if (!in->hasBytesLeft(4)) return false;
    const int count = in->readInt();
    // The length is checked against the remaining input before resize, so a corrupt count cannot
    // trigger a huge allocation.
    if (count < 0 || !in->hasBytesLeft(count)) return false;
    bytes.resize(static_cast<size_t>(count));
    return in->readBytes(bytes.data(), count);
}

std::string ByteArrayTag::toString() const {
    std::string text = "[";
    text += std::to_string(byteCount());
    text += " bytes]";
    return text;
}

std::unique_ptr<Tag> ByteArrayTag::copy() const {
    return std::make_unique<ByteArrayTag>(name, bytes);
}

bool ByteArrayTag::equals(const Tag& other) const {
    return Tag::equals(other) && bytes == static_cast<const ByteArrayTag&>(other).bytes;
}
