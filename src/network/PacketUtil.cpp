#include "network/PacketUtil.h"

#include <cmath>
#include <cstdint>

#include "util/BitStream.h"
#include "world/entity/Entity.h"
#include "world/item/ItemInstance.h"

void PacketUtil::writeItemInstance(const ItemInstance& item, BitStream* stream) {
    stream->writeInt16(static_cast<int16_t>(item.getId()));
    stream->writeUInt8(static_cast<uint8_t>(item.count));
    stream->writeInt16(static_cast<int16_t>(item.getAuxValue()));
}

ItemInstance PacketUtil::readItemInstance(BitStream* stream) {
    int16_t id = 0;
    uint8_t count = 0;
    int16_t aux = 0;
    if (!stream->readInt16(id) || !stream->readUInt8(count) || !stream->readInt16(aux)) {
        return ItemInstance(false);
    }
    ItemInstance item(id, count, aux);
    return item.valid ? item : ItemInstance(false);
}

signed char PacketUtil::Rot_degreesToChar(float degrees) {
    float steps = degrees / 360.0f * 256.0f;
    // Only the low 8 bits of the whole steps matter; reducing first keeps the
    // conversion to int defined for any angle. fmod is exact, so the low bits
    // are those of the unreduced truncation.
    if (!std::isfinite(steps)) return 0;
    steps = std::fmod(steps, 256.0f);
    return static_cast<signed char>(static_cast<uint8_t>(static_cast<int>(steps) & 0xFF));
}

float PacketUtil::Rot_charToDegrees(signed char angle) {
    return static_cast<float>(angle) * 0.00390625f * 360.0f;
}

void PacketUtil::Rot_entityToChar(const Entity* entity, signed char& yaw, signed char& pitch) {
    yaw = Rot_degreesToChar(entity->yaw);
    pitch = Rot_degreesToChar(entity->pitch);
}

void PacketUtil::Rot_charToEntity(Entity* entity, signed char yaw, signed char pitch) {
    entity->yaw = entity->prevYaw = Rot_charToDegrees(yaw);
    entity->pitch = entity->prevPitch = Rot_charToDegrees(pitch);
}
