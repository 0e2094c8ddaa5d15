/*
 * Keeps an entity's typed values and carries them between tables as bytes. On the sending side
 * packDirty or packAll picks the items and writeDataItem encodes them; on the receiving side
 * unpack builds items of its own and assignValues copies them into matching local ones. The type
 * tag in each item decides which cast is valid, so it is checked before a value is touched.
 * Changes are tracked twice, by a flag per item and one for the table, and packDirty needs both.
 */
#include "world/entity/SynchedEntityData.h"

#include "util/IDataInput.h"
#include "util/IDataOutput.h"

namespace {

// The cast is unchecked: T must be the type that the item's tag names.
template <typename T>
const T& valueOf(const DataItem* item) {
    return static_cast<const DataItem2<T>*>(item)->getValue();
}

template <typename T>
bool takeValue(DataItem* local, const DataItem* received) {
    auto* mine = static_cast<DataItem2<T>*>(local);
    const T& theirs = valueOf<T>(received);
    // Equal values report no change, so receiving the same data again leaves the item's dirty flag
    // as it was.
    if (mine->getValue() == theirs) return false;
    mine->setValue(theirs);
    return true;
}

} // namespace

void SynchedEntityData::setFlag(int id, int bit) {
    DataItem2<signed char>* item = find<signed char>(id);
    if (item == nullptr || bit < 0 || bit > 7) return;
    // Only adds bits: bit 3 on a value of 1 gives 9, and bit 7 on 0 gives -128 as a signed byte.
    // Clearing a bit takes a set with the whole new value.
    const auto changed = (signed char)(item->getValue() | (1 << bit));
    if (changed == item->getValue()) return;
    item->setValue(changed);
    markDirty(id);
}

void SynchedEntityData::markDirty(int id) {
    auto it = items.find(id);
    if (it == items.end()) return;
    // Both flags are needed: packDirty returns early without the table's flag and skips items
    // without their own.
    it->second->setDirty(true);
    dirty = true;
}

signed char SynchedEntityData::getByte(int id) const {
    const auto* item = find<signed char>(id);
    // A stored 0 and an undefined id look the same to the caller; this holds for the other
    // getters' defaults too.
    return item != nullptr ? item->getValue() : 0;
}

short SynchedEntityData::getShort(int id) const {
    const auto* item = find<short>(id);
    return item != nullptr ? item->getValue() : 0;
}

int SynchedEntityData::getInt(int id) const {
    const auto* item = find<int>(id);
    return item != nullptr ? item->getValue() : 0;
}

float SynchedEntityData::getFloat(int id) const {
    const auto* item = find<float>(id);
    return item != nullptr ? item->getValue() : 0.0f;
}

std::string SynchedEntityData::getString(int id) const {
    const auto* item = find<std::string>(id);
    return item != nullptr ? item->getValue() : std::string();
}

ItemInstance SynchedEntityData::getItemInstance(int id) const {
    const auto* item = find<ItemInstance>(id);
    return item != nullptr ? item->getValue() : ItemInstance(false);
}

Pos SynchedEntityData::getPos(int id) const {
    const auto* item = find<Pos>(id);
    return item != nullptr ? item->getValue() : Pos();
}

// Handing an item over clears its flag, so a list that is dropped loses those changes for later
// calls. The pointers refer to the live items: a value changed before the list is written goes out
// in its new form.
SynchedEntityData::DataList SynchedEntityData::packDirty() {
    DataList out;
    if (!dirty) return out;
    for (auto& [id, item] : items) {
        if (!item->isDirty()) continue;
        item->setDirty(false);
        out.push_back(item.get());
    }
    dirty = false;
    return out;
}

// Leaves the dirty flags alone, so a full copy for one receiver does not swallow changes still due
// to others.
void SynchedEntityData::packAll(IDataOutput* out) const {
    for (const auto& [id, item] : items) writeDataItem(out, item.get());
    out->writeByte((signed char)EOF_MARKER);
}

void SynchedEntityData::pack(const DataList* list, IDataOutput* out) {
    if (list != nullptr) {
        for (const DataItem* item : *list) writeDataItem(out, item);
    }
    // Written for a null or empty list too, so the reader always finds an end.
    out->writeByte((signed char)EOF_MARKER);
}

void SynchedEntityData::writeDataItem(IDataOutput* out, const DataItem* item) {
    // Type 2 with id 5 becomes 64 + 5 = 69; unpack gets back 69 >> 5 = 2 and 69 & 31 = 5.
    out->writeByte((signed char)((item->getType() << 5) | (item->getId() & MAX_ID)));
    switch (item->getType()) {
    case DataItem::BYTE: out->writeByte(valueOf<signed char>(item)); break;
    case DataItem::SHORT: out->writeShort(valueOf<short>(item)); break;
    case DataItem::INT: out->writeInt(valueOf<int>(item)); break;
    case DataItem::FLOAT: out->writeFloat(valueOf<float>(item)); break;
    case DataItem::STRING: out->writeString(valueOf<std::string>(item)); break;
    case DataItem::ITEM_INSTANCE: {
        const ItemInstance& stack = valueOf<ItemInstance>(item);
        out->writeShort((short)stack.getId());
        // A count of 200 travels as -56 and is read back as 200 through the unsigned cast in
        // unpack.
        out->writeByte((signed char)stack.count);
        out->writeShort((short)stack.getAuxValue());
        break;
    }
    case DataItem::POS: {
        const Pos& p = valueOf<Pos>(item);
        out->writeInt(p.x);
        out->writeInt(p.y);
        out->writeInt(p.z);
        break;
    }
    default: break;
    }
}

SynchedEntityData::OwnedList SynchedEntityData::unpack(IDataInput* in) {
    OwnedList out;
    while ((int)out.size() < MAX_UNPACKED_ITEMS && in->numBytesLeft() > 0) {
        // Read as unsigned because types from 4 up set the top bit: 129 arrives as -127, and
        // shifting that would give a negative type.
        const int header = (unsigned char)in->readByte();
        if (header == EOF_MARKER || header >= 0xE0) break;
        const int type = header >> 5;
        const int id = header & MAX_ID;
        switch (type) {
        case DataItem::BYTE: out.push_back(std::make_unique<DataItem2<signed char>>(id, in->readByte())); break;
        case DataItem::SHORT: out.push_back(std::make_unique<DataItem2<short>>(id, in->readShort())); break;
        case DataItem::INT: out.push_back(std::make_unique<DataItem2<int>>(id, in->readInt())); break;
        case DataItem::FLOAT: out.push_back(std::make_unique<DataItem2<float>>(id, in->readFloat())); break;
        case DataItem::STRING: out.push_back(std::make_unique<DataItem2<std::string>>(id, in->readString())); break;
        case DataItem::ITEM_INSTANCE: {
            // Each read has its own statement because C++ does not fix the order in which call
            // arguments are evaluated, and the fields must be taken in wire order.
            const int itemId = in->readShort();
            const int count = (unsigned char)in->readByte();
            const int aux = in->readShort();
            out.push_back(std::make_unique<DataItem2<ItemInstance>>(id, ItemInstance(itemId, count, aux)));
            break;
        }
        // Takes the one type below 7 without a case of its own; type 7 has already ended the loop.
        default: {
            const int px = in->readInt();
            const int py = in->readInt();
            const int pz = in->readInt();
            out.push_back(std::make_unique<DataItem2<Pos>>(id, Pos(px, py, pz)));
            break;
        }
        }
    }
    return out;
}

void SynchedEntityData::assignValue(const DataItem* received) {
    if (received == nullptr) return;
    auto it = items.find(received->getId());
    // The type test must come before takeValue, which casts both items to the same type.
    if (it == items.end() || it->second->getType() != received->getType()) return;
    DataItem* local = it->second.get();
    bool changed = false;
    switch (received->getType()) {
    case DataItem::BYTE: changed = takeValue<signed char>(local, received); break;
    case DataItem::SHORT: changed = takeValue<short>(local, received); break;
    case DataItem::INT: changed = takeValue<int>(local, received); break;
    case DataItem::FLOAT: changed = takeValue<float>(local, received); break;
    case DataItem::STRING: changed = takeValue<std::string>(local, received); break;
    case DataItem::ITEM_INSTANCE: changed = takeValue<ItemInstance>(local, received); break;
    case DataItem::POS: changed = takeValue<Pos>(local, received); break;
    default: break;
    }
    if (!changed) return;
    // A received change counts as a local one, so the next packDirty hands it on.
    local->setDirty(true);
    dirty = true;
}

void SynchedEntityData::assignValues(const DataList* received) {
    if (received == nullptr) return;
    for (const DataItem* item : *received) assignValue(item);
}

void SynchedEntityData::assignValues(const OwnedList& received) {
    // Items are applied in list order, so the last of several with the same id wins.
    for (const auto& item : received) assignValue(item.get());
}
