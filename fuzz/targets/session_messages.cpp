// The network session's event pump over messages a peer or a pinged host
// sends: each input is a run of messages, a length byte before each. The
// first byte chooses whether this machine hosts (every game message
// allowed) or is a logged-in client. Nothing a message holds may crash the
// pump, and the list of found games keeps its bound on name length.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "network/FakePeer.h"
#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "network/PingedCompatibleServer.h"
#include "network/RakNetInstance.h"
#include "support/FuzzCheck.h"
#include "support/FuzzRegistry.h"

namespace {
class AllowingHandler : public NetEventCallback {
public:
    bool allowIncomingPacketId(const RakNet::RakNetGUID&, int) override { return true; }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    auto transport = std::make_unique<FakePeer>();
    FakePeer* peer = transport.get();
    uint32_t now = 0;
    RakNetInstance session(std::move(transport), [&now] { return now; });
    if (data[0] & 1) {
        session.host("", 19132, 4);
    } else {
        session.pingForHosts(19132);
        session.setIsLoggedIn(true);
    }
    size_t at = 1;
    uint16_t port = 19132;
    while (at < size) {
        const size_t length = data[at++];
        const size_t take = length < size - at ? length : size - at;
        peer->deliver(std::vector<unsigned char>(data + at, data + at + take), at,
                      RakNet::SystemAddress(0x7F000001, port++));
        at += take;
    }
    AllowingHandler handler;
    session.runEvents(&handler);
    now += 5000;
    session.runEvents(&handler);
    for (const PingedCompatibleServer& found : *session.getServerList()) {
        FUZZ_CHECK(found.name.size() <= 4 * PacketUtil::MAX_NAME_LENGTH);
    }
    return 0;
}
