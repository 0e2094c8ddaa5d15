#pragma once

#include <cstddef>
#include <string>

class BitStream;
class Entity;
class ItemInstance;

// Field encodings that several packets share. Numbers go into the bit stream
// in network order (big-endian).
class PacketUtil {
public:
    // The size of a stack on the wire.
    static constexpr size_t ITEM_INSTANCE_BITS = 40;

    // id (16 bits, signed), count (8 bits, its low byte), aux (16 bits, its
    // low 16 bits, signed).
    static void writeItemInstance(const ItemInstance& item, BitStream* stream);
    // An id that names no item, or a packet too short to hold the three
    // fields, gives the empty, invalid stack.
    static ItemInstance readItemInstance(BitStream* stream);

    // Bounds on texts from the wire: the game's name boxes stop at 16
    // characters and a chat line at 116.
    static constexpr size_t MAX_NAME_LENGTH = 16;
    static constexpr size_t MAX_CHAT_LENGTH = 116;

    // A 16-bit byte count, then, from the next byte boundary, the bytes.
    static void writeString(const std::string& text, BitStream* stream);
    // False when the stream ends before the count or the bytes it announces;
    // a longer text than maxCharacters keeps its first maxCharacters.
    static bool readString(BitStream* stream, std::string& text, size_t maxCharacters);
    // The longest character of UTF-8.
    static constexpr size_t MAX_CHARACTER_BYTES = 4;
    // The first maxCharacters characters of a UTF-8 text, and never more
    // than MAX_CHARACTER_BYTES bytes a character (a cut never splits a
    // character).
    static std::string firstCharacters(const std::string& text, size_t maxCharacters);

    // The low 8 bits of value truncated toward zero, as a signed byte; any
    // float converts (0 for one that is not finite).
    static signed char lowByteOfTruncation(float value);

    // Entity motion in 8000ths of a tile a tick, held within +-3.9.
    static constexpr float MOTION_SCALE = 8000.0f;
    static constexpr float MAX_MOTION = 3.9f;
    static short motionToShort(float motion);
    static float motionFromShort(short value) { return value / MOTION_SCALE; }

    // An angle as one signed byte of 256 steps per turn.
    static signed char Rot_degreesToChar(float degrees);
    static float Rot_charToDegrees(signed char angle);
    static void Rot_entityToChar(const Entity* entity, signed char& yaw, signed char& pitch);
    // Sets the previous-tick rotation too, so that no turn is interpolated.
    static void Rot_charToEntity(Entity* entity, signed char yaw, signed char pitch);
};
