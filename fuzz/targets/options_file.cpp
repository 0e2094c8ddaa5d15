// options.txt in the settings folder. Options read from any file save to a
// file that reads back to the same options.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "client/Options.h"
#include "support/FuzzCheck.h"
#include "support/FuzzWorldFolder.h"

namespace {
std::string savedAfterReading(const std::string& folder) {
    Options options;
    options.init(nullptr, folder);
    options.update();
    options.save();
    std::ifstream in(folder + "/options.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = FuzzWorldFolder::with("settings", "options.txt", data, size);
    const std::string once = savedAfterReading(folder);
    FUZZ_CHECK(!once.empty());
    FUZZ_CHECK(savedAfterReading(folder) == once);
    return 0;
}
