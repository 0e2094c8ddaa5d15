// The tagged-data reader on any bytes. A tree it accepts writes out and
// reads back to the same bytes, and so does its copy: the reader builds only
// trees the writer can express.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "nbt/NbtTestTrees.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<CompoundTag> root = readRoot(Bytes(data, data + size));
    if (root == nullptr) return 0;
    const Bytes once = namedTagBytes(*root);
    std::unique_ptr<CompoundTag> again = readRoot(once);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(namedTagBytes(*again) == once);
    std::unique_ptr<Tag> copy = root->copy();
    FUZZ_CHECK(copy != nullptr && namedTagBytes(*copy) == once);
    return 0;
}
