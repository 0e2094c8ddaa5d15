/*
 * Ties each value type to its wire number at compile time and stores one typed value behind the
 * untyped DataItem base. A type without a DataItemType specialisation fails to compile, because
 * the primary template is only declared.
 */
#pragma once

#include <string>

#include "math/Pos.h"
#include "world/entity/DataItem.h"
#include "world/item/ItemInstance.h"

// The type number of each value type a synchronised table can hold.
template <typename T>
struct DataItemType;
template <> struct DataItemType<signed char> { static constexpr int value = DataItem::BYTE; };
template <> struct DataItemType<short> { static constexpr int value = DataItem::SHORT; };
template <> struct DataItemType<int> { static constexpr int value = DataItem::INT; };
template <> struct DataItemType<float> { static constexpr int value = DataItem::FLOAT; };
template <> struct DataItemType<std::string> { static constexpr int value = DataItem::STRING; };
template <> struct DataItemType<ItemInstance> { static constexpr int value = DataItem::ITEM_INSTANCE; };
template <> struct DataItemType<Pos> { static constexpr int value = DataItem::POS; };

// A synchronised value of type T.
template <typename T>
class DataItem2 : public DataItem {
public:
    static constexpr int TYPE = DataItemType<T>::value;

    DataItem2(int id, const T& value) : DataItem(TYPE, id), value(value) {}

    bool isDataEqual(const DataItem& other) const override {
        // The type test has to come first: the static_cast is valid only once other is known to
        // hold the same T, and && stops before it otherwise.
        return other.getType() == TYPE && other.getId() == getId() &&
               static_cast<const DataItem2<T>&>(other).value == value;
    }

    const T& getValue() const { return value; }
    // Stores the value only; the dirty flag changes through setDirty alone.
    void setValue(const T& v) { value = v; }

private:
    T value;
};
