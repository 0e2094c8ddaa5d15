// The packet fields several packets share, as a peer sends them: item
// stacks and angles read to the end of the packet. A stack that reads as
// valid writes back to the bytes it came from.
#include <cstddef>
#include <cstdint>

#include "StreamBytes.h"
#include "network/PacketUtil.h"
#include "support/FuzzCheck.h"
#include "support/FuzzRegistry.h"
#include "world/item/ItemInstance.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t STACK_BYTES = 5;
    for (size_t at = 0; at + STACK_BYTES <= size; at += STACK_BYTES) {
        BitStream in(data + at, STACK_BYTES);
        const ItemInstance stack = PacketUtil::readItemInstance(&in);
        if (!stack.valid) continue;
        BitStream out;
        PacketUtil::writeItemInstance(stack, &out);
        FUZZ_CHECK(bytesOf(out) == Bytes(data + at, data + at + STACK_BYTES));
    }
    for (size_t i = 0; i < size; i++) {
        const float degrees = PacketUtil::Rot_charToDegrees((signed char)data[i]);
        FUZZ_CHECK(PacketUtil::Rot_degreesToChar(degrees) == (signed char)data[i]);
    }
    return 0;
}
