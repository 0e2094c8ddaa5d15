// The readers of the session packets (login to world download, time, chat), as a peer sends them: the first byte picks the kind,
// the rest is the message. A message that reads writes bytes that read and
// write back the same.
#include <cstddef>
#include <cstdint>

#include "support/FuzzRegistry.h"
#include "support/PacketFamilies.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzPacketFamily("packet_session", data, size);
    return 0;
}
