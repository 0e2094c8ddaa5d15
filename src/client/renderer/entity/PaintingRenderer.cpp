/*
 * Draws a painting as a mesh that is built once for each Motive and kept in a map. render asks
 * _getMesh for the mesh; on a miss this runs _buildPainting, which fills the shared Tesselator
 * through tesselatePainting and cell, and stores the result. Geometry is in pixels centred on the
 * origin, and render scales it to blocks. The renderer listens to the platform so that suspension
 * empties the map, and the next draw of each picture builds its mesh again.
 */
#include "client/renderer/entity/PaintingRenderer.h"

#include <epoxy/gl.h>

#include "client/renderer/EntityLighting.h"
#include "client/renderer/Tesselator.h"
#include "world/entity/decoration/Motive.h"
#include "world/entity/decoration/Painting.h"

namespace {
// The sheet is 256 x 256 pixels; k is just under one texel.
constexpr float K = 0.0039062f;
// The back block at pixels (192, 0) .. (208, 16), and its edge texels.
constexpr float BACK_U0 = 0.75f, BACK_U1 = 0.8125f, BACK_V1 = 0.0625f;
// Both values lie half a texel in, 0.5 / 256 and 192.5 / 256, so a face that holds one of them
// constant samples the middle of a single row or column of texels.
constexpr float EDGE_V = 0.0019531f, EDGE_U = 0.75195f;

// Callers pass x0 > x1 and y0 > y1: the +x normal sits on x0 and the +y normal on y0, and swapped
// values would reverse the winding of the faces. Each normal applies to the four vertices after
// it, giving six faces of four, which is VERTICES_PER_CELL.
void cell(Tesselator& t, float x0, float x1, float y0, float y1, float u0, float u1, float v0, float v1) {
    t.normal(0, 0, -1); // front
    t.vertexUV(x0, y1, -0.5f, u1, v0);
    t.vertexUV(x1, y1, -0.5f, u0, v0);
    t.vertexUV(x1, y0, -0.5f, u0, v1);
    t.vertexUV(x0, y0, -0.5f, u1, v1);
    t.normal(0, 0, 1); // back
    t.vertexUV(x0, y0, 0.5f, BACK_U0, 0);
    t.vertexUV(x1, y0, 0.5f, BACK_U1, 0);
    t.vertexUV(x1, y1, 0.5f, BACK_U1, BACK_V1);
    t.vertexUV(x0, y1, 0.5f, BACK_U0, BACK_V1);
    t.normal(0, 1, 0); // top
    t.vertexUV(x0, y0, -0.5f, BACK_U0, EDGE_V);
    t.vertexUV(x1, y0, -0.5f, BACK_U1, EDGE_V);
    t.vertexUV(x1, y0, 0.5f, BACK_U1, EDGE_V);
    t.vertexUV(x0, y0, 0.5f, BACK_U0, EDGE_V);
    t.normal(0, -1, 0); // bottom
    t.vertexUV(x0, y1, 0.5f, BACK_U0, EDGE_V);
    t.vertexUV(x1, y1, 0.5f, BACK_U1, EDGE_V);
    t.vertexUV(x1, y1, -0.5f, BACK_U1, EDGE_V);
    t.vertexUV(x0, y1, -0.5f, BACK_U0, EDGE_V);
    t.normal(1, 0, 0); // right
    t.vertexUV(x0, y0, 0.5f, EDGE_U, 0);
    t.vertexUV(x0, y1, 0.5f, EDGE_U, BACK_V1);
    t.vertexUV(x0, y1, -0.5f, EDGE_U, BACK_V1);
    t.vertexUV(x0, y0, -0.5f, EDGE_U, 0);
    t.normal(-1, 0, 0); // left
    t.vertexUV(x1, y0, -0.5f, EDGE_U, 0);
    t.vertexUV(x1, y1, -0.5f, EDGE_U, BACK_V1);
    t.vertexUV(x1, y1, 0.5f, EDGE_U, BACK_V1);
    t.vertexUV(x1, y0, 0.5f, EDGE_U, 0);
}
} // namespace

PaintingRenderer::PaintingRenderer() : platform(AppPlatform::_singleton) {
    if (platform != nullptr) platform->addListener(this, 1.0f);
}

PaintingRenderer::~PaintingRenderer() {
    // A platform that went first has cleared its singleton.
    if (platform != nullptr && AppPlatform::_singleton == platform) platform->removeListener(this);
}

// Pixels beyond the last whole cell are dropped, though the centring still uses the full size: w =
// 20 gives one cell from x = -10 to 6.
void PaintingRenderer::tesselatePainting(Tesselator& t, int w, int h, int u, int v) {
    if (cellCount(w, h) == 0) return;
    const float hw = -static_cast<float>(w) / 2.0f, hh = -static_cast<float>(h) / 2.0f;
    for (int i = 0; i < w / CELL; i++) {
        for (int j = 0; j < h / CELL; j++) {
            const float x0 = hw + float(CELL * (i + 1)), x1 = hw + float(CELL * i);
            const float y0 = hh + float(CELL * (j + 1)), y1 = hh + float(CELL * j);
            // The front faces -z, so its viewer has +x on the left and u must fall as x grows. For
            // w = 32 and u = 0, cell i = 0 spans x -16 to 0 with texels 32 down to 16, and i = 1
            // spans 0 to 16 with texels 16 down to 0.
            const float u1 = float(u + w - CELL * (i + 1)) * K, u0 = float(u + w - CELL * i) * K;
            const float v0 = float(v + h - CELL * j) * K, v1 = float(v + h - CELL * (j + 1)) * K;
            cell(t, x0, x1, y0, y1, u0, u1, v0, v1);
        }
    }
}

MeshBuffer PaintingRenderer::_buildPainting(int w, int h, int u, int v) {
    Tesselator& t = Tesselator::instance;
    t.begin(cellCount(w, h) * VERTICES_PER_CELL);
    tesselatePainting(t, w, h, u, v);
    return t.end();
}

// The key is the Motive's address, so two equal motives at different addresses get a mesh each.
// The map owns the mesh, and the returned pointer dangles once onAppSuspended has run.
MeshBuffer* PaintingRenderer::_getMesh(const Motive* motive) {
    if (motive == nullptr) return nullptr;
    auto found = meshes.find(motive);
    if (found == meshes.end()) {
        auto mesh = std::make_unique<MeshBuffer>(_buildPainting(motive->width, motive->height, motive->u, motive->v));
        found = meshes.emplace(motive, std::move(mesh)).first;
    }
    return found->second.get();
}

void PaintingRenderer::onAppSuspended() {
    meshes.clear();
}

void PaintingRenderer::render(Entity* e, float x, float y, float z, float rot, float a) {
    auto* painting = dynamic_cast<Painting*>(e);
    if (painting == nullptr) return;
    MeshBuffer* mesh = _getMesh(painting->motive);
    if (mesh == nullptr) return;
    // Both early returns come before glPushMatrix, so the matrix stack stays balanced.
    EntityLighting::setupLighting(e, isFancy(), a);
    glPushMatrix();
    glTranslatef(x, y, z);
    glRotatef(rot, 0.0f, 1.0f, 0.0f);
    bindTexture("art/canvas.png");
    // One pixel becomes 1/16 block: a cell is one block wide and the slab, one unit deep, 1/16
    // block thick.
    glScalef(0.0625f, 0.0625f, 0.0625f);
    mesh->render();
    glPopMatrix();
}
