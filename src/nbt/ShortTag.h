/*
 * Keeps a short in a public field, 0 by default. getId answers TAG_Short, the id under which
 * newTag makes this class and writeNamedTag stores it.
 */
#pragma once

#include "nbt/Tag.h"

// One 16-bit number.
class ShortTag : public Tag {
public:
    ShortTag() = default;
    explicit ShortTag(const std::string& name) : Tag(name) {}
    ShortTag(const std::string& name, short value) : Tag(name), value(value) {}

    void write(IDataOutput* out) override;
    bool loadPayload(IDataInput* in, int depth) override;
    std::string toString() const override;
    int getId() const override { return TAG_Short; }
    std::unique_ptr<Tag> copy() const override;
    bool equals(const Tag& other) const override;

    short value = 0;
};
