#pragma once

#include "client/model/ModelPart.h"
#include "client/renderer/entity/EntityRenderer.h"
#include "client/renderer/tile/TileRenderer.h"
#include "platform/AppPlatform.h"
#include "world/tile/Tile.h"

class HitResult;
class Tesselator;
class TripodCamera;

// The tripod camera: crossed legs, a camera box turned to the camera's yaw
// and pitch, and a grey highlight while the player looks at it. Its one
// box is no model's part, so the renderer drops its mesh itself when the
// application is suspended.
class TripodCameraRenderer : public EntityRenderer, public AppPlatform::Listener {
public:
    TripodCameraRenderer();
    ~TripodCameraRenderer() override;

    void render(Entity* e, float x, float y, float z, float rot, float a) override;
    void onAppSuspended() override;

    // The flash's phase in the last ticks before the camera goes (0..0.875);
    // -1 while the countdown is above 7 (a negative one counts as above).
    static float getFlashTime(const TripodCamera* camera, float a);
    // Turns the box to the camera's pitch and yaw, in degrees.
    static void aimCube(ModelPart& cube, float pitch, float yaw);
    // Whether the pick under the cross-hair is this entity.
    static bool isHighlighted(const Entity* e, const HitResult& hit);
    // The legs' two crossed quads into t's open batch, white; GL-free.
    void tesselateLegs(Tesselator& t);

    TileRenderer tileRenderer;
    // Only its texture rectangle is used: the stick's icon on the items sheet.
    Tile tripodTile;
    ModelPart cameraCube;

private:
    AppPlatform* platform; // listened to while both live; not owned
};
