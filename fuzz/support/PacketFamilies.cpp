/*
 * Maps packet ids to fuzz targets and runs the round trip they share. The table drives both
 * directions: familyOf() goes from an id to its family, and fuzzPacketFamily() from a target name
 * and the first input byte to an id.
 */
#include "support/PacketFamilies.h"

#include <memory>

#include "network/CubeshirePackets.h"
#include "network/NetEventCallback.h"
#include "network/Packet.h"
#include "support/FuzzCheck.h"
#include "util/BitStream.h"

const std::vector<PacketFamily>& packetFamilies() {
    static const std::vector<PacketFamily> families = {
        {"packet_session", {130, 131, 132, 133, 134, 135, 158, 159, 182}},
        {"packet_entity_spawn", {136, 137, 138, 140, 141, 142, 143, 144, 147, 148, 149, 153}},
        {"packet_entity_state", {157, 167, 168, 169, 170, 171, 172, 173}},
        {"packet_block_events", {150, 151, 152, 154, 155, 156, 184}},
        {"packet_player_actions", {160, 161, 162, 163, 164, 166, 174, 175, 183, 185}},
        {"packet_containers", {176, 177, 178, 179, 180, 181}},
    };
    return families;
}

const PacketFamily* familyOf(int id) {
    for (const PacketFamily& family : packetFamilies()) {
        for (int member : family.ids) {
            if (member == id) return &family;
        }
    }
    return nullptr;
}

namespace {

std::vector<unsigned char> written(Packet& packet) {
    BitStream stream;
    packet.write(&stream);
    return std::vector<unsigned char>(stream.getData(), stream.getData() + stream.getNumberOfBytesUsed());
}

}  // namespace

void fuzzPacketFamily(const std::string& target, const uint8_t* data, size_t size) {
    if (size == 0) return;
    const PacketFamily* family = nullptr;
    // Compares the text of the names; an unknown target stops at the check below.
    for (const PacketFamily& f : packetFamilies()) family = f.target == target ? &f : family;
    FUZZ_CHECK(family != nullptr);
    // With the nine ids of packet_session, a first byte of 200 gives index 2, so id 132.
    const int id = family->ids[data[0] % family->ids.size()];

    std::unique_ptr<Packet> packet = CubeshirePackets::createPacket(id);
    FUZZ_CHECK(packet != nullptr);
    BitStream in(data + 1, size - 1);
    // A message that is refused is a valid outcome and ends the input.
    if (!packet->read(&in)) return;
    NetEventCallback ignoring;
    packet->handle(RakNet::RakNetGUID(1), &ignoring);

    const std::vector<unsigned char> once = written(*packet);
    // The written form starts with the id byte, which read() does not expect, so it is skipped
    // below.
    FUZZ_CHECK(!once.empty() && once[0] == id);
    std::unique_ptr<Packet> again = CubeshirePackets::createPacket(id);
    BitStream back(once.data() + 1, once.size() - 1);
    FUZZ_CHECK(again->read(&back));
    // Compared with the first writing, not with the input, which may hold bytes the reader did not
    // use.
    FUZZ_CHECK(written(*again) == once);
}
