#pragma once

#include "client/model/MinecartModel.h"
#include "client/renderer/entity/EntityRenderer.h"
#include "client/renderer/tile/TileRenderer.h"
#include "math/Vec3.h"

class Minecart;
class Tile;

// A minecart following the rail under it, so that it tilts on slopes and
// turns in curves; it wobbles when hit and may carry a tile.
class MinecartRenderer : public EntityRenderer {
public:
    // Where and how the cart is drawn, worked out without GL.
    struct Pose {
        float x = 0, y = 0, z = 0; // camera-relative
        float yaw = 0, pitch = 0;  // degrees
    };

    MinecartRenderer() = default;

    void render(Entity* e, float x, float y, float z, float rot, float a) override;
    void renderMinecartContents(Entity* e, float a, Tile* tile, int data);

    // Up to 0.00175 block per axis from the cart's id, so carts in one place
    // do not flicker against each other.
    static Vec3 antiFlicker(int id);
    // yaw and pitch along the rail from q0 (ahead) to q1 (behind); a zero
    // span keeps the given ones.
    static void alongRail(const Vec3& q0, const Vec3& q1, float& yaw, float& pitch);
    static Pose pose(Minecart& cart, float x, float y, float z, float rot, float a);
    // The hit wobble about the cart's long axis, in degrees.
    static float wobble(int hurtTime, float damage, int hurtDir, float a);

    MinecartModel model;

private:
    TileRenderer tileRenderer; // over no level
};
