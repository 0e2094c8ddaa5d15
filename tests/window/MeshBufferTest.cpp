/*
 * Draws meshes into a test context and checks them two ways: by pixels read back, and by counts of
 * the buffer names in use. Meshes come either from the tesselator, whose end() hands back an
 * uploaded mesh, or from raw vertex arrays given to the constructor or load. Behind them sit two
 * pieces of global state, the pool of GL buffer names and the one index buffer that quad meshes
 * share. The tests therefore take a count before a step and compare after it, and the order in
 * which meshes are made, moved and reset is part of what is checked.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <epoxy/gl.h>

#include "client/DuskvaleApp.h"
#include "client/renderer/GLBufferPool.h"
#include "client/renderer/MeshBuffer.h"
#include "client/renderer/QuadIndexBuffer.h"
#include "client/renderer/Tesselator.h"
#include "window/support/PixelDrawTest.h"

namespace {

class MeshBufferDraw : public PixelDrawTest {
protected:
    // A mesh of n coloured rectangles side by side, 40 pixels each, 20 apart.
    MeshBuffer rectangles(int n, unsigned rgb = 0xFF0000) {
        // Four vertices per rectangle. The first covers x 10 to 50 and the second 70 to 110, so
        // the tests probe x 30 and 90 for colour and x 60 for the gap.
        t.begin(4 * n);
        t.color(int(rgb));
        for (int i = 0; i < n; ++i) {
            const float x = 10.0f + 60 * i;
            t.vertex(x, 10, 0);
            t.vertex(x, 50, 0);
            t.vertex(x + 40, 50, 0);
            t.vertex(x + 40, 10, 0);
        }
        return t.end();
    }
    // The colours are stored per vertex, so the colour array must be on while drawing. It goes off
    // again so that meshes holding positions alone take the colour set with glColor4f.
    void renderWithColours(const MeshBuffer& mesh) {
        glEnableClientState(GL_COLOR_ARRAY);
        mesh.render();
        glDisableClientState(GL_COLOR_ARRAY);
    }

    // Serves one batch after another: a batch must be ended before the next begins.
    Tesselator t;
};

TEST_F(MeshBufferDraw, AnIndexedQuadMeshUploadsAndDrawsItsPixels) {
    MeshBuffer mesh = rectangles(2);
    ASSERT_TRUE(mesh.isValid());
    EXPECT_NE(mesh.getVertexBuffer(), 0u);
    EXPECT_NE(mesh.getIndexBuffer(), 0u);
    EXPECT_EQ(mesh.getVertexCount(), 8);
    // Each quad is drawn as two triangles, so 2 quads * 6 = 12 indices for 8 vertices.
    EXPECT_EQ(mesh.getIndexCount(), 12u);
    EXPECT_EQ(mesh.getMode(), unsigned(GL_TRIANGLES));
    EXPECT_EQ(mesh.getIndexType(), unsigned(GL_UNSIGNED_SHORT));
    // Three floats of position make 12 bytes, and the colour takes the other 4.
    EXPECT_EQ(mesh.getFormat()->stride, 16);
    // The tesselator is empty again and ready for the next batch.
    EXPECT_EQ(t.getVertexCount(), 0);

    renderWithColours(mesh);
    EXPECT_EQ(gl.pixelFromTop(30, 30), RED);
    EXPECT_EQ(gl.pixelFromTop(90, 30), RED);
    EXPECT_EQ(gl.pixelFromTop(60, 30), CLEAR);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(MeshBufferDraw, MeshesOfWholeQuadsShareOneIndexBufferThatTheLastGivesBack) {
    // The user count is global, so a mesh still alive elsewhere would throw off the counts below.
    ASSERT_EQ(QuadIndexBuffer::users(), 0u);
    MeshBuffer red = rectangles(1);
    MeshBuffer green = rectangles(2, 0x00FF00);
    EXPECT_TRUE(red.sharesIndices());
    EXPECT_TRUE(green.sharesIndices());
    EXPECT_EQ(red.getIndexBuffer(), green.getIndexBuffer());
    EXPECT_EQ(QuadIndexBuffer::users(), 2u);
    EXPECT_EQ(green.getIndexCount(), 12u);
    renderWithColours(green);
    EXPECT_EQ(gl.pixelFromTop(30, 30), GREEN);
    EXPECT_EQ(gl.pixelFromTop(90, 30), GREEN);
    // Red is drawn over the first green rectangle only. The second staying green shows that
    // sharing indices does not mix up the meshes' own vertices or index counts.
    renderWithColours(red);
    EXPECT_EQ(gl.pixelFromTop(30, 30), RED);
    EXPECT_EQ(gl.pixelFromTop(90, 30), GREEN);

    // Indices of another order take a buffer of the mesh's own.
    const float corners[4][3] = {{10, 10, 0}, {10, 50, 0}, {50, 50, 0}, {50, 10, 0}};
    // Two triangles that meet along the diagonal from corner 0 to corner 2.
    const uint16_t fan[6] = {0, 1, 2, 0, 2, 3};
    MeshBuffer::VertexFormat position;
    position.enableField(MeshBuffer::VertexFormat::POSITION);
    ASSERT_TRUE(red.load(&position, corners, 4, fan, 6, 2, GL_TRIANGLES));
    EXPECT_FALSE(red.sharesIndices());
    EXPECT_NE(red.getIndexBuffer(), green.getIndexBuffer());
    EXPECT_EQ(QuadIndexBuffer::users(), 1u);
    glClear(GL_COLOR_BUFFER_BIT);
    // This format has no colours, so the current colour paints the square.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    red.render();
    EXPECT_EQ(gl.pixelFromTop(30, 30), 0xFFFFFFFFu);

    // The last holder gives the shared name back to the pool.
    const size_t handedOut = glBufferPool.handedOutCount();
    green.reset();
    EXPECT_EQ(QuadIndexBuffer::users(), 0u);
    // The two names are green's vertex buffer and the shared index buffer. Red keeps the two it
    // took for itself in load.
    EXPECT_EQ(glBufferPool.handedOutCount(), handedOut - 2);
    // Moving a mesh hands its hold over; a new one takes the buffer anew.
    MeshBuffer moved(rectangles(1));
    MeshBuffer kept(std::move(moved));
    EXPECT_FALSE(moved.sharesIndices());
    EXPECT_TRUE(kept.sharesIndices());
    // One user, not two: the move carries the hold along without adding to it.
    EXPECT_EQ(QuadIndexBuffer::users(), 1u);
    glClear(GL_COLOR_BUFFER_BIT);
    renderWithColours(kept);
    EXPECT_EQ(gl.pixelFromTop(30, 30), RED);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(MeshBufferDraw, QuadSpansDrawTheirQuadsAndNoOthers) {
    // 150 small squares in rows of 15; spans of every other square (more
    // spans than one call to the GL takes), an empty one, and one running
    // past the mesh's end.
    constexpr int COLUMNS = 15, SQUARES = 150;
    t.begin(4 * SQUARES);
    t.color(0xFF0000);
    for (int i = 0; i < SQUARES; ++i) {
        // Square 17 is in column 2 of row 1, so it starts at (22, 12) and ends at (28, 18). The
        // check below probes it at (25, 15), inside the square.
        const float x = 2.0f + 10 * (i % COLUMNS), y = 2.0f + 10 * (i / COLUMNS);
        t.vertex(x, y, 0);
        t.vertex(x, y + 6, 0);
        t.vertex(x + 6, y + 6, 0);
        t.vertex(x + 6, y, 0);
    }
    MeshBuffer mesh = t.end();
    ASSERT_TRUE(mesh.isValid());
    std::vector<FacingRuns::Span> spans;
    std::vector<bool> drawn(SQUARES, false);
    // Gives 70 spans of one quad, on the even squares 0 to 138. The odd squares between them must
    // stay clear.
    for (unsigned i = 0; i < 140; i += 2) {
        spans.push_back({i, 1});
        drawn[i] = true;
    }
    spans.push_back({141, 0});
    // Asks for squares 146 to 155, of which only 146 to 149 exist, so it adds 4 quads to the
    // count.
    spans.push_back({146, 10});
    for (int i = 146; i < SQUARES; ++i) drawn[static_cast<size_t>(i)] = true;
    // There are 72 spans here; the check keeps the test above 64 if its numbers are changed.
    ASSERT_GT(spans.size(), 64u);

    glEnableClientState(GL_COLOR_ARRAY);
    mesh.bind();
    const unsigned quads = mesh.drawQuadSpans(spans.data(), static_cast<int>(spans.size()));
    glDisableClientState(GL_COLOR_ARRAY);
    EXPECT_EQ(quads, 70u + 4u);
    for (int i = 0; i < SQUARES; ++i) {
        const int x = 5 + 10 * (i % COLUMNS), y = 5 + 10 * (i / COLUMNS);
        EXPECT_EQ(gl.pixelFromTop(x, y), drawn[static_cast<size_t>(i)] ? RED : CLEAR) << "square " << i;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // No spans, or a mesh without indices, draw nothing.
    EXPECT_EQ(mesh.drawQuadSpans(spans.data(), 0), 0u);
    // The spans are real and the count is 3, so it is the empty mesh that makes this return 0.
    EXPECT_EQ(MeshBuffer().drawQuadSpans(spans.data(), 3), 0u);
}

TEST_F(MeshBufferDraw, AMeshWithoutIndicesDrawsItsArraysAndGivesBackAnOldIndexBuffer) {
    MeshBuffer mesh = rectangles(1);
    ASSERT_NE(mesh.getIndexBuffer(), 0u);
    const size_t freeBefore = glBufferPool.freeCount();
    // Two triangles written out in full.
    const float corners[6][3] = {{10, 10, 0}, {10, 50, 0}, {50, 50, 0}, {50, 50, 0}, {50, 10, 0}, {10, 10, 0}};
    MeshBuffer::VertexFormat position;
    position.enableField(MeshBuffer::VertexFormat::POSITION);
    const unsigned vertexBuffer = mesh.getVertexBuffer();
    ASSERT_TRUE(mesh.load(&position, corners, 6, nullptr, 0, 2, GL_TRIANGLES));
    EXPECT_EQ(mesh.getIndexBuffer(), 0u);
    EXPECT_EQ(mesh.getIndexCount(), 0u);
    EXPECT_EQ(mesh.getVertexBuffer(), vertexBuffer); // the name is reused
    // This mesh was the only user of the shared index buffer, so that one name becomes free.
    EXPECT_EQ(glBufferPool.freeCount(), freeBefore + 1);

    glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
    mesh.render();
    EXPECT_EQ(gl.pixelFromTop(30, 30), GREEN);
}

TEST_F(MeshBufferDraw, OnlyMeshesOfMoreThanThreeVerticesAreValid) {
    struct Case {
        const char* name;
        int vertices;
        bool uploaded;
        bool valid;
    };
    const float corners[4][3] = {{10, 10, 0}, {10, 50, 0}, {50, 50, 0}, {50, 10, 0}};
    const Case cases[] = {
        {"two vertices are refused", 2, false, false},
        {"one triangle is uploaded but never drawn", 3, true, false},
        {"four vertices draw", 4, true, true},
    };
    MeshBuffer::VertexFormat position;
    position.enableField(MeshBuffer::VertexFormat::POSITION);
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    for (const Case& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        // As a fan, four corners fill the square, while three fill just the half below its
        // diagonal.
        MeshBuffer mesh(&position, corners, c.vertices, nullptr, 0, 0, GL_TRIANGLE_FAN);
        EXPECT_EQ(mesh.getVertexBuffer() != 0, c.uploaded) << c.name;
        EXPECT_EQ(mesh.isValid(), c.valid) << c.name;
        mesh.render();
        // The point (20, 40) lies inside that lower half, so a triangle that was drawn after all
        // would show up as red.
        EXPECT_EQ(gl.pixelFromTop(20, 40), c.valid ? RED : CLEAR) << c.name;
    }
}

TEST_F(MeshBufferDraw, BadArgumentsGiveAnEmptyMeshAndTakeNoName) {
    // The coordinates do not matter, because none of the loads below is accepted.
    const float corners[4][3] = {};
    MeshBuffer::VertexFormat position;
    position.enableField(MeshBuffer::VertexFormat::POSITION);
    struct Case {
        const char* name;
        const MeshBuffer::VertexFormat* format;
        const void* vertices;
        unsigned mode;
    };
    // Each row spoils one argument and leaves the others good, so a failure points at a single
    // check.
    const Case cases[] = {
        {"no format", nullptr, corners, GL_TRIANGLES},
        {"no vertices", &position, nullptr, GL_TRIANGLES},
        {"no mode", &position, corners, 0},
    };
    for (const Case& c : cases) {
        const size_t handedOut = glBufferPool.handedOutCount();
        MeshBuffer mesh(c.format, c.vertices, 4, nullptr, 0, 0, c.mode);
        EXPECT_FALSE(mesh.isValid()) << c.name;
        EXPECT_EQ(mesh.getVertexBuffer(), 0u) << c.name;
        EXPECT_EQ(mesh.getFormat(), nullptr) << c.name;
        EXPECT_EQ(glBufferPool.handedOutCount(), handedOut) << c.name;
    }
    // A failed load also gives back the names the mesh had.
    MeshBuffer mesh = rectangles(1);
    const size_t handedOut = glBufferPool.handedOutCount();
    // One vertex is too few, so the load is refused.
    EXPECT_FALSE(mesh.load(&position, corners, 1, nullptr, 0, 0, GL_TRIANGLES));
    EXPECT_EQ(mesh.getVertexBuffer(), 0u);
    EXPECT_EQ(mesh.getIndexBuffer(), 0u);
    // The mesh was the only holder of the shared indices, so both its vertex name and the index
    // name go back.
    EXPECT_EQ(glBufferPool.handedOutCount(), handedOut - 2);
}

TEST_F(MeshBufferDraw, MovingHandsTheNamesOverAndAssignmentReturnsTheOldOnes) {
    MeshBuffer first = rectangles(1);
    first.x = 16.0f;
    const unsigned vertexBuffer = first.getVertexBuffer();
    MeshBuffer moved(std::move(first));
    // The same name under a new owner shows that the move does not upload the vertices again.
    EXPECT_EQ(moved.getVertexBuffer(), vertexBuffer);
    EXPECT_TRUE(moved.isValid());
    EXPECT_EQ(first.getVertexBuffer(), 0u);
    EXPECT_EQ(first.getIndexBuffer(), 0u);
    EXPECT_EQ(first.getFormat(), nullptr);
    EXPECT_EQ(first.getMode(), 0u);
    const size_t freeBefore = glBufferPool.freeCount();
    first.reset(); // an empty mesh gives back nothing
    EXPECT_EQ(glBufferPool.freeCount(), freeBefore);

    // A rebuilt mesh assigned over the old one: its origin stays, its two
    // names go back to the pool.
    moved.x = 32.0f;
    const size_t handedOut = glBufferPool.handedOutCount();
    moved = rectangles(1, 0x00FF00);
    // The count comes out even: the new mesh takes as many names as the old one returns.
    EXPECT_EQ(glBufferPool.handedOutCount(), handedOut);
    EXPECT_EQ(moved.x, 32.0f);
    // The new mesh was built while the old one still held its name, so the two must differ.
    EXPECT_NE(moved.getVertexBuffer(), vertexBuffer);
    renderWithColours(moved);
    EXPECT_EQ(gl.pixelFromTop(30, 30), GREEN);
}

TEST_F(MeshBufferDraw, AMeshPast65536VerticesDrawsItsLastQuadWith32BitIndices) {
    // 16384 quads use up vertices 0 to 65535, all that 16-bit indices can reach; the last quad is
    // 65536 to 65539.
    t.begin(65540);
    t.color(255, 0, 0);
    for (int i = 0; i < 16384; ++i) {
        // The filler quads lie at negative coordinates, outside the picture. Were the last quad's
        // indices cut to 16 bits, 65536 would become 0, a filler quad would be drawn in its place,
        // and the probe at (220, 220) would find no red.
        t.vertex(-20, -20, 0);
        t.vertex(-20, -10, 0);
        t.vertex(-10, -10, 0);
        t.vertex(-10, -20, 0);
    }
    t.vertex(200, 200, 0);
    t.vertex(200, 240, 0);
    t.vertex(240, 240, 0);
    t.vertex(240, 200, 0);
    MeshBuffer mesh = t.end();
    ASSERT_TRUE(mesh.isValid());
    EXPECT_EQ(mesh.getIndexType(), unsigned(GL_UNSIGNED_INT));
    EXPECT_FALSE(mesh.sharesIndices()) << "the shared indices are 16-bit";
    renderWithColours(mesh);
    EXPECT_EQ(gl.pixelFromTop(220, 220), RED);
}

TEST_F(MeshBufferDraw, LowMemoryDeletesAllButOneSpareName) {
    DuskvaleApp app;
    glBufferPool.trim();
    // Straight after a trim there is nothing left to release, and the result says so.
    EXPECT_FALSE(app.onLowMemory());
    MeshBuffer mesh = rectangles(1);
    ASSERT_EQ(glBufferPool.freeCount(), 9u); // the reserve, topped up before each name
    EXPECT_TRUE(app.onLowMemory());
    // Only spare names are deleted; the mesh keeps its own and stays valid.
    EXPECT_EQ(glBufferPool.freeCount(), 1u);
    EXPECT_TRUE(mesh.isValid());
    mesh.reset();
    // The one spare plus the mesh's vertex name and the shared index name, whose last user it was.
    EXPECT_EQ(glBufferPool.freeCount(), 3u);
}

} // namespace
