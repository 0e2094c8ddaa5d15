#include "network/PacketUtil.h"

#include <algorithm>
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

void PacketUtil::writeString(const std::string& text, BitStream* stream) {
    const size_t length = std::min<size_t>(text.size(), UINT16_MAX);
    stream->writeUInt16(static_cast<uint16_t>(length));
    stream->alignWriteToByteBoundary();
    stream->writeBytes(text.data(), length);
}

bool PacketUtil::readString(BitStream* stream, std::string& text, size_t maxCharacters) {
    uint16_t length = 0;
    if (!stream->readUInt16(length) || !stream->alignReadToByteBoundary()) return false;
    if (stream->getNumberOfBytesLeft() < length) return false;
    std::string bytes(length, '\0');
    if (!stream->readBytes(bytes.data(), length)) return false;
    text = firstCharacters(bytes, maxCharacters);
    return true;
}

std::string PacketUtil::firstCharacters(const std::string& text, size_t maxCharacters) {
    // Every byte that is not a continuation byte starts a character. The
    // bytes are bounded too: a lead byte with a long tail of continuation
    // bytes is one "character" by that count, but no character is longer
    // than MAX_CHARACTER_BYTES.
    const size_t maxBytes = maxCharacters * MAX_CHARACTER_BYTES;
    size_t characters = 0;
    size_t start = 0;  // where the character that ends at the next start began
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (i > maxBytes) return text.substr(0, start);
        if (i == text.size()) return text;
        if (characters == maxCharacters) return text.substr(0, i);
        characters++;
        start = i;
    }
    return text;
}

signed char PacketUtil::lowByteOfTruncation(float value) {
    // Only the low 8 bits of the whole part matter; reducing first keeps the
    // conversion to int defined for any value. fmod is exact, so the low bits
    // are those of the unreduced truncation.
    if (!std::isfinite(value)) return 0;
    value = std::fmod(value, 256.0f);
    return static_cast<signed char>(static_cast<uint8_t>(static_cast<int>(value) & 0xFF));
}

short PacketUtil::motionToShort(float motion) {
    if (std::isnan(motion)) return 0;
    if (motion > MAX_MOTION) return static_cast<short>(MAX_MOTION * MOTION_SCALE);
    if (motion <= -MAX_MOTION) return static_cast<short>(-MAX_MOTION * MOTION_SCALE);
    // Truncated toward zero; the small nudge away from zero keeps a value
    // that was itself read off the wire (n / 8000 held in a float, a hair
    // below n / 8000) sending n again rather than n - 1.
    const double scaled = static_cast<double>(motion) * MOTION_SCALE;
    return static_cast<short>(std::trunc(scaled + std::copysign(1.0e-3, scaled)));
}

signed char PacketUtil::Rot_degreesToChar(float degrees) { return lowByteOfTruncation(degrees / 360.0f * 256.0f); }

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
