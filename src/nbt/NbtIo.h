#pragma once

#include <memory>

class CompoundTag;
class IDataInput;

// Reads the root of a stored tree.
class NbtIo {
public:
    // The root compound, or null when the data does not start with one or is
    // cut short or malformed: callers then treat the data as missing.
    static std::unique_ptr<CompoundTag> read(IDataInput* in);
};
