// The chat line as the host relays it: a joined client sends a chat message
// whose speaker and text are the input (a length byte, the speaker, then the
// text), as raw bytes on the wire. Whatever the host passes on comes under
// the sender's own name, holds at most the chat length in characters and
// four bytes a character, and is the first characters of what was sent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "network/PacketUtil.h"
#include "network/packet/MessagePacket.h"
#include "support/FuzzCheck.h"
#include "support/FuzzHost.h"
#include "support/FuzzRegistry.h"
#include "util/BitStream.h"

namespace {
constexpr uint64_t CLIENT = 1;
const std::string NAME = "client";
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t speakerLength = data[0] < size - 1 ? data[0] : size - 1;
    const std::string speaker(reinterpret_cast<const char*>(data + 1), speakerLength);
    const std::string text(reinterpret_cast<const char*>(data + 1 + speakerLength), size - 1 - speakerLength);

    FuzzHost host;
    host.join(NAME, CLIENT);
    host.run();
    host.peer->sent.clear();
    // The message as raw wire bytes: any lengths, any bytes.
    BitStream wire;
    wire.writeUInt8(MessagePacket::ID);
    PacketUtil::writeString(speaker, &wire);
    PacketUtil::writeString(text, &wire);
    host.peer->deliver(std::vector<unsigned char>(wire.getData(), wire.getData() + wire.getNumberOfBytesUsed()), CLIENT);
    host.run();

    for (const FakePeer::Sent& s : host.peer->sent) {
        if (s.bytes.empty() || s.bytes[0] != MessagePacket::ID) continue;
        BitStream in(s.bytes.data() + 1, s.bytes.size() - 1);
        MessagePacket relayed;
        FUZZ_CHECK(relayed.read(&in));
        FUZZ_CHECK(relayed.source == NAME);
        FUZZ_CHECK(relayed.message.size() <= PacketUtil::MAX_CHAT_LENGTH * PacketUtil::MAX_CHARACTER_BYTES);
        FUZZ_CHECK(relayed.message == PacketUtil::firstCharacters(text, PacketUtil::MAX_CHAT_LENGTH));
    }
    host.handler.onDisconnect(RakNet::RakNetGUID(CLIENT));
    return 0;
}
