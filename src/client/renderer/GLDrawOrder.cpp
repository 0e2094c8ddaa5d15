/*
 * Decides from two strings of the GL whether flushed work keeps its order between contexts.
 */
#include "client/renderer/GLDrawOrder.h"

#include <cstdlib>
#include <string_view>

bool GLDrawOrder::keepsFlushOrder(const char* renderer, const char* version) {
    if (renderer == nullptr || version == nullptr) return false;
    if (std::string_view(renderer).substr(0, 9) != "llvmpipe ") return false;
    // "4.5 (Compatibility Profile) Mesa 22.3.6": the release after "Mesa ".
    const std::string_view v(version);
    const size_t at = v.find("Mesa ");
    if (at == std::string_view::npos) return false;
    const char* digits = version + at + 5;
    char* end = nullptr;
    const long release = std::strtol(digits, &end, 10);
    // strtol stops at the dot: "22.3.6" gives 22 and passes, "21.3" gives 21 and fails.
    return end != digits && *end == '.' && release >= 22;
}
