/*
 * Keeps a text as its payload: write hands over the whole value, while readStringField cuts a text
 * being loaded at its first zero byte.
 */
#include "nbt/StringTag.h"

#include "util/IDataOutput.h"

void StringTag::write(IDataOutput* out) { out->writeString(value); }

bool StringTag::loadPayload(IDataInput* in, int) { return readStringField(in, value); }

std::string StringTag::toString() const { return value.c_str(); }

std::unique_ptr<Tag> StringTag::copy() const { return std::make_unique<StringTag>(name, value); }

bool StringTag::equals(const Tag& other) const {
    return Tag::equals(other) && value == static_cast<const StringTag&>(other).value;
}
