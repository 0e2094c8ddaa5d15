#pragma once

#include <cstdint>
#include <vector>

#include "client/renderer/MeshBuffer.h"
#include "client/renderer/UninitialisedAllocator.h"

// A chunk mesh whose corners all lie exactly on a grid of 1/1024 of a block
// within 32 blocks of its origin (every plain block's do, and most shapes
// made of sixteenths) keeps them as three 16-bit integers in that unit and a
// pad: 8 bytes a vertex instead of 12. It is drawn with the model-view
// matrix scaled by the unit, a power of two: its columns scaled by 2^-10 and
// the corners by 2^10 multiply to the very same products, so every corner
// lands where its floats would have put it and the picture stays the same.
// A mesh with any other corner keeps its floats. GL-free.
class ShortPositions {
public:
    using VertexFormat = MeshBuffer::VertexFormat;
    using Bytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

    static constexpr int UNITS_PER_BLOCK = 1024;
    static constexpr float UNIT = 1.0f / UNITS_PER_BLOCK;
    static constexpr uint8_t POSITION_BYTES = 8;

    // The layout of `from` with its position (first, as three floats) as
    // three integers and a pad, the other fields after it in their order;
    // false when `from` does not start with a float position.
    static bool shortForm(const VertexFormat& from, VertexFormat& to);
    // The vertices (of layout `from`) in the short form into out, when
    // every position is exactly a whole number of units in 16 bits (a
    // negative zero is not); false otherwise, out then left unspecified.
    static bool convert(const uint8_t* vertices, int vertexCount, const VertexFormat& from, Bytes& out);
};
