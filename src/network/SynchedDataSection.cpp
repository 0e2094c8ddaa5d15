#include "network/SynchedDataSection.h"

#include "util/BitStream.h"
#include "util/RakDataInput.h"
#include "util/RakDataOutput.h"
#include "world/entity/DataItem.h"

void SynchedDataSection::writeAll(BitStream* stream, const SynchedEntityData* data) {
    RakDataOutput out(stream);
    if (data != nullptr) data->packAll(&out);
    else out.writeByte(static_cast<signed char>(SynchedEntityData::EOF_MARKER));
}

void SynchedDataSection::write(BitStream* stream, const SynchedEntityData::DataList& items) {
    RakDataOutput out(stream);
    SynchedEntityData::pack(&items, &out);
}

size_t SynchedDataSection::measure(const unsigned char* bytes, size_t length) {
    size_t at = 0;
    for (int count = 0; at < length; ++count) {
        const int header = bytes[at++];
        if (header == SynchedEntityData::EOF_MARKER) return at;
        if (count == SynchedEntityData::MAX_UNPACKED_ITEMS) return 0;
        size_t size = 0;
        switch (header >> 5) {
        case DataItem::BYTE: size = 1; break;
        case DataItem::SHORT: size = 2; break;
        case DataItem::INT:
        case DataItem::FLOAT: size = 4; break;
        case DataItem::STRING: {
            if (length - at < 2) return 0;
            // The length is a little-endian signed short; below 1 no text follows.
            const auto textLength = static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
            size = 2 + (textLength > 0 ? static_cast<size_t>(textLength) : 0);
            break;
        }
        case DataItem::ITEM_INSTANCE: size = 5; break;
        case DataItem::POS: size = 12; break;
        default: return 0;
        }
        if (length - at < size) return 0;
        at += size;
    }
    return 0;
}

bool SynchedDataSection::read(BitStream* stream, SynchedEntityData::OwnedList& items) {
    // Every field before the section is whole bytes.
    if (stream->getReadOffset() % 8 != 0) return false;
    const size_t offset = stream->getReadOffset() / 8;
    if (measure(stream->getData() + offset, stream->getNumberOfBytesLeft()) == 0) return false;
    RakDataInput in(stream);
    items = SynchedEntityData::unpack(&in);
    return true;
}
