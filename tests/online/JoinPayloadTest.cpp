/*
 * Checks the join payload at two levels, first as plain bytes and then as encrypted Base64 text.
 * The packer tests feed known random words in and compare the bytes with ones built by hand in
 * this file. The connector tests rebuild the same plain bytes, add the expected padding, encrypt
 * them with the openssl command and compare the Base64 text. The fixed words make the output
 * repeatable, so a test that needs an exact result starts from a fresh word source.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TempFolderTest.h"
#include "online/FixedWordSource.h"
#include "online/QVRPayloadPacker.h"
#include "online/SystemRandomWordSource.h"
#include "online/TarvokConnector.h"
#include "online/TestCommand.h"
#include "util/Base64.h"

namespace {

// Four words of four bytes fill the last 16 bytes of a payload. Their bytes differ within a word
// and some exceed 0x7F, so a wrong byte order or a sign extension shows up.
const std::vector<uint32_t> WORDS = {0x01020304u, 0xA0B0C0D0u, 0xDEADBEEFu, 0x00000007u};

// Appends one value at a time, so zero bytes are kept instead of ending the string.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// The payload written out by hand: id, length, name, the four test words.
std::string plainPayload(int64_t id, const std::string& name) {
    std::string out;
    // Shifting the id as unsigned puts its highest byte first and handles negative ids: -2 becomes
    // seven FF bytes and then FE.
    for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>((static_cast<uint64_t>(id) >> shift) & 0xFF);
    out += static_cast<char>(name.size() >> 8);
    out += static_cast<char>(name.size() & 0xFF);
    out += name;
    for (uint32_t w : WORDS)
        for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((w >> shift) & 0xFF);
    return out;
}

// The loop variable is unsigned because a byte such as 0xA0 in a signed char would give a negative
// index into digits.
std::string hex(const std::string& data) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : data) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::unique_ptr<TarvokConnector> connectorWith(std::shared_ptr<IRandomWordSource> words) {
    OnlineServiceConfig config;
    config.wordSource = std::move(words);
    return std::make_unique<TarvokConnector>(nullptr, LoginInformation(), config);
}

TEST(QVRPayloadPackerTest, PayloadLayout) {
    struct Row {
        const char* name;
        int64_t id;
        std::string playerName;
        std::string expected;
    };
    // The first row is spelled out byte by byte, so it also checks the layout that plainPayload
    // assumes for the others. The UTF-8 name counts 7 bytes, not 5 letters. Its literal is split
    // before the e, which would otherwise be read as another hex digit of the escape.
    const std::vector<Row> rows = {
        {"id 1, name A", 1, "A",
         bytes({0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0x41, 1, 2, 3, 4, 0xA0, 0xB0, 0xC0, 0xD0, 0xDE, 0xAD, 0xBE, 0xEF, 0, 0,
                0, 7})},
        {"empty name", 5, "", plainPayload(5, "")},
        {"negative id", -2, "ABCDEF", plainPayload(-2, "ABCDEF")},
        {"UTF-8 name", 0x0102030405060708, "Gr\xc3\xbc\xc3\x9f" "e", plainPayload(0x0102030405060708, "Gr\xc3\xbc\xc3\x9f" "e")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedWordSource words(WORDS);
        std::string payload = QVRPayloadPacker(words).writeBitStream(row.id, row.playerName);
        // Comparing as hex keeps a failure message readable when the payload holds unprintable
        // bytes.
        EXPECT_EQ(hex(payload), hex(row.expected));
        EXPECT_EQ(payload.size(), QVRPayloadPacker::FIXED_BYTES + row.playerName.size());
        EXPECT_EQ(words.drawn(), 4u);
    }
}

TEST(QVRPayloadPackerTest, UnwritablePayloadsGiveNothing) {
    FixedWordSource none({});
    EXPECT_EQ(QVRPayloadPacker(none).writeBitStream(1, "A"), "");
    FixedWordSource words(WORDS);
    // The length field has two bytes, so 65535 is the longest name that fits; 65536 would need a
    // third.
    EXPECT_EQ(QVRPayloadPacker(words).writeBitStream(1, std::string(65536, 'n')), "");
    EXPECT_EQ(QVRPayloadPacker(words).writeBitStream(1, std::string(65535, 'n')).size(), 65535u + 26u);
}

TEST(QVRPayloadPackerTest, SystemWordsDifferFromPayloadToPayload) {
    SystemRandomWordSource system;
    QVRPayloadPacker packer(system);
    std::string first = packer.writeBitStream(9, "Same");
    std::string second = packer.writeBitStream(9, "Same");
    ASSERT_EQ(first.size(), 30u);
    // The first 14 bytes are id, length and the four letters of the name, the same in both
    // payloads. The 16 after them come from the system's random words.
    EXPECT_EQ(first.substr(0, 14), second.substr(0, 14));
    EXPECT_NE(first.substr(14), second.substr(14));
}

// The encrypted text is checked against the openssl command's own AES.
class JoinPayloadTest : public TempFolderTest {
protected:
    std::string opensslEcb(const std::string& key, const std::string& plain) {
        writeFile(at("plain.bin"), plain);
        // The key length picks the cipher: 16 bytes give -aes-128-ecb, 24 give 192 and 32 give
        // 256. With -nopad openssl adds nothing of its own, so the plain text must already fill
        // whole 16-byte blocks.
        const std::string mode = "-aes-" + std::to_string(key.size() * 8) + "-ecb";
        int code = TestCommand::run({"openssl", "enc", mode, "-nopad", "-K", hex(key), "-in", at("plain.bin"),
                                     "-out", at("cipher.bin")});
        EXPECT_EQ(code, 0) << "openssl enc " << mode;
        return readFile(at("cipher.bin"));
    }
};

TEST_F(JoinPayloadTest, EncryptedPayloadMatchesAnIndependentAes) {
    struct Row {
        const char* name;
        int64_t id;
        std::string playerName;
        std::string key;
        std::string padding;
        size_t textLength;
    };
    const std::string key16 = "0123456789abcdef";
    const std::string key24 = "0123456789abcdefGHIJKLMN";
    const std::string key32 = bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0xF0, 0xF1, 0xF2, 0xF3,
                                     0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF});
    // Padding counts up from 1 until the block is full, unlike the common scheme that repeats the
    // pad length, and a full block gets none. For "A", 26 + 1 = 27 bytes need 5 more to reach 32,
    // and Base64 turns 32 bytes into 44 characters. The longest name gives 454 + 26 = 480 bytes,
    // which is 640 characters.
    const std::vector<Row> rows = {
        {"id 1, name A: 27 bytes padded with 1 to 5", 1, "A", key16, bytes({1, 2, 3, 4, 5}), 44},
        {"empty name: 26 bytes padded with 1 to 6", 0, "", key24, bytes({1, 2, 3, 4, 5, 6}), 44},
        {"32 bytes get no padding", -2, "ABCDEF", key32, "", 44},
        {"33 bytes padded to 48", 77, "ABCDEFG", key16,
         bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 64},
        {"longest name fills 480 bytes", 3, std::string(454, 'n'), key32, "", 640},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto connector = connectorWith(std::make_shared<FixedWordSource>(WORDS));
        std::string text = connector->getEncryptedJoinDataString(row.id, row.playerName, row.key);
        EXPECT_EQ(text.size(), row.textLength);
        std::string plain = plainPayload(row.id, row.playerName) + row.padding;
        // Stops here if a row's padding is miscounted, since openssl would reject the partial
        // block and hide the real mistake.
        ASSERT_EQ(plain.size() % 16, 0u);
        EXPECT_EQ(text, Base64::base64Encode(opensslEcb(row.key, plain)));
    }
}

TEST_F(JoinPayloadTest, BadKeysAndLongNamesAreRefused) {
    struct Row {
        const char* name;
        std::string playerName;
        size_t keyBytes;
    };
    // Each row breaks one rule only: the short names go with a bad key, and the long name with a
    // valid 16-byte key. At 455 bytes the payload is 481, one more than the 480 accepted above.
    const std::vector<Row> rows = {
        {"no key", "A", 0},
        {"15-byte key", "A", 15},
        {"17-byte key", "A", 17},
        {"31-byte key", "A", 31},
        {"33-byte key", "A", 33},
        {"name one byte too long", std::string(455, 'n'), 16},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto connector = connectorWith(std::make_shared<FixedWordSource>(WORDS));
        // Capture surrounds just the call under test and must end before the next row starts its
        // own. Searching for four k's also catches a key that is printed in part.
        testing::internal::CaptureStdout();
        std::string text = connector->getEncryptedJoinDataString(1, row.playerName, std::string(row.keyBytes, 'k'));
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(text, "");
        // The key itself never reaches the log.
        EXPECT_EQ(output.find("kkkk"), std::string::npos) << output;
    }
    // Key and name are valid here, so the empty word list is the one reason left for an empty
    // result.
    auto failing = connectorWith(std::make_shared<FixedWordSource>(std::vector<uint32_t>{}));
    EXPECT_EQ(failing->getEncryptedJoinDataString(1, "A", std::string(16, 'k')), "");
}

}  // namespace
