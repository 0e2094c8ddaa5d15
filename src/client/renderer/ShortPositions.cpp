/*
 * Packs a mesh by taking the new layout from shortForm, then rewriting each vertex: the position
 * through toUnits, the other bytes unchanged. A single refused coordinate fails the whole mesh.
 */
#include "client/renderer/ShortPositions.h"

#include <cmath>
#include <cstring>

namespace {

constexpr uint8_t FLOAT_POSITION_BYTES = 12;

// A coordinate as a whole number of units, if it is exactly one.
bool toUnits(float value, int16_t& units) {
    // Scaling by a power of two adds no rounding here: 0.0625 becomes 64 and passes, 0.1 becomes
    // about 102.4 and is refused.
    const float scaled = value * static_cast<float>(ShortPositions::UNITS_PER_BLOCK);
    // Written as a negated range test so that NaN fails too, before the cast that could not
    // represent it.
    if (!(scaled >= -32767.0f && scaled <= 32767.0f) || scaled != std::nearbyint(scaled)) return false;
    // An integer zero has no sign, so -0.0 would come back as +0.0.
    if (scaled == 0.0f && std::signbit(scaled)) return false;
    units = static_cast<int16_t>(scaled);
    return true;
}

} // namespace

bool ShortPositions::shortForm(const VertexFormat& from, VertexFormat& to) {
    if (from.shortPositions || from.offset(VertexFormat::POSITION) != 0) return false;
    to = from;
    to.shortPositions = true;
    // The 4 bytes saved move every later field forward: offset 12 becomes 8, and a stride of 32
    // becomes 28.
    constexpr uint8_t SAVED = FLOAT_POSITION_BYTES - POSITION_BYTES;
    for (int f = 0; f < VertexFormat::FIELD_COUNT; ++f) {
        if (f != VertexFormat::POSITION && from.offsets[f] != VertexFormat::ABSENT) {
            to.offsets[f] = static_cast<uint8_t>(from.offsets[f] - SAVED);
        }
    }
    to.stride = static_cast<uint8_t>(from.stride - SAVED);
    return true;
}

bool ShortPositions::convert(const uint8_t* vertices, int vertexCount, const VertexFormat& from, Bytes& out) {
    VertexFormat to;
    if (vertices == nullptr || vertexCount <= 0 || !shortForm(from, to)) return false;
    const size_t rest = static_cast<size_t>(from.stride) - FLOAT_POSITION_BYTES;
    out.resize(static_cast<size_t>(vertexCount) * to.stride);
    uint8_t* at = out.data();
    for (int v = 0; v < vertexCount; ++v, vertices += from.stride, at += to.stride) {
        float position[3];
        std::memcpy(position, vertices, sizeof position);
        // The fourth value stays 0, so the pad bytes are always defined.
        int16_t units[4] = {0, 0, 0, 0};
        for (int a = 0; a < 3; ++a) {
            if (!toUnits(position[a], units[a])) return false;
        }
        std::memcpy(at, units, sizeof units);
        std::memcpy(at + POSITION_BYTES, vertices + FLOAT_POSITION_BYTES, rest);
    }
    return true;
}
