/*
 * Moves two counted lists, items and then links, behind a window id. Both counts are always sent,
 * even when zero, because read expects the second one. read appends to items, so it needs a
 * freshly made packet.
 */
#include "network/packet/ContainerSetContentPacket.h"

#include <algorithm>
#include <cstdint>

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"

bool ContainerSetContentPacket::read(BitStream* stream) {
    short count = 0;
    if (!stream->readUInt8(windowId) || !stream->readInt16(count)) return false;
    // Counts from the wire are held against what the message can still hold.
    if (count > 0) {
        // Tested before reserve, so an oversized count allocates nothing: with 12 bytes left, at
        // most 2 items pass.
        if (static_cast<size_t>(count) > stream->getNumberOfBytesLeft() / 5) return false;
        items.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) items.push_back(PacketUtil::readItemInstance(stream));
    }
    short linkCount = 0;
    if (!stream->readInt16(linkCount)) return false;
    if (linkCount > 0) {
        if (static_cast<size_t>(linkCount) > stream->getNumberOfBytesLeft() / 4) return false;
        links.resize(static_cast<size_t>(linkCount));
        for (int& link : links) stream->readInt32(link);
    }
    return true;
}

void ContainerSetContentPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeUInt8(windowId);
    // A count must fit its 16 bits; no container comes near that.
    const size_t itemCount = std::min<size_t>(items.size(), INT16_MAX);
    // The capped count also bounds the loop, so the number announced matches the entries that
    // follow and the link count is found where read looks for it.
    stream->writeInt16(static_cast<short>(itemCount));
    for (size_t i = 0; i < itemCount; ++i) PacketUtil::writeItemInstance(items[i], stream);
    const size_t linkCount = std::min<size_t>(links.size(), INT16_MAX);
    stream->writeInt16(static_cast<short>(linkCount));
    for (size_t i = 0; i < linkCount; ++i) stream->writeInt32(links[i]);
}

void ContainerSetContentPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
