/*
 * Converts between bytes and Base64 text. Encoding takes three bytes at a time as one 24-bit
 * number and cuts it into four 6-bit alphabet indexes. Decoding looks up each character in a table
 * built at compile time and collects the 6-bit values until a whole byte can be taken out.
 */
#include "util/Base64.h"

#include <array>
#include <cstdint>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// From this size on the output would reach 2^32 characters: (3221225470 + 2) / 3 * 4 = 4294967296.
constexpr uint64_t kEncodeLimit = 3221225470ull;

constexpr int kSkip = -2;
constexpr int kInvalid = -1;

constexpr std::array<int, 256> makeDecodeTable() {
    std::array<int, 256> table{};
    for (int& v : table) v = kInvalid;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r', '='}) table[c] = kSkip;
    return table;
}
constexpr std::array<int, 256> kDecode = makeDecodeTable();
}  // namespace

std::string Base64::base64Encode(const std::string& s) {
    if (s.size() >= kEncodeLimit) return "Converting too large a string to base64.";
    std::string out;
    out.reserve((s.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= s.size(); i += 3) {
        // The casts through unsigned char keep bytes from 0x80 up from sign-extending over their
        // neighbours. "Man" is 0x4D616E, which splits into 19, 22, 5, 46 and gives "TWFu".
        const uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(s[i])) << 16 |
                           static_cast<uint32_t>(static_cast<unsigned char>(s[i + 1])) << 8 |
                           static_cast<uint32_t>(static_cast<unsigned char>(s[i + 2]));
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const size_t rest = s.size() - i;
    if (rest > 0) {
        // One byte left gives two characters and "==", two give three and "=": "M" becomes "TQ==".
        uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(s[i])) << 16;
        if (rest == 2) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[i + 1])) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64::base64Decode(const std::string& s) {
    std::string out;
    out.reserve(s.size() / 4 * 3);
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : s) {
        const int value = kDecode[static_cast<unsigned char>(c)];
        if (value == kSkip) continue;
        if (value == kInvalid) return std::string();
        // Only the low bitCount bits still matter, at most 12 here; older ones may shift out at
        // the top.
        bits = (bits << 6) | static_cast<uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out += static_cast<char>((bits >> bitCount) & 0xFF);
        }
    }
    return out;
}
