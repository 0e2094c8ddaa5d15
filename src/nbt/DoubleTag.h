/*
 * Holds a double beside the name kept in Tag. The name-only constructor, which newTag uses, leaves
 * value at 0 until loadPayload has found eight bytes and read them.
 */
#pragma once

#include "nbt/Tag.h"

// One double-precision number.
class DoubleTag : public Tag {
public:
    DoubleTag() = default;
    explicit DoubleTag(const std::string& name) : Tag(name) {}
    DoubleTag(const std::string& name, double value) : Tag(name), value(value) {}

    void write(IDataOutput* out) override;
    bool loadPayload(IDataInput* in, int depth) override;
    std::string toString() const override;
    int getId() const override { return TAG_Double; }
    std::unique_ptr<Tag> copy() const override;
    bool equals(const Tag& other) const override;

    double value = 0;
};
