// A cached copy of a joined world's chunk file, packed, as the world cache
// keeps it. What inflates stays within the cache's limit and packs and
// inflates again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/FuzzCheck.h"
#include "util/Compression.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t LIMIT = ExternalFileLevelStorageSource::MAX_CACHE_BYTES;
    std::vector<unsigned char> chunks;
    if (!compression::gzip::decompressBytes(data, size, LIMIT, chunks)) return 0;
    FUZZ_CHECK(chunks.size() <= LIMIT);
    std::vector<unsigned char> packed, again;
    FUZZ_CHECK(compression::gzip::compressBytes(chunks.data(), chunks.size(), 1, packed));
    FUZZ_CHECK(compression::gzip::decompressBytes(packed.data(), packed.size(), LIMIT, again));
    FUZZ_CHECK(again == chunks);
    return 0;
}
