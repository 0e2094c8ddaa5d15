#include "nbt/ListTag.h"

#include <algorithm>

#include "nbt/FloatTag.h"
#include "util/IDataInput.h"
#include "util/IDataOutput.h"

namespace {
// The fewest payload bytes an element of the given type takes, at least 1, so
// that a count can be checked against the bytes left before anything is made.
int minimumPayloadBytes(int id) {
    switch (id) {
    case Tag::TAG_Short: return 2;
    case Tag::TAG_Int: return 4;
    case Tag::TAG_Long: return 8;
    case Tag::TAG_Float: return 4;
    case Tag::TAG_Double: return 8;
    case Tag::TAG_Byte_Array: return 4;
    case Tag::TAG_String: return 2;
    case Tag::TAG_List: return 5;
    default: return 1;
    }
}
}  // namespace

void ListTag::write(IDataOutput* out) {
    elementType = static_cast<signed char>(elements.empty() ? TAG_Byte : elements.front()->getId());
    out->writeByte(elementType);
    out->writeInt(size());
    for (const auto& element : elements) element->write(out);
}

bool ListTag::loadPayload(IDataInput* in, int depth) {
    elements.clear();
    if (depth >= MAX_DEPTH || !in->hasBytesLeft(5)) return false;
    elementType = in->readByte();
    const int count = in->readInt();
    if (count < 0) return false;
    // End elements carry no payload, so there is nothing to read and no data
    // to bound their count by: such a list, like one of an unknown type,
    // stays empty instead of making up to 2^31 markers.
    if (count == 0 || elementType <= TAG_End || elementType > TAG_Compound) return true;
    if (count > in->numBytesLeft() / minimumPayloadBytes(elementType)) return false;
    elements.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<Tag> element = newTag(elementType, NullString);
        if (!element->loadPayload(in, depth + 1)) return false;
        elements.push_back(std::move(element));
    }
    return true;
}

std::string ListTag::toString() const {
    return std::to_string(size()) + "entries of type " + getTagName(elementType);
}

std::unique_ptr<Tag> ListTag::copy() const {
    auto list = std::make_unique<ListTag>(name);
    list->elementType = elementType;
    list->elements.reserve(elements.size());
    for (const auto& element : elements) list->elements.push_back(element->copy());
    return list;
}

bool ListTag::equals(const Tag& other) const {
    if (!Tag::equals(other)) return false;
    const auto& list = static_cast<const ListTag&>(other);
    return std::equal(elements.begin(), elements.end(), list.elements.begin(), list.elements.end(),
                      [](const auto& a, const auto& b) { return a->equals(*b); });
}

void ListTag::add(std::unique_ptr<Tag> tag) {
    if (!tag) return;
    elementType = static_cast<signed char>(tag->getId());
    elements.push_back(std::move(tag));
}

float ListTag::getFloat(int index) {
    if (index < 0 || index >= size()) {
        errorFlags |= 1;
        return 0;
    }
    const Tag* element = get(index);
    if (element->getId() != TAG_Float) {
        errorFlags |= 2;
        return 0;
    }
    return static_cast<const FloatTag*>(element)->value;
}
