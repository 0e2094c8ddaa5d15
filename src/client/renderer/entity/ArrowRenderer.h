#pragma once

#include "client/renderer/MeshBuffer.h"
#include "client/renderer/entity/EntityRenderer.h"
#include "platform/AppPlatform.h"

class Tesselator;

// Flying and stuck arrows: a square tail and two crossed shaft quads from
// one mesh, with a damped wobble while the arrow shakes after a hit.
class ArrowRenderer : public EntityRenderer, public AppPlatform::Listener {
public:
    static constexpr int VERTICES = 12;

    ArrowRenderer();
    ~ArrowRenderer() override;

    void render(Entity* e, float x, float y, float z, float rot, float a) override;
    // The mesh is rebuilt on the next draw.
    void onAppSuspended() override;

    // The arrow's three quads, in model units, into t's open batch.
    static void tesselateArrow(Tesselator& t);
    // Degrees of wobble about the arrow's sideways axis; 0 once the shake is over.
    static float shakeAngle(int shake, float a);

    MeshBuffer mesh;

private:
    AppPlatform* platform; // listened to while both live; not owned
};
