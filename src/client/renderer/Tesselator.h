#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/renderer/MeshBuffer.h"
#include "client/renderer/UninitialisedAllocator.h"

class Vec3;

// The one vertex builder everything is drawn through. A batch opens with
// begin, takes per-vertex state (uv, colour, normal) and vertices, and is
// either closed into a GPU mesh (end) or drawn at once from client memory
// (draw). The vertex layout is made of the attributes set before the first
// vertex, in the order they were first set. Quads become indexed triangles.
// Only the main thread uses it; it is not re-entrant (code that must run
// inside another batch is folded in through the void flag).
class Tesselator {
public:
    using VertexFormat = MeshBuffer::VertexFormat;
    using Bytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

    // A closed batch as it lies in client memory: what end() uploads and
    // draw() hands to the GL. Valid until the next begin or clear.
    struct Batch {
        const VertexFormat* format = nullptr; // the cached record of the layout
        const uint8_t* vertices = nullptr;
        int vertexCount = 0;
        const uint8_t* indices = nullptr;
        unsigned indexCount = 0;
        unsigned indexSize = 0; // bytes per index: 2, or 4 once a vertex number passes 65,535
        unsigned mode = 0;

        // Whole quads as indexed triangle pairs, each vertex starting with
        // its position: what the sorts by facing and by cloud tile take.
        bool isQuadList() const;
    };

    static Tesselator instance;

    Tesselator();
    Tesselator(const Tesselator&) = delete;
    Tesselator& operator=(const Tesselator&) = delete;
    ~Tesselator();

    // Batches.
    void begin(int maxVertices);
    void begin(int mode, int maxVertices);
    MeshBuffer end();
    void draw(bool enableArrays = true);
    void cancel();
    void clear();
    void beginOverride();
    void endOverrideAndDraw();
    void voidBeginAndEndCalls(bool doVoid);
    // Nothing to prepare; the application calls it after setting GL state.
    void init() {}

    // Closes the open batch without any GL call (quads become triangle
    // indices); end() and draw() run it first. Empty when no batch is open,
    // the calls are voided or the batch has no vertex.
    Batch finishBatch();

    // Vertex state.
    void tex(float u, float v);
    void color(int r, int g, int b);
    void color(int r, int g, int b, int a);
    void color(float r, float g, float b);
    void color(float r, float g, float b, float a);
    void color(int rgb);
    void color(int rgb, int a);
    void color(signed char r, signed char g, signed char b);
    void colorABGR(int abgr);
    void noColor();
    void enableColor();
    int getColor() const { return static_cast<int>(packedColor); }
    void normal(float x, float y, float z);
    void normal(const Vec3& n);
    void vertex(float x, float y, float z);
    void vertexUV(float x, float y, float z, float u, float v);
    int getVertexCount() const { return vertexCount; }

    // Transform stage applied to every vertex.
    void offset(float x, float y, float z);
    void offset(const Vec3& o);
    void addOffset(float x, float y, float z);
    void addOffset(const Vec3& o);
    void scale2d(float x, float y);
    void scale3d(float x, float y, float z);
    void resetScale();
    void tilt();
    void resetTilt();

    // Indices, for batches whose callers write their own.
    void triangle(unsigned a, unsigned b, unsigned c);
    void quad(unsigned a, unsigned b, unsigned c, unsigned d);
    void quad(unsigned first, bool reversed);
    void quad(bool reversed);
    void setMaxVertexNumber(int n);

    // What the batch holds so far, for callers and tests that read the bytes.
    bool isTesselating() const { return tesselating; }
    bool isVoided() const { return voidCalls; }
    const VertexFormat& getFormat() const { return format; }
    const Bytes& getVertexBytes() const { return vertexBytes; }
    const Bytes& getIndexBytes() const { return indexBytes; }
    unsigned getIndexCount() const { return indexCount; }
    int getIndexWidth() const { return indexWidth; }
    size_t getCachedFormatCount() const { return formatCache.size(); }

private:
    void setPackedColor(uint32_t abgr);
    void addField(VertexFormat::Field field);
    // Makes room for count more indices up to largest, widening to 32 bits
    // when a vertex number no longer fits in 16; returns where they go.
    uint8_t* growIndices(unsigned count, unsigned largest);
    void appendIndices(std::initializer_list<unsigned> indices);
    void buildQuadIndices();
    const VertexFormat* cachedFormat();
    void resetBatchData();
    static void drawFromClientMemory(const Batch& batch, bool enableArrays);

    Bytes vertexBytes;
    Bytes indexBytes;
    int indexWidth = 0; // bytes per index; 0 = not chosen yet
    unsigned indexCount = 0;
    std::unordered_map<uint32_t, std::unique_ptr<VertexFormat>> formatCache;
    VertexFormat format;
    int reserveHint = 0;
    float xo = 0.0f, yo = 0.0f, zo = 0.0f;
    float u = 0.0f, v = 0.0f;
    uint32_t packedColor = 0;
    int8_t normalBytes[4] = {0, 0, 0, 0};
    float scale2dX = 1.0f, scale2dY = 1.0f;
    float scale3dX = 1.0f, scale3dY = 1.0f, scale3dZ = 1.0f;
    bool tilted = false;
    float tiltMatrix[16];
    bool formatOpen = false;
    bool noColorFlag = false;
    bool voidCalls = false;
    int vertexCount = 0;
    bool tesselating = false;
    unsigned mode = 0;
};
