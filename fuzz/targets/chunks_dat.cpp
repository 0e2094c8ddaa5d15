// chunks.dat as found on disk: the table and the records are read, then one
// record is written as a save would. Every record that could be read before
// reads the same after the file is opened again, and the new one reads back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/FuzzCheck.h"
#include "support/FuzzTempFolder.h"
#include "world/level/storage/RegionFile.h"

namespace {
constexpr int CHUNKS = RegionFile::SIDE * RegionFile::SIDE;

std::vector<uint8_t> pattern(size_t bytes, uint8_t seed) {
    std::vector<uint8_t> out(bytes);
    for (size_t i = 0; i < bytes; i++) out[i] = (uint8_t)(seed + i * 13);
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzTempFolder::write("chunks.dat", data, size);
    std::vector<std::vector<uint8_t>> before(CHUNKS);
    std::vector<bool> readable(CHUNKS, false);
    // Which chunk is saved, and how large its record is, follow the input.
    const int target = (int)(size % CHUNKS);
    const std::vector<uint8_t> saved = pattern(1 + (size * 7919) % 12000, (uint8_t)size);
    {
        RegionFile file(FuzzTempFolder::root());
        if (!file.open()) return 0;
        for (int i = 0; i < CHUNKS; i++) {
            readable[i] = file.readChunk(i % RegionFile::SIDE, i / RegionFile::SIDE, before[i]);
        }
        FUZZ_CHECK(file.writeChunk(target % RegionFile::SIDE, target / RegionFile::SIDE,
                                   saved.data(), saved.size()));
    }
    RegionFile again(FuzzTempFolder::root());
    FUZZ_CHECK(again.open());
    std::vector<uint8_t> payload;
    FUZZ_CHECK(again.readChunk(target % RegionFile::SIDE, target / RegionFile::SIDE, payload));
    FUZZ_CHECK(payload == saved);
    for (int i = 0; i < CHUNKS; i++) {
        if (i == target || !readable[i]) continue;
        FUZZ_CHECK(again.readChunk(i % RegionFile::SIDE, i / RegionFile::SIDE, payload));
        FUZZ_CHECK(payload == before[i]);
    }
    return 0;
}
