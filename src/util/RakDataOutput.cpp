/*
 * Appends raw bytes to the bit stream; a zero or negative count writes nothing.
 */
#include "util/RakDataOutput.h"

#include "util/BitStream.h"

void RakDataOutput::writeBytes(const void* src, int count) {
    if (count <= 0) return;
    stream->writeBits(static_cast<const unsigned char*>(src), static_cast<size_t>(count) * 8, true);
}
