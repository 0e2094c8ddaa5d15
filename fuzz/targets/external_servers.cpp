// external_servers.txt in the settings folder. The servers read from any
// file save to a file that reads back to the same list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/ExternalServerFile.h"
#include "support/FuzzCheck.h"
#include "support/FuzzWorldFolder.h"

namespace {
bool sameServers(const ExternalServerFile& a, const ExternalServerFile& b) {
    const auto& x = a.getExternalServers();
    const auto& y = b.getExternalServers();
    if (x.size() != y.size()) return false;
    for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j) {
        if (i->first != j->first || i->second.id != j->second.id ||
            i->second.name != j->second.name || i->second.address != j->second.address ||
            i->second.port != j->second.port) {
            return false;
        }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder =
        FuzzWorldFolder::with("settings", "external_servers.txt", data, size);
    ExternalServerFile file(folder);
    file.load();
    FUZZ_CHECK(file.save());
    ExternalServerFile back(folder);
    back.load();
    FUZZ_CHECK(sameServers(file, back));
    return 0;
}
