/*
 * Places a minecart on its rail and draws it with the tile it may carry. render takes the cart's
 * interpolated position, and pose moves it onto the rail and derives yaw and pitch from two points
 * sampled either side of it. A small shift taken from the id and the hit wobble are added as GL
 * transforms. The tile is drawn before the model, inside the same matrix.
 */
#include "client/renderer/entity/MinecartRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <epoxy/gl.h>

#include "client/renderer/EntityLighting.h"
#include "math/Mth.h"
#include "world/entity/item/Minecart.h"

namespace {
float flickerField(uint32_t s, int shift) {
    // Three bits give 0 to 7, centred on zero: 0 becomes -0.00175 and 7 becomes 0.00175.
    const float b = static_cast<float>((s >> shift) & 7u);
    return ((b + 0.5f) / 8.0f - 0.5f) * 0.004f;
}
} // namespace

Vec3 MinecartRenderer::antiFlicker(int id) {
    uint32_t s = static_cast<uint32_t>(id) * 493286711u;
    // Unsigned arithmetic, so the overflow wraps instead of being undefined.
    s = s * s * 97199825u + s * 98761u;
    return Vec3(flickerField(s, 16), flickerField(s, 20), flickerField(s, 24));
}

void MinecartRenderer::alongRail(const Vec3& q0, const Vec3& q1, float& yaw, float& pitch) {
    const Vec3 d(q1.x - q0.x, q1.y - q0.y, q1.z - q0.z);
    if (d.x == 0.0f && d.y == 0.0f && d.z == 0.0f) return;
    const Vec3 n = d.normalized();
    yaw = std::atan2(n.z, n.x) * 180.0f / 3.1416f;
    // For a 45 degree slope n.y is 0.707, its arctangent 0.615, and the pitch about 44.9 degrees.
    pitch = std::atan(n.y) * 73.0f;
}

MinecartRenderer::Pose MinecartRenderer::pose(Minecart& cart, float x, float y, float z, float rot, float a) {
    Pose p{x, y, z, rot, cart.prevPitch + (cart.pitch - cart.prevPitch) * a};
    const float px = cart.lastTickX + (cart.x - cart.lastTickX) * a;
    const float py = cart.lastTickY + (cart.y - cart.lastTickY) * a;
    const float pz = cart.lastTickZ + (cart.z - cart.lastTickZ) * a;
    Vec3 q;
    if (!cart.getPos(q, px, py, pz)) return p; // away from rails: its own yaw and pitch
    Vec3 q0, q1;
    // Past the end of the rail the cart's own rail point stands in for the missing sample.
    if (!cart.getPosOffs(q0, px, py, pz, 0.3f)) q0 = q;
    if (!cart.getPosOffs(q1, px, py, pz, -0.3f)) q1 = q;
    // x, y and z are camera-relative while q is in the level, so only the difference between the
    // rail point and the interpolated position is added.
    p.x += q.x - px;
    p.y += (q0.y + q1.y) / 2.0f - py;
    p.z += q.z - pz;
    alongRail(q0, q1, p.yaw, p.pitch);
    return p;
}

float MinecartRenderer::wobble(int hurtTime, float damage, int hurtDir, float a) {
    const float h = static_cast<float>(hurtTime) - a;
    const float g = std::max(0.0f, damage - a);
    // The wobble ends once the hurt time has run out. With hurtTime 10, damage 4, hurtDir 1 and a
    // 0 it is about -2.2 degrees.
    if (h <= 0.0f) return 0.0f;
    return Mth::sin(h) * h * g / 10.0f * static_cast<float>(hurtDir);
}

void MinecartRenderer::renderMinecartContents(Entity*, float, Tile* tile, int data) {
    glPushMatrix();
    tileRenderer.renderTile(tile, data, true);
    glPopMatrix();
}

void MinecartRenderer::render(Entity* e, float x, float y, float z, float rot, float a) {
    auto* cart = dynamic_cast<Minecart*>(e);
    if (cart == nullptr) return;
    glPushMatrix();
    bindTexture("entity/minecart.png");
    const Vec3 shift = antiFlicker(cart->entityId);
    glTranslatef(shift.x, shift.y, shift.z);
    const Pose p = pose(*cart, x, y, z, rot, a);
    glTranslatef(p.x, p.y, p.z);
    glRotatef(180.0f - p.yaw, 0.0f, 1.0f, 0.0f);
    glRotatef(-p.pitch, 0.0f, 0.0f, 1.0f);
    const float w = wobble(cart->getHurtTime(), cart->getDamage(), cart->getHurtDir(), a);
    if (w != 0.0f) glRotatef(w, 1.0f, 0.0f, 0.0f);
    Tile* tile = cart->getDisplayTile();
    if (tile != nullptr) {
        glPushMatrix();
        bindTexture("terrain-atlas.tga");
        glScalef(0.75f, 0.75f, 0.75f);
        // The offset counts sixteenths of a tile and is scaled by the 0.75 above: 8 raises the
        // tile by 0.375.
        glTranslatef(0.0f, static_cast<float>(cart->getDisplayOffset()) * 0.0625f, 0.0f);
        renderMinecartContents(e, a, tile, cart->getDisplayData());
        glPopMatrix();
    }
    glScalef(-1.0f, -1.0f, 1.0f);
    EntityLighting::setupLighting(e, isFancy(), a);
    // Bound again because a carried tile leaves the terrain atlas bound.
    bindTexture("entity/minecart.png");
    model.render(e, 0.0f, 0.0f, -0.1f, 0.0f, 0.0f, 0.0625f);
    glPopMatrix();
}
