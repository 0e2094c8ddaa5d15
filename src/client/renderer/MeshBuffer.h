#pragma once

#include <cstdint>

#include "client/renderer/FacingRuns.h"

// Geometry on the GPU: a vertex buffer, an optional index buffer and what is
// needed to draw them every frame. Made by Tesselator::end(); owns its two
// buffer names (taken from and returned to glBufferPool) and is move-only.
// A mesh of whole quads in the tesselator's own index order holds the shared
// quad indices (QuadIndexBuffer) instead of a buffer of its own.
class MeshBuffer {
public:
    // The byte layout of one vertex: where each field sits and the stride.
    // Fields lie in the order they were first enabled; 255 marks an absent
    // field. Plain data, copied by value; GL-free except bindArrays().
    struct VertexFormat {
        enum Field : uint8_t { POSITION = 0, UV = 1, COLOR = 2, NORMAL = 3, FIELD_COUNT = 4 };

        // Bytes of each field: xyz floats, uv floats, RGBA bytes, xyz bytes and a pad.
        static constexpr uint8_t FieldSize[FIELD_COUNT] = {12, 8, 4, 4};
        static constexpr uint8_t ABSENT = 255;

        uint8_t offsets[FIELD_COUNT] = {ABSENT, ABSENT, ABSENT, ABSENT};
        uint8_t stride = 0;
        // Positions as three 16-bit integers and a pad (ShortPositions),
        // drawn with the model-view scaled to their unit.
        bool shortPositions = false;

        void enableField(Field field);
        bool has(Field field) const { return offsets[field] != ABSENT; }
        uint8_t offset(Field field) const { return offsets[field]; }
        // The four offsets read as one word: equal layouts share a key.
        uint32_t key() const;
        // Points the GL arrays at the bound array buffer with this layout.
        void bindArrays() const;
        // The same array pointers relative to base (client memory or 0).
        void pointArraysAt(const void* base) const;
    };

    // The GL type of indices of the given size in bytes (1, 2 or 4).
    static unsigned indexTypeOfSize(unsigned indexSize);

    MeshBuffer() = default;
    MeshBuffer(const VertexFormat* format, const void* vertices, int vertexCount, const void* indices, unsigned indexCount,
               unsigned indexSize, unsigned mode);
    MeshBuffer(const MeshBuffer&) = delete;
    MeshBuffer& operator=(const MeshBuffer&) = delete;
    MeshBuffer(MeshBuffer&& other) noexcept;
    MeshBuffer& operator=(MeshBuffer&& other) noexcept;
    ~MeshBuffer();

    // Uploads into this mesh, reusing its buffer names; on failure releases
    // both names and leaves the mesh empty.
    bool load(const VertexFormat* format, const void* vertices, int vertexCount, const void* indices, unsigned indexCount,
              unsigned indexSize, unsigned mode);
    // The upload step alone, leaving any clean-up to the caller.
    bool _load(const VertexFormat* format, const void* vertices, int vertexCount, const void* indices, unsigned indexCount,
               unsigned indexSize, unsigned mode);

    void render() const;
    // render() in two steps, for a caller that draws parts of the mesh:
    // binds the buffers and arrays, then draws the quads [first, first +
    // count) of every span of a mesh of indexed quads (six indices each) in
    // one call to the GL; the quads drawn.
    void bind() const;
    unsigned drawQuadSpans(const FacingRuns::Span* spans, int count) const;
    // Binds and draws the quads of a mesh sorted by facing that may show a
    // face to the eye (in the runs' own coordinates), in one call; the
    // quads drawn. The runs count from quad `offset` of the mesh.
    unsigned drawShown(const FacingRuns& runs, float eyeX, float eyeY, float eyeZ, unsigned offset = 0) const;
    bool isValid() const;
    // Returns both names to the pool and empties the mesh.
    void reset();

    unsigned getVertexBuffer() const { return vertexBuffer; }
    unsigned getIndexBuffer() const { return indexBuffer; }
    // The index buffer is the shared quad indices, not the mesh's own.
    bool sharesIndices() const { return sharedIndices; }
    int getVertexCount() const { return vertexCount; }
    unsigned getIndexCount() const { return indexCount; }
    unsigned getMode() const { return mode; }
    unsigned getIndexType() const { return indexType; }
    const VertexFormat* getFormat() const { return format; }

    // The place an owner keeps with its mesh (render chunks: their origin);
    // the mesh never reads it, and moving or resetting leaves it alone.
    float x = 0.0f, y = 0.0f, z = 0.0f;

private:
    void takeFields(MeshBuffer& other);
    void releaseBuffers();
    void releaseIndexBuffer();

    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int vertexCount = 0;
    unsigned indexCount = 0;
    unsigned mode = 0;
    unsigned indexType = 0;
    const VertexFormat* format = nullptr;
    bool sharedIndices = false;
};
