#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "network/CubeshirePackets.h"
#include "network/FakePeer.h"
#include "network/Packet.h"
#include "util/BitStream.h"

// A packet a transport was given, as its receiver reads it.
struct SentPacket {
    int id;
    uint64_t target;
    bool broadcast;
    std::unique_ptr<Packet> packet;
};

// What was sent through the transport since the last call, decoded.
inline std::vector<SentPacket> takeSent(FakePeer& peer) {
    std::vector<SentPacket> out;
    for (const FakePeer::Sent& s : peer.sent) {
        BitStream stream(s.bytes.data(), s.bytes.size());
        uint8_t id = 0;
        stream.readUInt8(id);
        std::unique_ptr<Packet> packet = CubeshirePackets::createPacket(id);
        if (packet != nullptr && !packet->read(&stream)) packet.reset();
        out.push_back({id, s.target.g, s.broadcast, std::move(packet)});
    }
    peer.sent.clear();
    return out;
}

template <typename T>
std::vector<T*> sentOf(std::vector<SentPacket>& sent) {
    std::vector<T*> out;
    for (SentPacket& s : sent) {
        if (s.id == T::ID && s.packet != nullptr) out.push_back(static_cast<T*>(s.packet.get()));
    }
    return out;
}

// The message a packet makes on the wire.
inline std::vector<unsigned char> wireBytes(Packet& packet) {
    BitStream stream;
    packet.write(&stream);
    return std::vector<unsigned char>(stream.getData(), stream.getData() + stream.getNumberOfBytesUsed());
}
