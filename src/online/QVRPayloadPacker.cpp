/*
 * Builds the join payload front to back in one string, after every check that can fail, so a
 * caller gets a whole payload or an empty string.
 */
#include "online/QVRPayloadPacker.h"

#include "online/IRandomWordSource.h"

namespace {

// Highest byte first: 258 in two bytes gives 1, then 2.
void putBigEndian(std::string& out, uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

std::string QVRPayloadPacker::writeBitStream(int64_t serverId, const std::string& name) {
    // The words are drawn before anything is written.
    uint32_t words[4];
    for (uint32_t& word : words) {
        if (!random.nextWord(word)) return "";
    }
    if (name.size() > UINT16_MAX) return "";

    std::string out;
    // 8 + 2 + 4 * 4 = 26 bytes besides the name.
    out.reserve(FIXED_BYTES + name.size());
    putBigEndian(out, static_cast<uint64_t>(serverId), 8);
    putBigEndian(out, name.size(), 2);
    out += name;
    for (uint32_t word : words) putBigEndian(out, word, 4);
    return out;
}
