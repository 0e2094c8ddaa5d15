#pragma once

#include <vector>

#include "nbt/Tag.h"

// A run of raw bytes, stored as an int length and the bytes.
class ByteArrayTag : public Tag {
public:
    ByteArrayTag() = default;
    explicit ByteArrayTag(const std::string& name) : Tag(name) {}
    ByteArrayTag(const std::string& name, std::vector<unsigned char> bytes)
        : Tag(name), bytes(std::move(bytes)) {}

    void write(IDataOutput* out) override;
    // Refuses a negative length or one longer than the bytes left.
    bool loadPayload(IDataInput* in, int depth) override;
    std::string toString() const override;
    int getId() const override { return TAG_Byte_Array; }
    std::unique_ptr<Tag> copy() const override;
    bool equals(const Tag& other) const override;

    int byteCount() const { return static_cast<int>(bytes.size()); }

    std::vector<unsigned char> bytes;
};
