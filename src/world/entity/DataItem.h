#pragma once

// One value of a synchronised table: its type number, its id (0..31) and
// whether it changed since it was last collected. A new item starts dirty.
class DataItem {
public:
    // The value types, as their numbers go on the wire.
    enum Type : int { BYTE = 0, SHORT = 1, INT = 2, FLOAT = 3, STRING = 4, ITEM_INSTANCE = 5, POS = 6 };

    DataItem(int type, int id) : type(type), id(id) {}
    virtual ~DataItem() = default;

    // The base compares ids only; the typed items compare their values.
    virtual bool isDataEqual(const DataItem& other) const { return id == other.id; }

    int getType() const { return type; }
    int getId() const { return id; }
    bool isDirty() const { return dirty; }
    void setDirty(bool value) { dirty = value; }

private:
    int type;
    int id;
    bool dirty = true;
};
