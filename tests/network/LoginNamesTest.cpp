/*
 * Checks that player names and chat texts stay bounded in bytes even when malformed UTF-8 makes a
 * long text count as few characters. The same oversized inputs go through name cleaning, through
 * plain cutting, and through a write and read of whole packets. Cleaning and cutting treat bad
 * bytes differently, so each has its own table of expected results.
 */
#include <gtest/gtest.h>

#include <string>

#include "network/LoginNames.h"
#include "network/PacketUtil.h"
#include "network/packet/LoginPacket.h"
#include "network/packet/MessagePacket.h"
#include "util/BitStream.h"

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; i++) out += piece;
    return out;
}

// One letter followed by a long tail of continuation bytes: a single
// "character" by a count of lead bytes.
const std::string LONG_TAIL = "a" + std::string(300, '\x80');
// U+1F600, four bytes.
const std::string FACE = "\xF0\x9F\x98\x80";

TEST(LoginNames, NamesKeepOnlyWholeSafeCharactersAndAreTrimmedAfterTheCut) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    // "Rowan the great one" cut at sixteen characters ends in the space after "great", so trimming
    // must follow the cut; otherwise it would differ from the same name typed without the space.
    // The literals before "B" are split because B is a hex digit and would be read as part of the
    // escape.
    const Case cases[] = {
        {"a plain name", "Alice", "Alice"},
        {"spaces around", "  Alice  ", "Alice"},
        {"a cut that ends in a space is trimmed again", "Rowan the great one", "Rowan the great"},
        {"the same name typed without it", "Rowan the great", "Rowan the great"},
        {"a letter with a tail of continuation bytes", LONG_TAIL, "a"},
        {"a tail in the middle", "Al" + std::string(40, '\xBF') + "ice", "Alice"},
        {"an overlong slash", "A\xC0\xAF" "B", "AB"},
        {"a lone surrogate", "A\xED\xA0\x80" "B", "AB"},
        {"a cut-off character at the end", "Alice\xE2\x82", "Alice"},
        {"sixteen four-byte characters stay", repeated(FACE, 20), repeated(FACE, 16)},
        {"accented letters stay", "Zo\xC3\xAB", "Zo\xC3\xAB"},
        {"a control character of the upper range", "Al\xC2\x85ice", "Alice"},
        {"path characters go", "../x/y", "..xy"},
        {"nothing but full stops", "...", ""},
        {"nothing but invalid bytes", std::string(20, '\xFF'), ""},
    };
    for (const Case& c : cases) {
        const std::string cleaned = LoginNames::clean(c.in);
        EXPECT_EQ(cleaned, c.out) << c.name;
        EXPECT_LE(cleaned.size(), PacketUtil::MAX_NAME_LENGTH * PacketUtil::MAX_CHARACTER_BYTES) << c.name;
    }
}

// Names that differ only in case count as the same. A number takes the place of trailing
// characters when there is no room: sixteen letters plus "3" lose the last letter, and "12" pushes
// out both the space and the "p".
TEST(LoginNames, NamesFoldAsTheirFileNamesAndNumbersStayWithinTheLength) {
    EXPECT_TRUE(LoginNames::same("ALICE", "alice"));
    EXPECT_TRUE(LoginNames::same("Rowan", LoginNames::DEFAULT_NAME));
    EXPECT_FALSE(LoginNames::same("Alice", "Alicia"));
    EXPECT_EQ(LoginNames::numbered("Rowan", 2), "Rowan2");
    EXPECT_EQ(LoginNames::numbered("Abcdefghijklmnop", 3), "Abcdefghijklmno3");
    EXPECT_EQ(LoginNames::numbered("Abcdefghijklmn p", 12), "Abcdefghijklmn12");
}

// Texts read off the wire are bounded in bytes as well as in characters.
TEST(PacketStrings, TextsAreBoundedInBytesAsWellAsCharacters) {
    struct Case {
        const char* name;
        std::string in;
        size_t characters;
        std::string out;
    };
    // Unlike cleaning, which keeps the "a" of the long tail and drops the rest, cutting ends
    // before the first overlong character and loses its lead byte as well: "Bob" and the tail give
    // "Bob", not "Boba".
    const Case cases[] = {
        {"short enough", "Alice", 16, "Alice"},
        {"cut at sixteen characters", repeated("ab", 10), 16, repeated("ab", 8)},
        {"four-byte characters count as one each", repeated(FACE, 20), 16, repeated(FACE, 16)},
        {"a tail longer than any character", LONG_TAIL, 16, ""},
        {"a tail after a good start", "Bob" + LONG_TAIL, 16, "Bob"},
        {"continuation bytes alone", std::string(500, '\x80'), 116, ""},
    };
    for (const Case& c : cases) {
        const std::string cut = PacketUtil::firstCharacters(c.in, c.characters);
        EXPECT_EQ(cut, c.out) << c.name;
        EXPECT_LE(cut.size(), c.characters * PacketUtil::MAX_CHARACTER_BYTES) << c.name;
    }
}

// A 116-"character" chat line and a 16-"character" name can be 64 kB on the
// wire; what is read is not.
TEST(PacketStrings, ALoginNameAndAChatLineReadBackWithinTheirBytes) {
    // Each long tail is 301 bytes with one lead byte, so 116 of them make 34916 bytes, and bare
    // continuation bytes fill the text up to 60000 without adding a lead byte. The first sixteen
    // tails, 4816 bytes, serve as the login name.
    const std::string huge = repeated(LONG_TAIL, 116) + std::string(60000 - 116 * 301, '\x80');
    LoginPacket login(huge.substr(0, 16 * 301), 1, "");
    BitStream loginStream;
    login.write(&loginStream);
    // Reading starts one byte in, past the leading byte that write puts out and read does not
    // take.
    BitStream loginIn(loginStream.getData() + 1, loginStream.getNumberOfBytesUsed() - 1);
    LoginPacket readLogin;
    ASSERT_TRUE(readLogin.read(&loginIn));
    EXPECT_LE(readLogin.userName.size(), PacketUtil::MAX_NAME_LENGTH * PacketUtil::MAX_CHARACTER_BYTES);

    MessagePacket line(huge, "Alice");
    BitStream lineStream;
    line.write(&lineStream);
    BitStream lineIn(lineStream.getData() + 1, lineStream.getNumberOfBytesUsed() - 1);
    MessagePacket readLine;
    ASSERT_TRUE(readLine.read(&lineIn));
    // The ordinary name beside the huge message must still come back whole.
    EXPECT_EQ(readLine.source, "Alice");
    EXPECT_LE(readLine.message.size(), PacketUtil::MAX_CHAT_LENGTH * PacketUtil::MAX_CHARACTER_BYTES);
}

}  // namespace
