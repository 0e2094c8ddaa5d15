#pragma once

#include "nbt/Tag.h"

// Marks the end of a compound's children; it has no name and no payload.
class EndTag : public Tag {
public:
    EndTag() = default;

    void write(IDataOutput*) override {}
    bool loadPayload(IDataInput*, int) override { return true; }
    std::string toString() const override { return "END"; }
    int getId() const override { return TAG_End; }
    std::unique_ptr<Tag> copy() const override { return std::make_unique<EndTag>(); }
};
