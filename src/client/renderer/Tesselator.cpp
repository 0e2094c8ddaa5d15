/*
 * Collects vertices one at a time into a single interleaved batch, then turns it into a MeshBuffer
 * or draws it straight from memory. begin opens a batch, the setters store the current texture
 * coordinates, colour and normal, and vertex writes those together with the transformed position.
 * The fields set before the first vertex decide the layout for the whole batch. finishBatch closes
 * it for both end and draw, adding indices for quads. While voidCalls is set, nested begin, end
 * and draw calls do nothing, so several pieces gather in one batch. Offset, scale and tilt outlive
 * a batch until changed.
 */
#include "client/renderer/Tesselator.h"

#include <algorithm>
#include <cstring>

#include <epoxy/gl.h>

#include "client/renderer/EnableClientState.h"
#include "client/renderer/GateTurn.h"
#include "math/Vec3.h"

Tesselator Tesselator::instance;

namespace {

constexpr int QUAD_INDICES = 6;
constexpr unsigned LARGEST_SHORT_INDEX = 0xFFFF;

int clampByte(int value) {
    return std::clamp(value, 0, 255);
}

// value × scale truncated toward zero and clamped; NaN gives 0.
int scaledComponent(float value, float scale, int low, int high) {
    const float scaled = value * scale;
    // Only NaN differs from itself. It must go before the cast, as must values out of range, since
    // converting those to int is undefined.
    if (scaled != scaled) return 0;
    if (scaled <= static_cast<float>(low)) return low;
    if (scaled >= static_cast<float>(high)) return high;
    return static_cast<int>(scaled);
}

int floatToByte(float value) {
    return scaledComponent(value, 255.0f, 0, 255);
}

// Red sits in the lowest byte: r 255, g 128, b 0, a 255 gives 0xFF0080FF.
uint32_t packABGR(int r, int g, int b, int a) {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(r);
}

// Copied bytewise because the target is a plain byte buffer; growIndices has already chosen a
// width the index fits.
void writeIndex(uint8_t* at, int width, unsigned index) {
    if (width == 4) {
        const uint32_t value = index;
        std::memcpy(at, &value, sizeof value);
    } else {
        const uint16_t value = static_cast<uint16_t>(index);
        std::memcpy(at, &value, sizeof value);
    }
}

} // namespace

// The isometric tilt of GUI tile icons (y grows downwards), column-major.
Tesselator::Tesselator()
    : tiltMatrix{0.70711607f, -0.35351107f, 0.61238611f,  0.0f,  //
                 0.0f,        -0.86605614f, -0.49994671f, 0.0f,  //
                 0.70709747f, 0.35352036f,  -0.61240220f, 0.0f,  //
                 0.0f,        0.0f,         0.0f,         1.0f} {}

Tesselator::~Tesselator() = default;

void Tesselator::begin(int maxVertices) {
    begin(GL_QUADS, maxVertices);
}

void Tesselator::begin(int mode, int maxVertices) {
    // An open batch keeps collecting: the second caller's vertices join it.
    if (tesselating || voidCalls) return;
    resetBatchData();
    tesselating = true;
    this->mode = static_cast<unsigned>(mode);
    formatOpen = true;
    noColorFlag = false;
    format = VertexFormat();
    format.enableField(VertexFormat::POSITION);
    // Storage cannot be reserved yet, as the vertex size is known only at the first vertex.
    reserveHint = maxVertices;
    // Zero means undecided; setMaxVertexNumber or the first index written settles it.
    indexWidth = 0;
}

// Judged by counts alone, as with 8 vertices and 12 indices; the index values are not looked at.
bool Tesselator::Batch::isQuadList() const {
    return mode == GL_TRIANGLES && vertexCount % 4 == 0 && format != nullptr &&
           format->offset(MeshBuffer::VertexFormat::POSITION) == 0 &&
           indexCount == static_cast<unsigned>(vertexCount / 4 * 6);
}

// The returned pointers lead into this object's own buffers and hold only until those are next
// changed. Under voidCalls the batch stays open and an empty one is returned.
Tesselator::Batch Tesselator::finishBatch() {
    Batch batch;
    if (!tesselating || voidCalls) return batch;
    tesselating = false;
    if (vertexCount == 0) return batch;
    if (mode == GL_QUADS) {
        buildQuadIndices();
        mode = GL_TRIANGLES;
    }
    batch.format = cachedFormat();
    batch.vertices = vertexBytes.data();
    batch.vertexCount = static_cast<int>(vertexBytes.size() / format.stride);
    batch.indices = indexCount != 0 ? indexBytes.data() : nullptr;
    batch.indexCount = indexCount;
    batch.indexSize = static_cast<unsigned>(indexWidth);
    batch.mode = mode;
    return batch;
}

// The mesh is made before the reset because the batch still points into the buffers. On an empty
// result nothing is reset, so a voided end leaves the outer batch's vertices in place.
MeshBuffer Tesselator::end() {
    const Batch batch = finishBatch();
    if (batch.vertexCount == 0) return MeshBuffer();
    MeshBuffer mesh(batch.format, batch.vertices, batch.vertexCount, batch.indices, batch.indexCount,
                    batch.indexSize, batch.mode);
    resetBatchData();
    return mesh;
}

// The bytes are not cleared here; the next begin does that.
void Tesselator::draw(bool enableArrays) {
    const Batch batch = finishBatch();
    if (batch.vertexCount == 0) return;
    drawFromClientMemory(batch, enableArrays);
}

void Tesselator::drawFromClientMemory(const Batch& batch, bool enableArrays) {
    using Format = MeshBuffer::VertexFormat;
    // With a buffer bound, the GL would take the pointers below as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // The vertex array is enabled once at GL start-up; the others only for
    // the fields this batch has, and put back on every way out.
    EnableClientState uvArray, colorArray, normalArray;
    if (enableArrays) {
        if (batch.format->has(Format::UV)) uvArray = EnableClientState(GL_TEXTURE_COORD_ARRAY);
        if (batch.format->has(Format::COLOR)) colorArray = EnableClientState(GL_COLOR_ARRAY);
        if (batch.format->has(Format::NORMAL)) normalArray = EnableClientState(GL_NORMAL_ARRAY);
    }
    batch.format->pointArraysAt(batch.vertices);
    const GateTurn turn;
    if (batch.indexCount != 0) {
        glDrawElements(batch.mode, static_cast<GLsizei>(batch.indexCount), MeshBuffer::indexTypeOfSize(batch.indexSize),
                       batch.indices);
    } else {
        glDrawArrays(batch.mode, 0, batch.vertexCount);
    }
}

// Closes the batch without drawing; what it collected stays until the next begin or clear.
void Tesselator::cancel() {
    tesselating = false;
}

// Empties the batch but does not close it: an open one goes on collecting in the layout it has.
void Tesselator::clear() {
    resetBatchData();
}

void Tesselator::beginOverride() {
    // begin has to come before the flag, which would turn it into a no-op. A batch already open is
    // carried on.
    if (!tesselating && !voidCalls) begin(GL_QUADS, 0);
    voidCalls = true;
}

void Tesselator::endOverrideAndDraw() {
    // Lifted first, or draw would get an empty batch.
    voidCalls = false;
    draw(true);
}

void Tesselator::voidBeginAndEndCalls(bool doVoid) {
    voidCalls = doVoid;
}

void Tesselator::resetBatchData() {
    vertexCount = 0;
    indexCount = 0;
    // Clearing the batch therefore also ends an override.
    voidCalls = false;
    // clear keeps the vectors' storage, so later batches need not allocate it again.
    vertexBytes.clear();
    indexBytes.clear();
}

// One lasting copy for each layout: batches and meshes are given its address, while format itself
// is overwritten by the next begin.
const Tesselator::VertexFormat* Tesselator::cachedFormat() {
    std::unique_ptr<VertexFormat>& cached = formatCache[format.key()];
    if (!cached) cached = std::make_unique<VertexFormat>(format);
    return cached.get();
}

// Vertex state.

void Tesselator::addField(VertexFormat::Field field) {
    // Once the first vertex is written the field is no longer added; a value set then shows only
    // if the layout already has that field.
    if (formatOpen) format.enableField(field);
}

void Tesselator::tex(float u, float v) {
    this->u = u;
    this->v = v;
    addField(VertexFormat::UV);
}

void Tesselator::setPackedColor(uint32_t abgr) {
    // Drops the value as well as the field, so the earlier colour stays current.
    if (noColorFlag) return;
    packedColor = abgr;
    addField(VertexFormat::COLOR);
}

void Tesselator::color(int r, int g, int b) {
    color(r, g, b, 255);
}

void Tesselator::color(int r, int g, int b, int a) {
    setPackedColor(packABGR(clampByte(r), clampByte(g), clampByte(b), clampByte(a)));
}

void Tesselator::color(float r, float g, float b) {
    color(r, g, b, 1.0f);
}

void Tesselator::color(float r, float g, float b, float a) {
    setPackedColor(packABGR(floatToByte(r), floatToByte(g), floatToByte(b), floatToByte(a)));
}

void Tesselator::color(int rgb) {
    color(rgb, 255);
}

void Tesselator::color(int rgb, int a) {
    setPackedColor(packABGR(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF, clampByte(a)));
}

void Tesselator::color(signed char r, signed char g, signed char b) {
    // Negative values become 0; a signed char cannot exceed 127, so no upper clamp is needed.
    setPackedColor(packABGR(std::max<int>(r, 0), std::max<int>(g, 0), std::max<int>(b, 0), 255));
}

void Tesselator::colorABGR(int abgr) {
    setPackedColor(static_cast<uint32_t>(abgr));
}

void Tesselator::noColor() {
    noColorFlag = true;
}

void Tesselator::enableColor() {
    // Lets colour calls count again, though after the first vertex they cannot add the field to
    // the layout.
    noColorFlag = false;
}

void Tesselator::normal(float x, float y, float z) {
    // The same bound both ways keeps opposite normals exact opposites: 1 gives 127, -1 gives -127,
    // and 0.5 gives 63.
    normalBytes[0] = static_cast<int8_t>(scaledComponent(x, 127.0f, -127, 127));
    normalBytes[1] = static_cast<int8_t>(scaledComponent(y, 127.0f, -127, 127));
    normalBytes[2] = static_cast<int8_t>(scaledComponent(z, 127.0f, -127, 127));
    normalBytes[3] = 0;
    addField(VertexFormat::NORMAL);
}

void Tesselator::normal(const Vec3& n) {
    normal(n.x, n.y, n.z);
}

void Tesselator::vertexUV(float x, float y, float z, float u, float v) {
    // Must precede vertex, which copies whatever coordinates are current.
    tex(u, v);
    vertex(x, y, z);
}

void Tesselator::vertex(float x, float y, float z) {
    // Before the first begin there is no layout to write into.
    if (!format.has(VertexFormat::POSITION)) return;
    // The layout is fixed by the first vertex of the batch.
    formatOpen = false;
    const size_t stride = format.stride;
    // Used once, at the batch's first vertex; a negative hint reserves nothing.
    if (reserveHint != 0) {
        if (reserveHint > 0) vertexBytes.reserve(static_cast<size_t>(reserveHint) * stride);
        reserveHint = 0;
    }
    const size_t start = vertexBytes.size();
    vertexBytes.resize(start + stride);
    uint8_t* at = vertexBytes.data() + start;

    if (tilted) {
        const float* m = tiltMatrix;
        // Kept in temporaries because each row needs the x, y and z from before the tilt.
        const float tx = m[0] * x + m[4] * y + m[8] * z;
        const float ty = m[1] * x + m[5] * y + m[9] * z;
        const float tz = m[2] * x + m[6] * y + m[10] * z;
        x = tx;
        y = ty;
        z = tz;
    }
    // The 2D scale applies to the offset too, the 3D scale does not: x = 1 with 3D scale 2, offset
    // 3 and 2D scale 0.5 gives 0.5 * (2 + 3) = 2.5. Depth takes no 2D scale.
    const float position[3] = {scale2dX * (scale3dX * x + xo), scale2dY * (scale3dY * y + yo), scale3dZ * z + zo};
    std::memcpy(at + format.offset(VertexFormat::POSITION), position, sizeof position);
    if (format.has(VertexFormat::UV)) {
        const float uv[2] = {u, v};
        std::memcpy(at + format.offset(VertexFormat::UV), uv, sizeof uv);
    }
    if (format.has(VertexFormat::COLOR)) {
        // Split by shifts so that memory holds r, g, b, a whatever the machine's byte order.
        const uint8_t rgba[4] = {static_cast<uint8_t>(packedColor), static_cast<uint8_t>(packedColor >> 8),
                                 static_cast<uint8_t>(packedColor >> 16), static_cast<uint8_t>(packedColor >> 24)};
        std::memcpy(at + format.offset(VertexFormat::COLOR), rgba, sizeof rgba);
    }
    if (format.has(VertexFormat::NORMAL)) {
        std::memcpy(at + format.offset(VertexFormat::NORMAL), normalBytes, sizeof normalBytes);
    }
    ++vertexCount;
}

// Transform.

void Tesselator::offset(float x, float y, float z) {
    xo = x;
    yo = y;
    zo = z;
}

void Tesselator::offset(const Vec3& o) {
    offset(o.x, o.y, o.z);
}

void Tesselator::addOffset(float x, float y, float z) {
    xo += x;
    yo += y;
    zo += z;
}

void Tesselator::addOffset(const Vec3& o) {
    addOffset(o.x, o.y, o.z);
}

void Tesselator::scale2d(float x, float y) {
    // Multiplies onto the scale in force, so nested calls combine: 2 and then 0.5 is back at 1.
    scale2dX *= x;
    scale2dY *= y;
}

void Tesselator::scale3d(float x, float y, float z) {
    scale3dX *= x;
    scale3dY *= y;
    scale3dZ *= z;
}

void Tesselator::resetScale() {
    // The offset and tilt are left as they are.
    scale2dX = scale2dY = 1.0f;
    scale3dX = scale3dY = scale3dZ = 1.0f;
}

void Tesselator::tilt() {
    tilted = true;
}

void Tesselator::resetTilt() {
    tilted = false;
}

// Indices.

uint8_t* Tesselator::growIndices(unsigned count, unsigned largest) {
    if (indexWidth == 0) indexWidth = 2;
    // 65535 still fits two bytes; 65536 widens the whole list, since one draw reads a single index
    // size.
    if (largest > LARGEST_SHORT_INDEX && indexWidth < 4) {
        // Widen the indices written so far in place, from the back.
        indexBytes.resize(static_cast<size_t>(indexCount) * 4);
        // Front to back, writing index 0 into bytes 0 to 3 would destroy index 1, still waiting in
        // bytes 2 and 3.
        for (unsigned i = indexCount; i-- > 0;) {
            uint16_t value;
            std::memcpy(&value, indexBytes.data() + static_cast<size_t>(i) * 2, sizeof value);
            writeIndex(indexBytes.data() + static_cast<size_t>(i) * 4, 4, value);
        }
        indexWidth = 4;
    }
    // Worked out after any widening, so it counts in the new width. The returned pointer holds
    // until the buffer next grows.
    const size_t start = static_cast<size_t>(indexCount) * indexWidth;
    indexBytes.resize(start + static_cast<size_t>(count) * indexWidth);
    indexCount += count;
    return indexBytes.data() + start;
}

void Tesselator::appendIndices(std::initializer_list<unsigned> indices) {
    // The list must not be empty, as it would have no largest element.
    uint8_t* at = growIndices(static_cast<unsigned>(indices.size()), std::max(indices));
    for (const unsigned index : indices) {
        writeIndex(at, indexWidth, index);
        at += indexWidth;
    }
}

void Tesselator::triangle(unsigned a, unsigned b, unsigned c) {
    appendIndices({a, b, c});
}

void Tesselator::quad(unsigned a, unsigned b, unsigned c, unsigned d) {
    // Two triangles, (a, b, c) and (d, a, c), sharing the diagonal from a to c and wound the same
    // way.
    appendIndices({a, b, c, d, a, c});
}

void Tesselator::quad(unsigned first, bool reversed) {
    // Taking the corners backwards flips the winding, so the face looks the other way.
    if (reversed) quad(first + 3, first + 2, first + 1, first);
    else quad(first, first + 1, first + 2, first + 3);
}

void Tesselator::quad(bool reversed) {
    // Works on the last four vertices written; with fewer there is no quad to index.
    if (vertexCount < 4) return;
    quad(static_cast<unsigned>(vertexCount - 4), reversed);
}

void Tesselator::setMaxVertexNumber(int n) {
    reserveHint = n;
    // Indices may already be stored in the chosen width, so only growIndices, which converts them,
    // may change it.
    if (indexWidth != 0) return;
    // 65536 vertices reach index 65535 and fit two bytes; 65537 need four. Calling this before
    // begin has no effect on the width, which begin clears.
    indexWidth = n > static_cast<int>(LARGEST_SHORT_INDEX) + 1 ? 4 : 2;
    if (n > 0) indexBytes.reserve(static_cast<size_t>(n / 4) * QUAD_INDICES * indexWidth);
}

void Tesselator::buildQuadIndices() {
    // Leftover vertices get no indices: 10 vertices make 2 quads and 12 indices, and the last two
    // are not drawn.
    const unsigned quads = static_cast<unsigned>(vertexCount) / 4;
    if (quads == 0) return;
    uint8_t* at = growIndices(quads * QUAD_INDICES, quads * 4 - 1);
    // Read after growIndices, which may just have widened it.
    const int width = indexWidth;
    for (unsigned v = 0; v < quads * 4; v += 4) {
        const unsigned group[QUAD_INDICES] = {v, v + 1, v + 2, v + 3, v, v + 2};
        for (const unsigned index : group) {
            writeIndex(at, width, index);
            at += width;
        }
    }
}
