#include "client/renderer/culling/SectionOccluders.h"

namespace {

constexpr int SIDE = SectionOccluders::SIDE;

} // namespace

SectionOccluders::Run SectionOccluders::addRun(uint16_t layers, int x0, int z0, int x1, int z1, const Run& outer) {
    Run best;
    int start = -1;
    for (int y = 0; y <= SIDE; ++y) {
        const bool set = y < SIDE && (layers >> y & 1u) != 0;
        if (set && start < 0) start = y;
        if (!set && start >= 0) {
            if (y - start > best.y1 - best.y0) best = {start, y};
            start = -1;
        }
    }
    if (best.y1 <= best.y0 || outer.holds(best) || count_ == MAX_BOXES) return outer;
    boxes[count_++] = {static_cast<uint8_t>(x0), static_cast<uint8_t>(best.y0), static_cast<uint8_t>(z0),
                       static_cast<uint8_t>(x1), static_cast<uint8_t>(best.y1), static_cast<uint8_t>(z1)};
    // What a smaller box over these columns must go beyond to be added: the
    // longer of the two runs.
    return best.y1 - best.y0 >= outer.y1 - outer.y0 ? best : outer;
}

void SectionOccluders::addGroup(int size, int x0, int z0, const Run& outer) {
    const int cells = size / FINEST;
    uint16_t layers = 0xFFFF;
    for (int gx = x0 / FINEST; gx < x0 / FINEST + cells; ++gx)
        for (int gz = z0 / FINEST; gz < z0 / FINEST + cells; ++gz) layers &= finest[gx][gz];
    const Run held = addRun(layers, x0, z0, x0 + size, z0 + size, outer);
    if (size == FINEST) return;
    const int half = size / 2;
    for (int qx = 0; qx < 2; ++qx)
        for (int qz = 0; qz < 2; ++qz) addGroup(half, x0 + qx * half, z0 + qz * half, held);
}

void SectionOccluders::build(const uint8_t* opaque) {
    count_ = 0;
    // Bit y of a group's mask: every cell of the group's columns at layer y
    // is opaque.
    for (int gx = 0; gx < GROUPS; ++gx) {
        for (int gz = 0; gz < GROUPS; ++gz) {
            uint16_t mask = 0xFFFF;
            for (int x = gx * FINEST; x < (gx + 1) * FINEST; ++x) {
                for (int z = gz * FINEST; z < (gz + 1) * FINEST; ++z) {
                    const uint8_t* column = opaque + (x * SIDE + z) * SIDE;
                    uint16_t bits = 0;
                    for (int y = 0; y < SIDE; ++y) bits |= static_cast<uint16_t>((column[y] != 0 ? 1u : 0u) << y);
                    mask &= bits;
                }
            }
            finest[gx][gz] = mask;
        }
    }
    addGroup(SIDE, 0, 0, Run{});
}
