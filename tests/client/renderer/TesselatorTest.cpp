/*
 * Builds small batches through a Tesselator and checks the raw result: record layout, packed
 * colour and normal bytes, transformed positions, and the indices made on closing. A batch runs
 * from begin, through attribute setters and vertex calls, to finishBatch, end or cancel; a begin
 * on an open batch is ignored, so loops that reuse the fixture's tesselator must close each case
 * before the next. The fixture's readers find values through the current format's stride and
 * offsets, so they fit only the bytes built with that format. Indices are copied out of a batch
 * before another one begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/Tesselator.h"
#include "math/Vec3.h"

// The vertex building runs without a GL context: these tests read the bytes
// a batch leaves in client memory and never upload or draw.
namespace {

using Format = MeshBuffer::VertexFormat;

// GoogleTest makes a new fixture for each test, so nothing carries over from one test to another.
// Cases looped inside one test do share t, along with its current colour and transform.
class TesselatorTest : public ::testing::Test {
protected:
    // Reads the float that starts byte bytes into a vertex record. With a stride of 24, vertex 1
    // and byte 4 give position 28 in the buffer. The vertex must already have been added, since
    // the index is used as given.
    float floatAt(int vertex, int byte) const {
        float value;
        const Tesselator::Bytes& bytes = t.getVertexBytes();
        // Copying the bytes avoids reading a float through a byte pointer, which alignment and
        // aliasing rules do not allow in general.
        std::memcpy(&value, bytes.data() + vertex * t.getFormat().stride + byte, sizeof value);
        return value;
    }
    Vec3 positionOf(int vertex) const {
        const int at = t.getFormat().offset(Format::POSITION);
        return Vec3(floatAt(vertex, at), floatAt(vertex, at + 4), floatAt(vertex, at + 8));
    }
    // Returns the four bytes of a colour or normal, widened to int so that failures print as
    // numbers. The layout must contain the field, because an absent one has no real offset to add.
    std::vector<int> bytesAt(int vertex, Format::Field field) const {
        const uint8_t* at = t.getVertexBytes().data() + vertex * t.getFormat().stride + t.getFormat().offset(field);
        // Normal components are signed: the byte 0x81 has to read as -127 here, not as 129.
        if (field == Format::NORMAL) return {int8_t(at[0]), int8_t(at[1]), int8_t(at[2]), int8_t(at[3])};
        return {at[0], at[1], at[2], at[3]};
    }
    // Widens a batch's indices to unsigned, so that expected lists are written the same way for
    // both widths. With an indexCount of 0 the loop never touches the pointer, which may then be
    // null.
    std::vector<unsigned> indices(const Tesselator::Batch& batch) const {
        std::vector<unsigned> out;
        for (unsigned i = 0; i < batch.indexCount; ++i) {
            // The index pointer counts bytes, so the position has to be multiplied by the index
            // size by hand.
            if (batch.indexSize == 4) {
                uint32_t value;
                std::memcpy(&value, batch.indices + i * 4, 4);
                out.push_back(value);
            } else {
                uint16_t value;
                std::memcpy(&value, batch.indices + i * 2, 2);
                out.push_back(value);
            }
        }
        return out;
    }
    // The argument counts vertices, not quads: quads(8) adds two groups of four. Each vertex has
    // its own x, and no attribute is set, so the caller decides the layout beforehand.
    void quads(int vertices) {
        for (int i = 0; i < vertices; ++i) t.vertex(float(i), 0.0f, 0.0f);
    }

    Tesselator t;
};

// Position takes bytes 0 to 11, and every other attribute goes at the end of what is there when it
// is first set: 8 bytes for uv, 4 for colour, 4 for a normal. Normal, uv, colour therefore gives
// 12, 12 + 4 = 16, 16 + 8 = 24, and a stride of 24 + 4 = 28.
TEST_F(TesselatorTest, LayoutFollowsTheOrderInWhichAttributesAreFirstSet) {
    struct Case {
        const char* name;
        std::function<void(Tesselator&)> firstVertex;
        int uv, colour, normal, stride;
    };
    const int absent = Format::ABSENT;
    const Case cases[] = {
        {"position alone", [](Tesselator& t) { t.vertex(0, 0, 0); }, absent, absent, absent, 12},
        {"uv then colour", [](Tesselator& t) { t.tex(0, 0); t.color(1, 2, 3); t.vertex(0, 0, 0); }, 12, 20, absent, 24},
        {"colour then uv", [](Tesselator& t) { t.color(1, 2, 3); t.tex(0, 0); t.vertex(0, 0, 0); }, 16, 12, absent, 24},
        {"colour alone", [](Tesselator& t) { t.color(0x102030); t.vertex(0, 0, 0); }, absent, 12, absent, 16},
        {"normal, uv, colour",
         [](Tesselator& t) { t.normal(0, 1, 0); t.tex(0, 0); t.color(9, 9, 9); t.vertex(0, 0, 0); }, 16, 24, 12, 28},
        {"a field set twice counts once",
         [](Tesselator& t) { t.tex(0, 0); t.color(1, 1, 1); t.tex(1, 1); t.vertex(0, 0, 0); }, 12, 20, absent, 24},
        {"vertexUV adds the uv", [](Tesselator& t) { t.color(1, 1, 1); t.vertexUV(0, 0, 0, 0.5f, 0.25f); }, 16, 12,
         absent, 24},
    };
    for (const Case& c : cases) {
        t.begin(4);
        c.firstVertex(t);
        // Attributes first set after the first vertex never join the layout.
        t.normal(1, 0, 0);
        t.tex(0, 0);
        t.color(1, 1, 1);
        const Format& f = t.getFormat();
        EXPECT_EQ(f.offset(Format::POSITION), 0) << c.name;
        EXPECT_EQ(f.offset(Format::UV), c.uv) << c.name;
        EXPECT_EQ(f.offset(Format::COLOR), c.colour) << c.name;
        EXPECT_EQ(f.offset(Format::NORMAL), c.normal) << c.name;
        EXPECT_EQ(f.stride, c.stride) << c.name;
        // One vertex was built, so the buffer holds exactly one stride; the setters called after
        // it must add no bytes.
        EXPECT_EQ(t.getVertexBytes().size(), size_t(c.stride)) << c.name;
        // Without this the next begin would be ignored and the next case would inherit this
        // layout.
        t.cancel();
    }
}

TEST_F(TesselatorTest, EqualLayoutsShareOneCachedFormatAndOrderChangesTheKey) {
    // Builds one quad with uv and colour in the chosen order and returns the batch's format
    // pointer. The pointer is compared and read after later batches, so the cached format has to
    // outlive the batch that produced it.
    auto close = [this](bool uvFirst) {
        t.begin(4);
        if (uvFirst) t.tex(0, 0);
        t.color(1, 1, 1);
        if (!uvFirst) t.tex(0, 0);
        quads(4);
        return t.finishBatch().format;
    };
    const Format* first = close(true);
    const Format* again = close(true);
    const Format* swapped = close(false);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, swapped);
    // Three batches were closed but only two different layouts were used.
    EXPECT_EQ(t.getCachedFormatCount(), 2u);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->stride, 24);
    // Read from the low byte up, the first key holds 0x00, 0x0C (12), 0x14 (20) and 0xFF for the
    // attribute that is not there. Swapping uv and colour moves their offsets, so the two layouts
    // cannot share a cache entry.
    EXPECT_NE(first->key(), swapped->key());
    EXPECT_EQ(first->key(), 0xFF140C00u); // offsets 0, 12, 20 and none
}

TEST_F(TesselatorTest, ColoursArePackedAlphaBlueGreenRed) {
    struct Case {
        const char* name;
        std::function<void(Tesselator&)> set;
        uint32_t word;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Red sits in the lowest byte and alpha, 255 unless given, in the highest. Integers are
    // clamped: 300, -5, 128, -3 become FF, 00, 80, 00, which makes 0x008000FF. Floats are scaled
    // by 255 and truncated, so 0.5 gives 127.5 and then 0x7F. A signed char of -1 clamps to 0
    // instead of turning into 255.
    const Case cases[] = {
        {"ints", [](Tesselator& t) { t.color(0x11, 0x22, 0x33); }, 0xFF332211u},
        {"ints clamped", [](Tesselator& t) { t.color(300, -5, 128, -3); }, 0x008000FFu},
        {"floats truncated and clamped", [](Tesselator& t) { t.color(1.5f, -0.2f, 0.5f); }, 0xFF7F00FFu},
        {"float alpha", [](Tesselator& t) { t.color(0.0f, 0.0f, 0.0f, 0.5f); }, 0x7F000000u},
        {"not a number is zero", [nan](Tesselator& t) { t.color(nan, 1.0f, 1.0f, 1.0f); }, 0xFFFFFF00u},
        {"0xRRGGBB", [](Tesselator& t) { t.color(0x336699); }, 0xFF996633u},
        {"0xRRGGBB with alpha", [](Tesselator& t) { t.color(0x336699, 300); }, 0xFF996633u},
        {"0xRRGGBB ignores high byte", [](Tesselator& t) { t.color(int(0x7F336699), 0x40); }, 0x40996633u},
        {"signed chars", [](Tesselator& t) { t.color((signed char)-1, (signed char)5, (signed char)127); },
         0xFF7F0500u},
        {"ABGR word unchanged", [](Tesselator& t) { t.colorABGR(0x12345678); }, 0x12345678u},
    };
    for (const Case& c : cases) {
        t.begin(4);
        c.set(t);
        EXPECT_EQ(uint32_t(t.getColor()), c.word) << c.name;
        t.vertex(0, 0, 0);
        const uint32_t w = c.word;
        // Takes the word apart from its low byte up, giving the order red, green, blue, alpha
        // expected in the vertex record. The shift binds tighter than the mask, so each term is
        // shifted first and masked after.
        const std::vector<int> rgba = {int(w & 0xFF), int(w >> 8 & 0xFF), int(w >> 16 & 0xFF), int(w >> 24)};
        EXPECT_EQ(bytesAt(0, Format::COLOR), rgba) << c.name;
        t.cancel();
    }
}

TEST_F(TesselatorTest, NoColorSwallowsColourSettersUntilEnabledOrTheNextBegin) {
    t.begin(4);
    t.color(0, 0, 255);
    t.noColor();
    t.color(255, 0, 0);
    t.colorABGR(0x11111111);
    // Still the blue set before noColor: neither the component setter nor the packed one may
    // replace it while colour is off.
    EXPECT_EQ(uint32_t(t.getColor()), 0xFFFF0000u);
    t.enableColor();
    t.color(0, 255, 0);
    EXPECT_EQ(uint32_t(t.getColor()), 0xFF00FF00u);
    t.cancel();

    // A layout without colour: noColor before any setter keeps it out.
    t.begin(4);
    t.noColor();
    t.color(255, 0, 0);
    t.vertex(0, 0, 0);
    EXPECT_FALSE(t.getFormat().has(Format::COLOR));
    t.cancel();
    // No enableColor is called here; begin alone has to undo the noColor of the cancelled batch.
    t.begin(4);
    t.color(255, 0, 0);
    // Checked before any vertex exists, which shows that the setter itself adds the field to the
    // layout.
    EXPECT_TRUE(t.getFormat().has(Format::COLOR));
    EXPECT_EQ(uint32_t(t.getColor()), 0xFF0000FFu);
}

TEST_F(TesselatorTest, AColourSetAfterTheFirstVertexReachesOnlyALayoutThatHasOne) {
    t.begin(4);
    t.vertex(0, 0, 0);
    t.color(255, 0, 0);
    t.vertex(1, 0, 0);
    // Two position-only records of 12 bytes. Had the late colour joined, the second record would
    // need 16.
    EXPECT_EQ(t.getVertexBytes().size(), 24u);
    t.cancel();

    t.begin(4);
    t.color(0, 0, 255);
    t.vertex(0, 0, 0);
    t.color(255, 0, 0);
    t.vertex(1, 0, 0);
    // Each record keeps the colour that was current when its vertex was added, so the later red
    // must not reach back into vertex 0.
    EXPECT_EQ(bytesAt(0, Format::COLOR), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(bytesAt(1, Format::COLOR), (std::vector<int>{255, 0, 0, 255}));
}

TEST_F(TesselatorTest, NormalsAreSignedBytesScaledBy127WithAPad) {
    struct Case {
        const char* name;
        float x, y, z;
        std::vector<int> bytes;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each component is clamped to -1..1, multiplied by 127 and cut toward zero: 0.5 gives 63.5
    // and then 63, -0.5 gives -63 rather than -64, and 0.999 gives 126.87 and then 126.
    // Not-a-number becomes 0, and the fourth byte stays 0.
    const Case cases[] = {
        {"up", 0, 1, 0, {0, 127, 0, 0}},
        {"down west", -1, -1, 0, {-127, -127, 0, 0}},
        {"truncated toward zero", 0.5f, -0.5f, 0.999f, {63, -63, 126, 0}},
        {"out of range clamped", 3, -3, nan, {127, -127, 0, 0}},
    };
    for (const Case& c : cases) {
        t.begin(4);
        t.normal(c.x, c.y, c.z);
        t.vertex(0, 0, 0);
        EXPECT_EQ(bytesAt(0, Format::NORMAL), c.bytes) << c.name;
        t.cancel();
    }
    t.begin(4);
    t.normal(Vec3(0, 0, -1));
    t.vertex(0, 0, 0);
    EXPECT_EQ(bytesAt(0, Format::NORMAL), (std::vector<int>{0, 0, -127, 0}));
}

TEST_F(TesselatorTest, TransformStageScalesOffsetsAndTilts) {
    struct Case {
        const char* name;
        std::function<void(Tesselator&)> set;
        float x, y, z;
        Vec3 expected;
    };
    // Whatever the order of the setter calls, a vertex is tilted, scaled in 3-D, offset, and last
    // scaled in 2-D on x and y. For the point (1, 1, 1) with scale 3, offset 1 and 2-D scale (2,
    // 0.5): x is (3 + 1) * 2 = 8, y is (3 + 1) * 0.5 = 2, z is 3 + 1 = 4.
    const Case cases[] = {
        {"identity", [](Tesselator&) {}, 1, 2, 3, Vec3(1, 2, 3)},
        {"3-D scale on x only", [](Tesselator& t) { t.scale3d(2, 1, 1); }, 1, 2, 3, Vec3(2, 2, 3)},
        {"3-D scales multiply", [](Tesselator& t) { t.scale3d(2, 1, 3); t.scale3d(2, 1, 1); }, 1, 1, 1, Vec3(4, 1, 3)},
        {"offset", [](Tesselator& t) { t.offset(10, 20, 30); }, 1, 2, 3, Vec3(11, 22, 33)},
        {"offsets add", [](Tesselator& t) { t.offset(Vec3(1, 1, 1)); t.addOffset(1, 2, 3); t.addOffset(Vec3(1, 0, 0)); },
         0, 0, 0, Vec3(3, 3, 4)},
        {"2-D scale covers the offset, never z", [](Tesselator& t) { t.offset(1, 1, 1); t.scale2d(2, 2); }, 1, 2, 3,
         Vec3(4, 6, 4)},
        {"3-D scale inside the offset, 2-D outside",
         [](Tesselator& t) { t.scale3d(3, 3, 3); t.offset(1, 1, 1); t.scale2d(2, 0.5f); }, 1, 1, 1, Vec3(8, 2, 4)},
        {"reset scale", [](Tesselator& t) { t.scale2d(5, 5); t.scale3d(5, 5, 5); t.resetScale(); }, 1, 2, 3,
         Vec3(1, 2, 3)},
        {"tilt", [](Tesselator& t) { t.tilt(); }, 1, 0, 0, Vec3(0.70711607f, -0.35351107f, 0.61238611f)},
        {"tilt of y", [](Tesselator& t) { t.tilt(); }, 0, 1, 0, Vec3(0.0f, -0.86605614f, -0.49994671f)},
        {"tilt of z", [](Tesselator& t) { t.tilt(); }, 0, 0, 1, Vec3(0.70709747f, 0.35352036f, -0.61240220f)},
        {"tilt then scale and offset", [](Tesselator& t) { t.tilt(); t.offset(1, 0, 0); t.scale3d(2, 2, 2); }, 1, 0,
         0, Vec3(2.41423214f, -0.70702214f, 1.22477222f)},
        {"reset tilt", [](Tesselator& t) { t.tilt(); t.resetTilt(); }, 1, 0, 0, Vec3(1, 0, 0)},
    };
    for (const Case& c : cases) {
        // Scale, offset and tilt survive the end of a batch, so a shared tesselator would pass one
        // case's transform on to the next.
        Tesselator fresh;
        fresh.begin(4);
        c.set(fresh);
        fresh.vertex(c.x, c.y, c.z);
        float p[3];
        // Position is at byte 0 of the record, so the first twelve bytes of the buffer are the
        // transformed x, y and z.
        std::memcpy(p, fresh.getVertexBytes().data(), sizeof p);
        EXPECT_NEAR(p[0], c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(p[1], c.expected.y, 1e-5f) << c.name;
        EXPECT_NEAR(p[2], c.expected.z, 1e-5f) << c.name;
    }
}

TEST_F(TesselatorTest, TransformAndCurrentValuesOutliveBatches) {
    t.offset(1, 0, 0);
    t.scale3d(2, 2, 2);
    t.tilt();
    t.begin(4);
    t.color(10, 20, 30);
    t.vertex(0, 0, 0);
    t.cancel();
    t.begin(4);
    t.vertex(0, 1, 0);
    // The tilt turns (0, 1, 0) into about (0, -0.866056, -0.499947), the scale doubles that, and
    // the offset adds 1 to x. All three were set before the first begin and must still hold in the
    // second batch.
    EXPECT_NEAR(positionOf(0).x, 1.0f, 1e-5f);
    EXPECT_NEAR(positionOf(0).y, -1.73211228f, 1e-5f);
    EXPECT_NEAR(positionOf(0).z, -0.99989342f, 1e-5f);
    // The second batch calls no colour setter, so the surviving value is read from the tesselator
    // and not from vertex bytes: 10, 20, 30 are 0x0A, 0x14, 0x1E from the low byte up.
    EXPECT_EQ(uint32_t(t.getColor()), 0xFF1E140Au);
}

TEST_F(TesselatorTest, QuadBatchesCloseIntoTrianglesOverCompleteGroupsOfFour) {
    struct Case {
        const char* name;
        int vertices;
        std::vector<unsigned> indices;
    };
    // A quad a, b, c, d becomes the triangles a, b, c and d, a, c. Vertices beyond the last full
    // group of four stay in the vertex count but get no indices.
    const Case cases[] = {
        {"one quad", 4, {0, 1, 2, 3, 0, 2}},
        {"a fifth vertex makes no triangle", 5, {0, 1, 2, 3, 0, 2}},
        {"two quads", 8, {0, 1, 2, 3, 0, 2, 4, 5, 6, 7, 4, 6}},
        {"three vertices make nothing", 3, {}},
    };
    for (const Case& c : cases) {
        t.begin(c.vertices);
        quads(c.vertices);
        const Tesselator::Batch batch = t.finishBatch();
        EXPECT_FALSE(t.isTesselating()) << c.name;
        EXPECT_EQ(batch.mode, unsigned(GL_TRIANGLES)) << c.name;
        EXPECT_EQ(batch.vertexCount, c.vertices) << c.name;
        EXPECT_EQ(indices(batch), c.indices) << c.name;
        // A batch that made no indices has no width worth checking.
        if (!c.indices.empty()) {
            EXPECT_EQ(batch.indexSize, 2u) << c.name;
        }
    }
}

TEST_F(TesselatorTest, TriangleBatchesKeepTheirModeAndTheirOwnIndices) {
    t.begin(GL_TRIANGLES, 8);
    // Here the helper only supplies eight vertices. In a GL_TRIANGLES batch they get no indices of
    // their own, so the list below comes entirely from the next five calls.
    quads(8);
    t.triangle(0, 1, 2);
    t.quad(4, 5, 6, 7);
    // The flag reverses the winding: the quad starting at vertex 0 is written as 3, 2, 1, 0 and
    // split in the usual way into 3, 2, 1 and 0, 3, 1.
    t.quad(0u, true);
    // Without a starting vertex the quad is made of the last four vertices added, here 4 to 7.
    t.quad(false);
    t.quad(true);
    const Tesselator::Batch batch = t.finishBatch();
    EXPECT_EQ(batch.mode, unsigned(GL_TRIANGLES));
    EXPECT_EQ(indices(batch), (std::vector<unsigned>{0, 1, 2,                 //
                                                     4, 5, 6, 7, 4, 6,        //
                                                     3, 2, 1, 0, 3, 1,        //
                                                     4, 5, 6, 7, 4, 6,        //
                                                     7, 6, 5, 4, 7, 5}));

    // Lines without indices draw their vertices as they are.
    t.begin(GL_LINES, 2);
    quads(2);
    const Tesselator::Batch lines = t.finishBatch();
    EXPECT_EQ(lines.mode, unsigned(GL_LINES));
    EXPECT_EQ(lines.indexCount, 0u);
    EXPECT_EQ(lines.indices, nullptr);
}

// Past 65,536 vertices 16-bit vertex numbers would wrap and draw the first
// quads again in place of the last ones; the batch switches to 32 bits.
TEST_F(TesselatorTest, BatchesPast65536VerticesUse32BitIndices) {
    struct Case {
        const char* name;
        int vertices;
        unsigned width;
    };
    // With 65,536 vertices the highest index is 65,535, which still fits in 16 bits. Four more
    // bring indices up to 65,539 and force the wider type.
    const Case cases[] = {{"exactly 65,536", 65536, 2}, {"one more quad", 65540, 4}};
    for (const Case& c : cases) {
        t.begin(c.vertices);
        quads(c.vertices);
        const Tesselator::Batch batch = t.finishBatch();
        ASSERT_EQ(batch.indexSize, c.width) << c.name;
        const std::vector<unsigned> all = indices(batch);
        // Has to stop the test on failure, because the comparison below steps back six entries
        // from the end.
        ASSERT_EQ(all.size(), size_t(c.vertices / 4 * 6)) << c.name;
        // First vertex of the last quad. For 65,540 vertices it is 65,536, which 16 bits would
        // turn into 0.
        const unsigned last = unsigned(c.vertices) - 4;
        EXPECT_EQ(std::vector<unsigned>(all.end() - 6, all.end()),
                  (std::vector<unsigned>{last, last + 1, last + 2, last + 3, last, last + 2}))
            << c.name;
    }

    // Indices written before the switch keep their values.
    t.begin(GL_TRIANGLES, 0);
    // The indices that follow name vertices that were never added. That does no harm here, as only
    // the index values are read and nothing is drawn.
    t.vertex(0, 0, 0);
    t.triangle(1, 2, 3);
    // This quad crosses the limit: 65534 and 65535 fit in 16 bits, 65536 and 65537 do not. The
    // triangle 1, 2, 3 is already stored by then and must come out unchanged at the new width.
    t.quad(65534, 65535, 65536, 65537);
    const Tesselator::Batch mixed = t.finishBatch();
    EXPECT_EQ(mixed.indexSize, 4u);
    EXPECT_EQ(indices(mixed), (std::vector<unsigned>{1, 2, 3, 65534, 65535, 65536, 65537, 65534, 65536}));
}

TEST_F(TesselatorTest, MaxVertexNumberChoosesTheIndexWidthOnce) {
    struct Case {
        const char* name;
        int n;
        int width;
    };
    const Case cases[] = {{"small", 400, 2}, {"negative reserves nothing", -8, 2}, {"large", 100000, 4}};
    for (const Case& c : cases) {
        t.begin(GL_TRIANGLES, 0);
        t.setMaxVertexNumber(c.n);
        EXPECT_EQ(t.getIndexWidth(), c.width) << c.name;
        // A second call must not change the width chosen by the first: after 400 it stays at 2
        // bytes even though 100000 alone would give 4. The choice belongs to the batch, since the
        // last case gets 4 after earlier batches used 2.
        t.setMaxVertexNumber(100000);
        EXPECT_EQ(t.getIndexWidth(), c.width) << c.name;
        t.vertex(0, 0, 0);
        t.cancel();
    }
    // A negative size is no error either; the batch still takes vertices and closes into one
    // quad's six indices.
    t.begin(-5);
    quads(4);
    EXPECT_EQ(t.finishBatch().indexCount, 6u);
}

TEST_F(TesselatorTest, ABeginWhileABatchIsOpenIsIgnored) {
    t.begin(GL_QUADS, 4);
    t.tex(0, 0);
    quads(4);
    t.begin(GL_TRIANGLES, 4); // a nested caller
    t.color(255, 255, 255);
    quads(4);
    const Tesselator::Batch batch = t.finishBatch();
    EXPECT_EQ(batch.vertexCount, 8);
    // Twelve indices for eight vertices show that the batch stayed in quad mode; the ignored begin
    // would have made it a triangle batch without automatic indices.
    EXPECT_EQ(batch.indexCount, 12u);
    // 12 bytes of position and 8 of uv. The nested colour came after the first vertex and so added
    // nothing.
    EXPECT_EQ(batch.format->stride, 20);
}

TEST_F(TesselatorTest, ClosingAnEmptyOrClosedBatchGivesNothing) {
    EXPECT_EQ(t.finishBatch().vertexCount, 0);
    t.begin(4);
    // An empty batch must close without an upload, as there is no GL context to upload to. The
    // same holds for the end call on the closed batch below.
    EXPECT_FALSE(t.end().isValid());
    EXPECT_FALSE(t.isTesselating());
    t.begin(4);
    quads(4);
    EXPECT_EQ(t.finishBatch().vertexCount, 4);
    // Closing hands the batch out once; a second close reports no vertices rather than the same
    // four again.
    EXPECT_EQ(t.finishBatch().vertexCount, 0);
    MeshBuffer second = t.end();
    EXPECT_EQ(second.getVertexBuffer(), 0u);
    EXPECT_EQ(second.getFormat(), nullptr);
}

TEST_F(TesselatorTest, VerticesBeforeAnyBeginAreDropped) {
    t.color(255, 0, 0);
    quads(4);
    EXPECT_TRUE(t.getVertexBytes().empty());
    EXPECT_EQ(t.getVertexCount(), 0);
    t.begin(4);
    quads(4);
    EXPECT_EQ(t.finishBatch().vertexCount, 4);
}

TEST_F(TesselatorTest, CancelKeepsTheBytesAndClearEmptiesThemWithoutClosing) {
    t.begin(4);
    quads(4);
    t.cancel();
    EXPECT_FALSE(t.isTesselating());
    // Four records of 12 bytes remain readable after the batch is closed.
    EXPECT_EQ(t.getVertexBytes().size(), 48u);
    EXPECT_EQ(t.getVertexCount(), 4);

    t.begin(4);
    quads(4);
    // Set only so that clear can be seen to lift it. The open batch is emptied but not closed,
    // which is why the next vertices need no new begin.
    t.voidBeginAndEndCalls(true);
    t.clear();
    EXPECT_TRUE(t.isTesselating());
    EXPECT_FALSE(t.isVoided());
    EXPECT_EQ(t.getVertexCount(), 0);
    EXPECT_TRUE(t.getVertexBytes().empty());
    quads(4);
    EXPECT_EQ(t.finishBatch().vertexCount, 4);
}

TEST_F(TesselatorTest, OverrideSwallowsTheBatchCallsOfTheCodeItWraps) {
    // Stands for drawing code that opens and draws its own batch. While calls are voided its begin
    // and draw do nothing, so its four vertices pile up in the outer batch.
    auto guiRectangle = [this](float x) {
        t.begin(4);
        t.vertex(x, 0, 0);
        t.vertex(x, 1, 0);
        t.vertex(x + 1, 1, 0);
        t.vertex(x + 1, 0, 0);
        t.draw(true);
    };
    t.beginOverride();
    // Setters are not voided. Set before the first vertex, this colour joins the layout (12 + 4 =
    // 16 bytes) and stays current for every rectangle.
    t.colorABGR(int(0xFF00FF00));
    guiRectangle(0);
    guiRectangle(2);
    EXPECT_FALSE(t.end().isValid()); // swallowed, nothing uploaded
    guiRectangle(4);
    EXPECT_TRUE(t.isTesselating());
    EXPECT_TRUE(t.isVoided());
    EXPECT_EQ(t.getVertexCount(), 12);
    EXPECT_EQ(t.getFormat().stride, 16);
    // Voiding is lifted before the real close; until then closing calls such as draw and end are
    // swallowed. The 12 vertices then give three quads, or 18 indices.
    t.voidBeginAndEndCalls(false);
    const Tesselator::Batch batch = t.finishBatch();
    EXPECT_EQ(batch.indexCount, 18u);
    // Vertex 11 is the last corner of the third rectangle. Its bytes are still readable after
    // finishBatch.
    EXPECT_EQ(bytesAt(11, Format::COLOR), (std::vector<int>{0, 255, 0, 255}));
}

TEST_F(TesselatorTest, OverrideInsideAnOpenBatchOnlyVoidsAndFoldsIntoIt) {
    t.begin(GL_QUADS, 8);
    t.tex(0, 0);
    t.beginOverride(); // does not restart the open batch
    quads(4);
    t.begin(4);
    quads(4);
    t.draw(true);
    t.voidBeginAndEndCalls(false);
    const Tesselator::Batch batch = t.finishBatch();
    // The four vertices added directly and the four from the swallowed begin and draw form one
    // batch, and the stride of 12 + 8 shows that the uv set before the override was kept.
    EXPECT_EQ(batch.vertexCount, 8);
    EXPECT_EQ(batch.format->stride, 20);
}

} // namespace
