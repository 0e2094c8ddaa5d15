/*
 * A plain int under a name, read and set directly through value. The depth given to loadPayload
 * has no effect, since there are no children to pass it to.
 */
#pragma once

#include "nbt/Tag.h"

// One 32-bit number.
class IntTag : public Tag {
public:
    IntTag() = default;
    explicit IntTag(const std::string& name) : Tag(name) {}
    IntTag(const std::string& name, int value) : Tag(name), value(value) {}

    void write(IDataOutput* out) override;
    bool loadPayload(IDataInput* in, int depth) override;
    std::string toString() const override;
    int getId() const override { return TAG_Int; }
    std::unique_ptr<Tag> copy() const override;
    bool equals(const Tag& other) const override;

    int value = 0;
};
