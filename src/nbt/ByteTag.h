/*
 * Declares the tag for one byte, whose value is public and is read and set directly by other code
 * such as CompoundTag's typed getters. It stays 0 until a constructor or a load sets it.
 */
#pragma once

#include "nbt/Tag.h"

// One signed byte; also holds flags stored as 1 or 0.
class ByteTag : public Tag {
public:
    ByteTag() = default;
    explicit ByteTag(const std::string& name) : Tag(name) {}
    ByteTag(const std::string& name, signed char value) : Tag(name), value(value) {}

    void write(IDataOutput* out) override;
    bool loadPayload(IDataInput* in, int depth) override;
    std::string toString() const override;
    int getId() const override { return TAG_Byte; }
    std::unique_ptr<Tag> copy() const override;
    bool equals(const Tag& other) const override;

    signed char value = 0;
};
