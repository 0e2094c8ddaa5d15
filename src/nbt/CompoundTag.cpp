/*
 * Stores tags by name and converts them to and from a stream in which an end marker closes each
 * compound. The typed putters all go through put, which keeps a tag's own name equal to its map
 * key. The typed getters go through getOfType, so a missing child and one of another type look the
 * same to the caller. getCompound and getList never return null: they hand out a spare empty tag
 * instead, which lives in fallbacks outside the stored content.
 */
#include "nbt/CompoundTag.h"

#include <algorithm>

#include "nbt/ByteTag.h"
#include "nbt/FloatTag.h"
#include "nbt/IntTag.h"
#include "nbt/ListTag.h"
#include "nbt/LongTag.h"
#include "nbt/ShortTag.h"
#include "nbt/StringTag.h"
#include "util/IDataOutput.h"

void CompoundTag::write(IDataOutput* out) {
    for (const auto& [childName, child] : children) writeNamedTag(child.get(), out);
    // Loading relies on this marker to know where the compound stops, which matters when it is
    // nested in another one.
    out->writeByte(TAG_End);
}

bool CompoundTag::loadPayload(IDataInput* in, int depth) {
    children.clear();
    // Each nested level passes depth + 1, so this limit bounds the recursion on deeply nested
    // input.
    if (depth >= MAX_DEPTH) return false;
    for (;;) {
        std::unique_ptr<Tag> tag;
        switch (readNamedTag(in, depth + 1, tag)) {
        // Children read before the failure stay in the map, so a caller must go by the return
        // value.
        case ReadStatus::Failed: return false;
        case ReadStatus::UnknownId: return true;
        case ReadStatus::Ok: break;
        }
        if (tag->getId() == TAG_End) return true;
        const std::string childName = tag->getName();
        // When a name occurs twice in the input, the later tag replaces the earlier one.
        children.insert_or_assign(childName, std::move(tag));
    }
}

std::string CompoundTag::toString() const { return std::to_string(size()) + " entries"; }

std::unique_ptr<Tag> CompoundTag::copy() const {
    auto compound = std::make_unique<CompoundTag>(name);
    for (const auto& [childName, child] : children) {
        compound->children.emplace(childName, child->copy());
    }
    return compound;
}

bool CompoundTag::equals(const Tag& other) const {
    if (!Tag::equals(other)) return false;
    const auto& compound = static_cast<const CompoundTag&>(other);
    // Both maps are sorted by name, so walking them in step pairs equal names; passing both end
    // iterators makes compounds of different sizes unequal.
    return std::equal(children.begin(), children.end(), compound.children.begin(),
                      compound.children.end(), [](const auto& a, const auto& b) {
                          return a.first == b.first && a.second->equals(*b.second);
                      });
}

void CompoundTag::put(const std::string& childName, std::unique_ptr<Tag> tag) {
    // A null tag is ignored, and a child already stored under that name stays.
    if (!tag) return;
    // write passes on only the tag, not the map key, so a tag with a different name would be saved
    // under the wrong one.
    tag->setName(childName);
    children.insert_or_assign(childName, std::move(tag));
}

void CompoundTag::putByte(const std::string& childName, signed char value) {
    put(childName, std::make_unique<ByteTag>(childName, value));
}

void CompoundTag::putShort(const std::string& childName, short value) {
    put(childName, std::make_unique<ShortTag>(childName, value));
}

void CompoundTag::putInt(const std::string& childName, int value) {
    put(childName, std::make_unique<IntTag>(childName, value));
}

void CompoundTag::putLong(const std::string& childName, long long value) {
    put(childName, std::make_unique<LongTag>(childName, value));
}

void CompoundTag::putFloat(const std::string& childName, float value) {
    put(childName, std::make_unique<FloatTag>(childName, value));
}

void CompoundTag::putString(const std::string& childName, const std::string& value) {
    put(childName, std::make_unique<StringTag>(childName, value));
}

void CompoundTag::putBoolean(const std::string& childName, bool value) {
    // There is no boolean tag type; the value reads back through getByte as 1 or 0.
    putByte(childName, value ? 1 : 0);
}

Tag* CompoundTag::get(const std::string& childName) const {
    const auto found = children.find(childName);
    // The map keeps ownership, so the pointer dies when the child is replaced or the children are
    // cleared.
    return found == children.end() ? nullptr : found->second.get();
}

bool CompoundTag::contains(const std::string& childName) const {
    return children.find(childName) != children.end();
}

bool CompoundTag::contains(const std::string& childName, int id) const {
    return getOfType(childName, id) != nullptr;
}

Tag* CompoundTag::getOfType(const std::string& childName, int id) const {
    Tag* child = get(childName);
    // The id must match before the getters cast the pointer. Nothing is converted: after
    // putShort("a", 5), getInt("a") returns 0.
    return child != nullptr && child->getId() == id ? child : nullptr;
}

signed char CompoundTag::getByte(const std::string& childName) const {
    const Tag* child = getOfType(childName, TAG_Byte);
    return child ? static_cast<const ByteTag*>(child)->value : 0;
}

short CompoundTag::getShort(const std::string& childName) const {
    const Tag* child = getOfType(childName, TAG_Short);
    return child ? static_cast<const ShortTag*>(child)->value : 0;
}

int CompoundTag::getInt(const std::string& childName) const {
    const Tag* child = getOfType(childName, TAG_Int);
    return child ? static_cast<const IntTag*>(child)->value : 0;
}

long long CompoundTag::getLong(const std::string& childName) const {
    const Tag* child = getOfType(childName, TAG_Long);
    return child ? static_cast<const LongTag*>(child)->value : 0;
}

float CompoundTag::getFloat(const std::string& childName) const {
    const Tag* child = getOfType(childName, TAG_Float);
    return child ? static_cast<const FloatTag*>(child)->value : 0.0f;
}

std::string CompoundTag::getString(const std::string& childName) const {
    const Tag* child = getOfType(childName, TAG_String);
    return child ? static_cast<const StringTag*>(child)->value : std::string();
}

CompoundTag* CompoundTag::getCompound(const std::string& childName) {
    if (Tag* child = getOfType(childName, TAG_Compound)) return static_cast<CompoundTag*>(child);
    // Changes made to this spare tag are not saved with the compound; to keep them, a tag has to
    // be stored with put.
    auto fallback = std::make_unique<CompoundTag>(childName);
    CompoundTag* handedOut = fallback.get();
    // Every miss adds another spare, even for the same name. The list may grow without moving the
    // tags, so pointers handed out earlier remain valid.
    fallbacks.push_back(std::move(fallback));
    return handedOut;
}

ListTag* CompoundTag::getList(const std::string& childName) {
    if (Tag* child = getOfType(childName, TAG_List)) return static_cast<ListTag*>(child);
    auto fallback = std::make_unique<ListTag>(childName);
    ListTag* handedOut = fallback.get();
    fallbacks.push_back(std::move(fallback));
    return handedOut;
}
