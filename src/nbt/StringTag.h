#pragma once

#include "nbt/Tag.h"

// One text, stored with a 16-bit length.
class StringTag : public Tag {
public:
    StringTag() = default;
    explicit StringTag(const std::string& name) : Tag(name) {}
    StringTag(const std::string& name, const std::string& value) : Tag(name), value(value) {}

    void write(IDataOutput* out) override;
    bool loadPayload(IDataInput* in, int depth) override;
    // The text up to its first zero byte.
    std::string toString() const override;
    int getId() const override { return TAG_String; }
    std::unique_ptr<Tag> copy() const override;
    bool equals(const Tag& other) const override;

    std::string value;
};
