/*
 * A name and a public float, 0 until set. loadPayload replaces it only once four bytes are known
 * to be there, so a refused read leaves the former number.
 */
#pragma once

#include "nbt/Tag.h"

// One single-precision number.
class FloatTag : public Tag {
public:
    FloatTag() = default;
    explicit FloatTag(const std::string& name) : Tag(name) {}
    FloatTag(const std::string& name, float value) : Tag(name), value(value) {}

    void write(IDataOutput* out) override;
    bool loadPayload(IDataInput* in, int depth) override;
    std::string toString() const override;
    int getId() const override { return TAG_Float; }
    std::unique_ptr<Tag> copy() const override;
    bool equals(const Tag& other) const override;

    float value = 0;
};
