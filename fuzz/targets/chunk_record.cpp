// One chunk's record payload, of any storage version (the first input
// byte). Reading it, or upgrading it to the current layout and reading that,
// gives the same chunk, and a chunk read back from its own record is stored
// the same again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "support/FuzzCheck.h"
#include "support/FuzzLevel.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/ChunkRecord.h"

namespace {
FuzzLevel* level = nullptr;

std::vector<uint8_t> stored(const uint8_t* payload, size_t size, int version) {
    std::unique_ptr<LevelChunk> chunk(ChunkRecord::read(level->get(), 3, 4, payload, size, version));
    FUZZ_CHECK(chunk != nullptr);
    std::vector<uint8_t> out;
    ChunkRecord::write(chunk.get(), out);
    FUZZ_CHECK(out.size() == ChunkRecord::PAYLOAD);
    return out;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    level = new FuzzLevel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int version = data[0] % 4;
    const std::vector<uint8_t> payload(data + 1, data + size);
    const std::vector<uint8_t> once = stored(payload.data(), payload.size(), version);
    FUZZ_CHECK(stored(once.data(), once.size(), 2) == once);
    std::vector<uint8_t> upgraded;
    if (ChunkRecord::upgrade(payload, version, upgraded)) {
        FUZZ_CHECK(stored(upgraded.data(), upgraded.size(), 2) == once);
    }
    return 0;
}
