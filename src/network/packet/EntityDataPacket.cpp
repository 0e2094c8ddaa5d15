/*
 * Moves a tile entity's position and its tag, which the packet owns by value. The position is
 * narrowed on the wire, while the tag is streamed directly after it through the data adapters.
 */
#include "network/packet/EntityDataPacket.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "nbt/Tag.h"
#include "network/NetEventCallback.h"
#include "util/BitStream.h"
#include "util/RakDataInput.h"
#include "util/RakDataOutput.h"

EntityDataPacket::EntityDataPacket(int x, int y, int z, CompoundTag* source) : x(x), y(y), z(z) {
    // A null source leaves the tag empty.
    if (source == nullptr) return;
    std::unique_ptr<Tag> copy = source->copy();
    // Moves out of the temporary copy, so the caller's tag stays unchanged.
    tag = std::move(*static_cast<CompoundTag*>(copy.get()));
}

bool EntityDataPacket::read(BitStream* stream) {
    short tx = 0, tz = 0;
    uint8_t ty = 0;
    if (!stream->readInt16(tx) || !stream->readUInt8(ty) || !stream->readInt16(tz)) return false;
    x = tx;
    y = ty;
    z = tz;
    // Anything but a whole compound is no tile-entity state.
    RakDataInput in(stream);
    std::unique_ptr<Tag> named = Tag::readNamedTag(&in);
    // The type is checked before the cast below, which is valid only for a compound.
    if (named == nullptr || named->getId() != Tag::TAG_Compound) return false;
    tag = std::move(*static_cast<CompoundTag*>(named.get()));
    return true;
}

void EntityDataPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    // x and z must fit 16 signed bits and y must lie in 0 to 255; an x of 40000 would come back as
    // -25536.
    stream->writeInt16(static_cast<int16_t>(x));
    stream->writeUInt8(static_cast<uint8_t>(y));
    stream->writeInt16(static_cast<int16_t>(z));
    RakDataOutput out(stream);
    Tag::writeNamedTag(&tag, &out);
}

void EntityDataPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
