// Login names and the player files they name: each input is a name as a
// client sends it. What the host keeps of it is well-formed UTF-8 of at most
// sixteen characters and four bytes each, with no control or path
// characters and no spaces at either end; cleaning it again changes
// nothing; and every name kept has a player file inside the players folder,
// the same file for names that differ only in case.
#include <utf8proc.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "network/LoginNames.h"
#include "network/PacketUtil.h"
#include "support/FuzzCheck.h"
#include "util/Util.h"
#include "world/level/storage/ExternalFileLevelStorage.h"

namespace {
const std::string DIR = "players";

void checkKept(const std::string& name) {
    FUZZ_CHECK(name.size() <= PacketUtil::MAX_NAME_LENGTH * PacketUtil::MAX_CHARACTER_BYTES);
    FUZZ_CHECK(LoginNames::clean(name) == name);
    if (name.empty()) return;
    FUZZ_CHECK(name.front() != ' ' && name.back() != ' ');
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(name.data());
    const auto length = static_cast<utf8proc_ssize_t>(name.size());
    size_t characters = 0;
    for (utf8proc_ssize_t at = 0; at < length; characters++) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(bytes + at, length - at, &cp);
        FUZZ_CHECK(n > 0);
        FUZZ_CHECK(cp >= 0x20 && cp != 0x7f && !(cp >= 0x80 && cp < 0xa0));
        FUZZ_CHECK(cp >= 0x80 || std::strchr("/\\`?*<>|\":", static_cast<int>(cp)) == nullptr);
        at += n;
    }
    FUZZ_CHECK(characters <= PacketUtil::MAX_NAME_LENGTH);
    const std::string path = ExternalFileLevelStorage::playerFilePath(DIR, name);
    FUZZ_CHECK(!path.empty());
    FUZZ_CHECK(path.rfind(DIR + "/", 0) == 0);
    FUZZ_CHECK(path.find('/', DIR.size() + 1) == std::string::npos);
    FUZZ_CHECK(path != DIR + "/..dat" && path != DIR + "/.dat");
    FUZZ_CHECK(ExternalFileLevelStorage::playerFilePath(DIR, Util::toLower(name)) == path);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string raw(reinterpret_cast<const char*>(data), size);
    // As the login packet reads it, and as it would be if nothing cut it.
    checkKept(LoginNames::clean(PacketUtil::firstCharacters(raw, PacketUtil::MAX_NAME_LENGTH)));
    const std::string kept = LoginNames::clean(raw);
    checkKept(kept);
    if (!kept.empty()) {
        for (int n : {2, 9, 10, 123}) checkKept(LoginNames::numbered(kept, n));
    }
    return 0;
}
