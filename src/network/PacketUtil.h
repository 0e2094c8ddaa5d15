#pragma once

class BitStream;
class Entity;
class ItemInstance;

// Field encodings that several packets share. Numbers go into the bit stream
// in network order (big-endian).
class PacketUtil {
public:
    // id (16 bits, signed), count (8 bits, its low byte), aux (16 bits, its
    // low 16 bits, signed).
    static void writeItemInstance(const ItemInstance& item, BitStream* stream);
    // An id that names no item, or a packet too short to hold the three
    // fields, gives the empty, invalid stack.
    static ItemInstance readItemInstance(BitStream* stream);

    // An angle as one signed byte of 256 steps per turn.
    static signed char Rot_degreesToChar(float degrees);
    static float Rot_charToDegrees(signed char angle);
    static void Rot_entityToChar(const Entity* entity, signed char& yaw, signed char& pitch);
    // Sets the previous-tick rotation too, so that no turn is interpolated.
    static void Rot_charToEntity(Entity* entity, signed char yaw, signed char pitch);
};
