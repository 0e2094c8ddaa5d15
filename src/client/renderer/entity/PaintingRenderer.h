#pragma once

#include <map>
#include <memory>

#include "client/renderer/MeshBuffer.h"
#include "client/renderer/entity/EntityRenderer.h"
#include "platform/AppPlatform.h"

class Motive;
class Tesselator;

// Paintings: each picture is a thin slab of 16 x 16-pixel cells with the
// picture in front, a plain back and one-texel edges, all from the canvas
// sheet. One mesh per picture, built on first draw and shared.
class PaintingRenderer : public EntityRenderer, public AppPlatform::Listener {
public:
    static constexpr int CELL = 16;
    static constexpr int VERTICES_PER_CELL = 24;

    PaintingRenderer();
    ~PaintingRenderer() override;

    void render(Entity* e, float x, float y, float z, float rot, float a) override;
    void onAppSuspended() override;

    MeshBuffer* _getMesh(const Motive* motive);
    static MeshBuffer _buildPainting(int w, int h, int u, int v);
    // The cells of a w x h picture at (u, v) on the sheet into t's open batch;
    // a picture narrower or lower than one cell gives nothing.
    static void tesselatePainting(Tesselator& t, int w, int h, int u, int v);
    static int cellCount(int w, int h) { return w >= CELL && h >= CELL ? (w / CELL) * (h / CELL) : 0; }

private:
    AppPlatform* platform; // listened to while both live; not owned
    std::map<const Motive*, std::unique_ptr<MeshBuffer>> meshes;
};
