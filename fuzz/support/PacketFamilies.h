#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The packet kinds grouped as their readers are: one fuzz target per group.
// An input is one byte that picks a kind of the group (modulo its size),
// then the message after the id byte.
struct PacketFamily {
    const char* target;
    std::vector<int> ids;
};

const std::vector<PacketFamily>& packetFamilies();
// The family that holds the id; null for none.
const PacketFamily* familyOf(int id);

// Reads the input as the picked kind. A message that reads is written, and
// what it wrote must read again and write the same bytes; the packet is
// handed to a handler that ignores everything.
void fuzzPacketFamily(const std::string& target, const uint8_t* data, size_t size);
