#pragma once

#include <functional>
#include <map>
#include <vector>

#include "nbt/Tag.h"

class ListTag;

// Named children, kept and written in the byte order of their names. The
// compound owns its children; it can be moved but not shallowly copied, so no
// child ever has two owners (copy() gives a deep copy).
class CompoundTag : public Tag {
public:
    using Children = std::map<std::string, std::unique_ptr<Tag>, std::less<>>;

    CompoundTag() = default;
    explicit CompoundTag(const std::string& name) : Tag(name) {}
    CompoundTag(CompoundTag&&) = default;
    CompoundTag& operator=(CompoundTag&&) = default;
    CompoundTag(const CompoundTag&) = delete;
    CompoundTag& operator=(const CompoundTag&) = delete;

    void deleteChildren() override { children.clear(); }
    void write(IDataOutput* out) override;
    // Reads named tags up to the end marker; an unknown id ends the compound
    // early without failing. Fails on cut-off data and beyond MAX_DEPTH.
    bool loadPayload(IDataInput* in, int depth) override;
    // The number of children followed by " entries".
    std::string toString() const override;
    int getId() const override { return TAG_Compound; }
    std::unique_ptr<Tag> copy() const override;
    bool equals(const Tag& other) const override;

    // Names tag name and stores it, replacing (and freeing) what was there.
    void put(const std::string& name, std::unique_ptr<Tag> tag);
    void putByte(const std::string& name, signed char value);
    void putShort(const std::string& name, short value);
    void putInt(const std::string& name, int value);
    void putLong(const std::string& name, long long value);
    void putFloat(const std::string& name, float value);
    void putString(const std::string& name, const std::string& value);
    void putBoolean(const std::string& name, bool value);

    Tag* get(const std::string& name) const;
    bool contains(const std::string& name) const;
    bool contains(const std::string& name, int id) const;

    // The child's value when it exists with exactly that type, else 0 or "".
    signed char getByte(const std::string& name) const;
    short getShort(const std::string& name) const;
    int getInt(const std::string& name) const;
    long long getLong(const std::string& name) const;
    float getFloat(const std::string& name) const;
    std::string getString(const std::string& name) const;
    // The child of that type, else a new empty tag named name that this
    // compound keeps alive but that is not part of its content.
    CompoundTag* getCompound(const std::string& name);
    ListTag* getList(const std::string& name);

    const Children& getChildren() const { return children; }
    int size() const { return static_cast<int>(children.size()); }

private:
    // The child under name when it has that id, else null.
    Tag* getOfType(const std::string& name, int id) const;

    Children children;
    // Handed out for missing keys; never written, counted, compared or copied.
    std::vector<std::unique_ptr<Tag>> fallbacks;
};
