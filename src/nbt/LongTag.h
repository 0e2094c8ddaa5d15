/*
 * Carries a long long with its name. A tag made from the name alone holds 0, and copy gives a
 * separate tag with the same name and number.
 */
#pragma once

#include "nbt/Tag.h"

// One 64-bit number.
class LongTag : public Tag {
public:
    LongTag() = default;
    explicit LongTag(const std::string& name) : Tag(name) {}
    LongTag(const std::string& name, long long value) : Tag(name), value(value) {}

    void write(IDataOutput* out) override;
    bool loadPayload(IDataInput* in, int depth) override;
    std::string toString() const override;
    int getId() const override { return TAG_Long; }
    std::unique_ptr<Tag> copy() const override;
    bool equals(const Tag& other) const override;

    long long value = 0;
};
