#pragma once
#include <map>
#include <memory>
#include <string>
#include "nbt/Tag.h"
// Stand-in until the foundation lands.
class IntTag : public Tag {
public:
    explicit IntTag(int v) : value(v) {}
    int getId() const override { return 3; }
    int value;
};
class StringTag : public Tag {
public:
    explicit StringTag(std::string v) : value(std::move(v)) {}
    int getId() const override { return 8; }
    std::string value;
};
class CompoundTag : public Tag {
public:
    CompoundTag() {}
    explicit CompoundTag(const std::string&) {}
    int getId() const override { return 10; }
    void put(const std::string& name, std::unique_ptr<Tag> t) { children[name] = std::move(t); }
    void putInt(const std::string& name, int v) { put(name, std::make_unique<IntTag>(v)); }
    void putString(const std::string& name, const std::string& v) { put(name, std::make_unique<StringTag>(v)); }
    Tag* get(const std::string& name) const {
        auto it = children.find(name);
        return it == children.end() ? nullptr : it->second.get();
    }
    bool contains(const std::string& name) const { return get(name) != nullptr; }
    bool contains(const std::string& name, int id) const {
        Tag* t = get(name);
        return t != nullptr && t->getId() == id;
    }
    int getInt(const std::string& name) const {
        Tag* t = get(name);
        return t != nullptr && t->getId() == 3 ? static_cast<IntTag*>(t)->value : 0;
    }
    std::string getString(const std::string& name) const {
        Tag* t = get(name);
        return t != nullptr && t->getId() == 8 ? static_cast<StringTag*>(t)->value : std::string();
    }
    std::map<std::string, std::unique_ptr<Tag>> children;
};
