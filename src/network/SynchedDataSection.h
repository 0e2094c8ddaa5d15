#pragma once

#include "world/entity/SynchedEntityData.h"

class BitStream;

// The synchronised-value section inside spawn and entity-data packets: the
// table's own little-endian item form, ended by 0x7F, written straight into
// the packet's stream.
class SynchedDataSection {
public:
    // Every item of the table (just the end byte for none).
    static void writeAll(BitStream* stream, const SynchedEntityData* data);
    static void write(BitStream* stream, const SynchedEntityData::DataList& items);
    // The items up to the end byte. False, with nothing taken, when the
    // section is cut short, has no end byte, holds an item of unknown type
    // or more items than a table can.
    static bool read(BitStream* stream, SynchedEntityData::OwnedList& items);

    // The length in bytes of the whole section at the start of bytes,
    // end byte included; 0 when it is not a complete, well-formed section.
    static size_t measure(const unsigned char* bytes, size_t length);
};
