#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "math/Pos.h"
#include "world/entity/DataItem2.h"
#include "world/item/ItemInstance.h"

class IDataInput;
class IDataOutput;

// The small table of typed values an entity's kind declares and the host
// sends to joined clients. Values are declared once with `define`, read with
// the typed getters and changed with `set`, which remembers what changed so
// that `packDirty` hands over only those.
//
// Wire form: per item one header byte (type << 5 | id), then the value
// (numbers least significant byte first; a stack as id short, count byte,
// aux short; a position as three ints); after the last item the end byte
// 0x7F.
class SynchedEntityData {
public:
    using DataList = std::vector<DataItem*>;
    using OwnedList = std::vector<std::unique_ptr<DataItem>>;

    static constexpr int EOF_MARKER = 0x7F;
    static constexpr int MAX_ID = 31;
    // A reader stops after this many items whatever the input holds: a table
    // has at most one item per id.
    static constexpr int MAX_UNPACKED_ITEMS = MAX_ID + 1;

    SynchedEntityData() = default;
    SynchedEntityData(const SynchedEntityData&) = delete;
    SynchedEntityData& operator=(const SynchedEntityData&) = delete;
    ~SynchedEntityData() = default;

    // Declares a value; an id already defined keeps its item. Ids outside
    // 0..31, and a float under 31 (its header would be the end byte), are
    // refused.
    template <typename T>
    void define(int id, const T& value) {
        if (id < 0 || id > MAX_ID || items.count(id) != 0) return;
        if (DataItemType<T>::value == DataItem::FLOAT && id == MAX_ID) return;
        items.emplace(id, std::make_unique<DataItem2<T>>(id, value));
    }

    // Stores the value when the id holds an item of exactly that type and the
    // value differs; then the item and the table are dirty.
    template <typename T>
    void set(int id, const T& value) {
        DataItem2<T>* item = find<T>(id);
        if (item == nullptr || item->getValue() == value) return;
        item->setValue(value);
        item->setDirty(true);
        dirty = true;
    }

    // Sets one bit (0..7) of a byte item.
    void setFlag(int id, int bit);
    void markDirty(int id);
    // The table as a whole changed (kept for callers that mark it directly).
    void markDirty() { dirty = true; }
    bool isDirty() const { return dirty; }
    void clearDirty() { dirty = false; }

    // The stored value, or 0, "", the empty stack or (0, 0, 0) for an id that
    // is undefined or of another type.
    signed char getByte(int id) const;
    short getShort(int id) const;
    int getInt(int id) const;
    float getFloat(int id) const;
    std::string getString(int id) const;
    ItemInstance getItemInstance(int id) const;
    Pos getPos(int id) const;

    // The dirty items in id order, their flags cleared; empty while the table
    // is not dirty. The items stay owned by the table.
    DataList packDirty();
    void packAll(IDataOutput* out) const;
    static void pack(const DataList* items, IDataOutput* out);
    static void writeDataItem(IDataOutput* out, const DataItem* item);
    // Reads items up to the end byte, a header of type 7, the end of input
    // or MAX_UNPACKED_ITEMS items, whichever comes first.
    static OwnedList unpack(IDataInput* in);
    // Takes received values for the ids defined here with the same type;
    // the others are ignored. The received items are not consumed.
    void assignValues(const DataList* received);
    void assignValues(const OwnedList& received);

private:
    template <typename T>
    DataItem2<T>* find(int id) const {
        auto it = items.find(id);
        if (it == items.end() || it->second->getType() != DataItemType<T>::value) return nullptr;
        return static_cast<DataItem2<T>*>(it->second.get());
    }
    void assignValue(const DataItem* received);

    std::map<int, std::unique_ptr<DataItem>> items;
    bool dirty = false;
};
