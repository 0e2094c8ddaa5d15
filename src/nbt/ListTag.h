#pragma once

#include <vector>

#include "nbt/Tag.h"

// Unnamed elements of one type, in order. The list owns its elements.
class ListTag : public Tag {
public:
    ListTag() = default;
    explicit ListTag(const std::string& name) : Tag(name) {}

    void deleteChildren() override { elements.clear(); }
    // The element id written is that of the first element, or TAG_Byte for an
    // empty list; it is also kept in elementType.
    void write(IDataOutput* out) override;
    // Refuses a negative count, a count the bytes left cannot hold, and
    // nesting beyond MAX_DEPTH. An unknown element id or that of the end
    // marker gives an empty list.
    bool loadPayload(IDataInput* in, int depth) override;
    // The count immediately followed by "entries of type " and the type name.
    std::string toString() const override;
    int getId() const override { return TAG_List; }
    std::unique_ptr<Tag> copy() const override;
    bool equals(const Tag& other) const override;

    // Appends tag and takes it over; elementType becomes its id.
    void add(std::unique_ptr<Tag> tag);
    int size() const { return static_cast<int>(elements.size()); }
    Tag* get(int index) const { return elements[static_cast<size_t>(index)].get(); }
    // The value of a float element, else 0 with a bit set in errorFlags.
    float getFloat(int index);

    std::vector<std::unique_ptr<Tag>> elements;
    signed char elementType = TAG_End;
};
